/*
 * Gives GUI tests a frame with the program's own bars and the means to watch it: window pixels,
 * message counts and commands received. A test opens the frame, fills the enable and check maps,
 * runs an idle update or pumps messages, and compares what was recorded. ReadDC serves both the
 * window snapshot and the bitmap reader. The resources and common controls are set up once, before
 * the first test, by an environment that registers itself during static initialisation.
 */
#include "tests/gui/support/GuiFixtureBars.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "framework/core/CmdUI.h"
#include "framework/win32/ResourceStrings.h"
#include "res/resource.h"
#include "shell/MainFrame.h"

#include <commctrl.h>

namespace {

// What every GUI test needs: the program's resources and strings, the common controls.
class GuiFixtureEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        AfxSetResourceHandle(::GetModuleHandleW(nullptr));
        AfxInstallResourceStringLoader();
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&icc);
    }
};

// The variable is there for its initialiser, which registers the environment before the tests
// start; gtest owns and deletes the object.
[[maybe_unused]] testing::Environment* const g_guiFixtureEnvironment =
    testing::AddGlobalTestEnvironment(new GuiFixtureEnvironment);

}  // namespace

void GuiFixturePump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool GuiFixturePumpUntil(const std::function<bool()>& pred, DWORD nTimeout)
{
    return PumpRoundsUntil(&GuiFixturePump, pred, nTimeout);
}

namespace {

std::vector<COLORREF> ReadDC(HDC hdcSource, int x, int y, int cx, int cy)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP hbm = ::CreateDIBSection(hdcSource, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC hdcMem = ::CreateCompatibleDC(hdcSource);
    HGDIOBJ old = ::SelectObject(hdcMem, hbm);
    ::BitBlt(hdcMem, 0, 0, cx, cy, hdcSource, x, y, SRCCOPY);
    ::GdiFlush();
    // Each pixel takes four bytes, so rows need no padding and the bits map straight onto the
    // vector. At width 10, pixel (3, 2) is element 23 and starts at byte 92.
    std::vector<COLORREF> pixels(static_cast<size_t>(cx) * static_cast<size_t>(cy));
    const auto* p = static_cast<const BYTE*>(bits);
    // The bytes lie blue, green, red, while RGB() wants red first. The copy has to end before the
    // bitmap is deleted, which frees the bits.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = RGB(p[4 * i + 2], p[4 * i + 1], p[4 * i]);
    ::SelectObject(hdcMem, old);
    ::DeleteDC(hdcMem);
    ::DeleteObject(hbm);
    return pixels;
}

}  // namespace

GuiFixturePixels::GuiFixturePixels(HWND hWnd)
{
    ::RedrawWindow(hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GuiFixturePump();
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    m_cx = rc.Width();
    m_cy = rc.Height();
    // The window context has its origin at the window's outer corner, so coordinates count from
    // there and not from the client area.
    HDC hdc = ::GetWindowDC(hWnd);
    m_pixels = ReadDC(hdc, 0, 0, m_cx, m_cy);
    ::ReleaseDC(hWnd, hdc);
}

COLORREF GuiFixturePixels::At(int x, int y) const
{
    // CLR_INVALID equals no value RGB() can make, so Count may be given a rectangle that sticks
    // out of the window.
    if (x < 0 || y < 0 || x >= m_cx || y >= m_cy)
        return CLR_INVALID;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_cx) + static_cast<size_t>(x)];
}

int GuiFixturePixels::Count(const RECT& rc, COLORREF clr) const
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (At(x, y) == clr)
                ++n;
    return n;
}

namespace {

constexpr wchar_t kSpyProp[] = L"GuiFixtureMessageSpy";

}  // namespace

GuiFixtureMessageSpy::GuiFixtureMessageSpy(HWND hWnd) : m_hWnd(hWnd)
{
    ::SetPropW(hWnd, kSpyProp, this);
    // The property is already set, so Proc can find the spy from its first message. The returned
    // procedure is kept for forwarding and for the destructor.
    m_pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GuiFixtureMessageSpy::Proc)));
}

GuiFixtureMessageSpy::~GuiFixtureMessageSpy()
{
    if (!::IsWindow(m_hWnd))
        return;
    // The old procedure goes back only while Proc is still the outermost; a subclass added later
    // would otherwise be cut off.
    if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC)) == &GuiFixtureMessageSpy::Proc)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
    ::RemovePropW(m_hWnd, kSpyProp);
}

int GuiFixtureMessageSpy::Count(UINT message) const
{
    const auto it = m_counts.find(message);
    return it != m_counts.end() ? it->second : 0;
}

bool GuiFixtureMessageSpy::Notified(HWND hwndFrom, UINT nCode, UINT_PTR idFrom) const
{
    return std::any_of(m_notifications.begin(), m_notifications.end(), [&](const NMHDR& n) {
        return n.hwndFrom == hwndFrom && n.code == nCode && n.idFrom == idFrom;
    });
}

