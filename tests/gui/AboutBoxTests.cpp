#include <gtest/gtest.h>

#include "shell/AboutBox.h"
#include "tests/gui/support/AppFixture.h"

namespace {

using AboutBox = AppFixture;

// What the watcher saw of the box and of the world while the box was open.
struct Seen
{
    HWND box = nullptr;
    CString caption;
    CString version;
    CRect boxRect;
    int yearsAtOpen = 0;
    int yearsAtClose = 0;
    int ticksAtOpen = 0;  // of the view's own timer
    int ticksAtClose = 0;
    int paintsAtOpen = 0;
    int paintsAtClose = 0;
    int looks = 0;  // calls of the watcher while the box was open
};
Seen g_seen;
CKestovarDoc* g_doc = nullptr;
ViewWatch* g_view = nullptr;

// The view's timer ticks that the box waits for before the watcher closes it.
constexpr int kTicksUnderTheBox = 5;
// Should the view never tick, the watcher closes the box after this many looks.
constexpr int kMostLooks = 600;

void CALLBACK WatchBox(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND main = AfxGetMainWnd()->m_hWnd;
    HWND box = ::GetLastActivePopup(main);
    if (box == main)
        return;
    if (g_seen.box == nullptr)
    {
        g_seen.box = box;
        wchar_t text[128] = L"";
        ::GetWindowTextW(box, text, 128);
        g_seen.caption = text;
        ::GetWindowRect(box, &g_seen.boxRect);
        // The first static text after the icon holds the version line.
        HWND child = ::GetWindow(box, GW_CHILD);
        for (; child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        {
            ::GetWindowTextW(child, text, 128);
            if (wcsncmp(text, L"Kestovar Version", 16) == 0)
                g_seen.version = text;
        }
        g_seen.yearsAtOpen = g_doc->m_nYears;
        g_seen.ticksAtOpen = g_view->ticks;
        g_seen.paintsAtOpen = g_view->paints;
    }
    // Let the world run under the box for some ticks of the view's timer, then close it with Escape.
    if (g_view->ticks - g_seen.ticksAtOpen >= kTicksUnderTheBox || ++g_seen.looks >= kMostLooks)
    {
        g_seen.yearsAtClose = g_doc->m_nYears;
        g_seen.ticksAtClose = g_view->ticks;
        g_seen.paintsAtClose = g_view->paints;
        ::KillTimer(nullptr, id);
        ::PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
        ::PostMessageW(box, WM_KEYUP, VK_ESCAPE, 0);
    }
}

TEST_F(AboutBox, IsModalCentredOverTheFrameAndTheWorldRunsOn)
{
    g_seen = Seen();
    g_doc = Doc();
    ViewWatch watch(View());
    g_view = &watch;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, WatchBox);
    ASSERT_NE(0u, timer);
    Command(ID_APP_ABOUT);  // returns when the box has closed
    g_view = nullptr;
    ASSERT_NE(nullptr, g_seen.box);
    EXPECT_FALSE(::IsWindow(g_seen.box));
    EXPECT_EQ(CString(_T("About Kestovar")), g_seen.caption);
    EXPECT_EQ(CString(_T("Kestovar Version 1.0")), g_seen.version);
    CRect frame;
    Frame()->GetWindowRect(&frame);
    const CPoint boxCentre((g_seen.boxRect.left + g_seen.boxRect.right) / 2,
                           (g_seen.boxRect.top + g_seen.boxRect.bottom) / 2);
    EXPECT_NEAR((frame.left + frame.right) / 2, boxCentre.x, 2);
    EXPECT_NEAR((frame.top + frame.bottom) / 2, boxCentre.y, 2);
    // Under the modal box the view's timer went on ticking, each tick painted, each paint stepped.
    EXPECT_GE(g_seen.ticksAtClose - g_seen.ticksAtOpen, kTicksUnderTheBox);
    EXPECT_EQ(g_seen.ticksAtClose - g_seen.ticksAtOpen, g_seen.paintsAtClose - g_seen.paintsAtOpen);
    EXPECT_EQ(g_seen.paintsAtClose - g_seen.paintsAtOpen, g_seen.yearsAtClose - g_seen.yearsAtOpen);
    EXPECT_EQ(0, watch.paintsNotOneYear);
}

}  // namespace
