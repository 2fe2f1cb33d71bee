// A handler that leaves its message to the default procedure passes it on:
// rebuilt from its own arguments, or by Default() from the window's record of
// the message it is dispatching. Either way the window class's procedure must
// get the message as it was sent, bit for bit.

#include <gtest/gtest.h>

#include <vector>

#include "framework/win32/Wnd.h"

namespace {

constexpr UINT kOuter = WM_APP + 40;
constexpr UINT kInner = WM_APP + 41;

struct Received
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// What the window class's procedure got, in order; it answers each with a
// value of its own.
std::vector<Received> g_received;

LRESULT Answer(UINT message)
{
    return 0x5000 + static_cast<LRESULT>(message);
}

bool Watched(UINT message)
{
    switch (message)
    {
    case WM_SIZE:
    case WM_KEYDOWN:
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN:
    case WM_SETCURSOR:
    case WM_SHOWWINDOW:
    case WM_ACTIVATE:
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
    case kOuter:
    case kInner:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Watched(message))
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    g_received.push_back({message, wParam, lParam});
    return Answer(message);
}

// Passes every message of its map on, each in the form its handler's kind allows.
class CPassOnWnd : public CWnd
{
public:
    void OnSize(UINT nType, int cx, int cy) { DefWindowProc(WM_SIZE, nType, MAKELPARAM(cx, cy)); }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        DefWindowProc(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
    }
    LRESULT OnNcHitTest(CPoint point) { return DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)); }
    void OnNcLButtonDown(UINT nHitTest, CPoint point)
    {
        DefWindowProc(WM_NCLBUTTONDOWN, nHitTest, MAKELPARAM(point.x, point.y));
    }
    BOOL OnSetCursor(HWND hWnd, UINT nHitTest, UINT message)
    {
        return static_cast<BOOL>(
            DefWindowProc(WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(nHitTest, message)));
    }
    void OnShowWindow(BOOL bShow, UINT nStatus) { DefWindowProc(WM_SHOWWINDOW, static_cast<WPARAM>(bShow), nStatus); }
    void OnActivate(UINT nState, HWND hOther, BOOL bMinimized)
    {
        DefWindowProc(WM_ACTIVATE, MAKEWPARAM(nState, bMinimized), reinterpret_cast<LPARAM>(hOther));
    }
    LRESULT OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams)
    {
        return DefWindowProc(WM_NCCALCSIZE, static_cast<WPARAM>(bCalcValidRects), reinterpret_cast<LPARAM>(pParams));
    }
    void OnNcPaint() { Default(); }
    // A message to the same window in the middle of the handler, then the default for this one.
    LRESULT OnOuter(WPARAM, LPARAM)
    {
        SendMessage(kInner, 7, 8);
        return Default();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPassOnWnd, CWnd)
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_NCHITTEST()
ON_WM_NCLBUTTONDOWN()
ON_WM_SETCURSOR()
ON_WM_SHOWWINDOW()
ON_WM_ACTIVATE()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_MESSAGE(kOuter, OnOuter)
END_MESSAGE_MAP()

class PassOn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KvPassOnRecorder";
        ::RegisterClassExW(&wc);
        HWND hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      wc.hInstance, nullptr);
        ASSERT_NE(hWnd, nullptr);
        ASSERT_TRUE(wnd.SubclassWindow(hWnd));
        g_received.clear();
    }

    void TearDown() override { wnd.DestroyWindow(); }

    CPassOnWnd wnd;
};

TEST_F(PassOn, EveryKindOfHandlerPassesItsMessageOnAsItCame)
{
    // Each case is a message that only this window's map and its class's procedure see.
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    HWND hWnd = wnd.m_hWnd;
    HRGN hRgn = ::CreateRectRgn(0, 0, 10, 10);
    NCCALCSIZE_PARAMS calc = {};
    const Case cases[] = {
        // A width over 32767 comes back as the same word, not as a negative number.
        {"size", WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(40000, 1200)},
        // Repeat count, scan code and the extended, previous-state and transition bits.
        {"key", WM_KEYDOWN, VK_F5, static_cast<LPARAM>(0xC13F0002u)},
        // Screen points left of and above the primary monitor.
        {"hit test", WM_NCHITTEST, 0, MAKELPARAM(-5, -200)},
        {"caption press", WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(-1, 32767)},
        {"cursor", WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
        {"show", WM_SHOWWINDOW, TRUE, SW_PARENTOPENING},
        // The minimized flag is any nonzero word; it passes on as it came.
        {"activate", WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 2), reinterpret_cast<LPARAM>(hWnd)},
        {"non-client size", WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&calc)},
        // A handler without arguments: Default() passes the update region on.
        {"non-client paint", WM_NCPAINT, reinterpret_cast<WPARAM>(hRgn), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_received.clear();
        const LRESULT result = ::SendMessageW(hWnd, c.message, c.wParam, c.lParam);
        ASSERT_EQ(g_received.size(), 1u);
        EXPECT_EQ(g_received[0].message, c.message);
        EXPECT_EQ(g_received[0].wParam, c.wParam);
        EXPECT_EQ(g_received[0].lParam, c.lParam);
        if (c.message == WM_NCHITTEST || c.message == WM_NCCALCSIZE)
        {
            EXPECT_EQ(result, Answer(c.message));
        }
    }
    ::DeleteObject(hRgn);
}

TEST_F(PassOn, DefaultAfterANestedMessagePassesOnTheHandlersOwnMessage)
{
    const LRESULT result = wnd.SendMessage(kOuter, 1, 2);
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[0].message, kInner);
    EXPECT_EQ(g_received[0].wParam, 7u);
    EXPECT_EQ(g_received[0].lParam, 8);
    EXPECT_EQ(g_received[1].message, kOuter);
    EXPECT_EQ(g_received[1].wParam, 1u);
    EXPECT_EQ(g_received[1].lParam, 2);
    EXPECT_EQ(result, Answer(kOuter));
}

}  // namespace