LRESULT CALLBACK GuiFixtureMessageSpy::Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* pSpy = static_cast<GuiFixtureMessageSpy*>(::GetPropW(hWnd, kSpyProp));
    if (pSpy == nullptr)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    ++pSpy->m_counts[message];
    // The header is copied because the sender's structure is good only during the call; what
    // follows it in a longer notification is not kept.
    if (message == WM_NOTIFY && lParam != 0)
        pSpy->m_notifications.push_back(*reinterpret_cast<const NMHDR*>(lParam));
    // The saved value may be a handle instead of an address, so it goes through CallWindowProcW
    // and is not called directly.
    return ::CallWindowProcW(pSpy->m_pfnOld, hWnd, message, wParam, lParam);
}

std::vector<COLORREF> GuiFixtureBitmapPixels(HBITMAP hbm, int& cx, int& cy)
{
    BITMAP bm = {};
    ::GetObjectW(hbm, sizeof(bm), &bm);
    cx = bm.bmWidth;
    cy = bm.bmHeight;
    HDC hdcScreen = ::GetDC(nullptr);
    HDC hdc = ::CreateCompatibleDC(hdcScreen);
    HGDIOBJ old = ::SelectObject(hdc, hbm);
    std::vector<COLORREF> pixels = ReadDC(hdc, 0, 0, cx, cy);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    ::ReleaseDC(nullptr, hdcScreen);
    return pixels;
}

BEGIN_MESSAGE_MAP(GuiFixtureBarsFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND_RANGE(ID_FILE_NEW, ID_FILE_SAVE, OnHandledCommand)
ON_COMMAND_RANGE(ID_ZOOM_2, ID_ZOOM_1, OnHandledCommand)
ON_COMMAND_RANGE(ID_LIFETIME_UP, ID_LIFETIME_INFINITE, OnHandledCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_NEW, ID_FILE_SAVE, OnUpdateHandled)
ON_UPDATE_COMMAND_UI_RANGE(ID_ZOOM_2, ID_ZOOM_1, OnUpdateHandled)
ON_UPDATE_COMMAND_UI_RANGE(ID_LIFETIME_UP, ID_LIFETIME_INFINITE, OnUpdateHandled)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_LIFETIME, OnUpdateLifetimePane)
END_MESSAGE_MAP()

GuiFixtureBarsFrame* GuiFixtureBarsFrame::Open(int cx, int cy, DWORD dwStyle)
{
    // The window owns the object once it is created; the caller ends both with Close and does not
    // delete the pointer.
    auto* pFrame = new GuiFixtureBarsFrame;
    // A failed creation deletes the object with its window.
    if (!pFrame->LoadFrame(IDR_MAINFRAME, dwStyle | FWS_ADDTOTITLE))
        return nullptr;
    ::SetWindowPos(pFrame->m_hWnd, HWND_TOP, 0, 0, cx, cy, SWP_NOACTIVATE);
    pFrame->ShowWindow(SW_SHOWNORMAL);
    pFrame->UpdateWindow();
    ::SetForegroundWindow(pFrame->m_hWnd);
    GuiFixturePump();
    return pFrame;
}

void GuiFixtureBarsFrame::Close()
{
    // The object goes with its window, so nothing after DestroyWindow may touch a member.
    if (m_hWnd != nullptr)
        ::DestroyWindow(m_hWnd);
    GuiFixturePump();
}

int GuiFixtureBarsFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // The program's own bars, made by the program's own code.
    return CMainFrame::CreateBars(this, m_toolBar, m_statusBar) ? 0 : -1;
}

BOOL GuiFixtureBarsFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Recorded before routing, so a command that no handler takes is listed here but not in
    // m_commandsRun.
    m_wmCommands.emplace_back(wParam, lParam);
    return CFrameWnd::OnCommand(wParam, lParam);
}

void GuiFixtureBarsFrame::OnHandledCommand(UINT nID)
{
    m_commandsRun.push_back(nID);
}

void GuiFixtureBarsFrame::OnUpdateHandled(CCmdUI* pCmdUI)
{
    const auto enable = m_enable.find(pCmdUI->m_nID);
    const auto check = m_check.find(pCmdUI->m_nID);
    // An id in neither map is handed on as though this handler were absent; an id in both gets
    // both settings.
    if (enable == m_enable.end() && check == m_check.end())
    {
        pCmdUI->ContinueRouting();
        return;
    }
    if (enable != m_enable.end())
        pCmdUI->Enable(enable->second);
    if (check != m_check.end())
        pCmdUI->SetCheck(check->second);
}

void GuiFixtureBarsFrame::OnUpdateLifetimePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bLifetimeEnabled);
}
