#include <gtest/gtest.h>

#include "shell/AboutBox.h"
#include "tests/gui/support/AppFixture.h"

namespace {

using AboutBox = AppFixture;

// What the timer saw of the box while it was open.
struct Seen
{
    HWND box = nullptr;
    CString caption;
    CString version;
    CRect boxRect;
    int yearsAtOpen = 0;
    int yearsAtClose = 0;
    int ticks = 0;
};
Seen g_seen;
CKestovarDoc* g_doc = nullptr;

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
    }
    // Let the world run a while under the box, then close it with Escape.
    if (++g_seen.ticks == 10)
    {
        g_seen.yearsAtClose = g_doc->m_nYears;
        ::KillTimer(nullptr, id);
        ::PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
        ::PostMessageW(box, WM_KEYUP, VK_ESCAPE, 0);
    }
}

TEST_F(AboutBox, IsModalCentredOverTheFrameAndTheWorldRunsOn)
{
    g_seen = Seen();
    g_doc = Doc();
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, WatchBox);
    ASSERT_NE(0u, timer);
    Command(ID_APP_ABOUT);  // returns when the box has closed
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
    EXPECT_GT(g_seen.yearsAtClose, g_seen.yearsAtOpen);
}

}  // namespace
