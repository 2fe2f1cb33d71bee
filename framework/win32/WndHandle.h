/*
 * Wraps a window handle in a small base class whose members pass m_hWnd on to the system's window
 * calls. The class neither creates nor destroys a window, and nothing in it sets m_hWnd; that is
 * left to whoever holds the object. The calls do not test the handle first, and a member that
 * returns void drops the system's result.
 */
#pragma once

#include "framework/core/String.h"
#include "framework/platform/win32/Win32Api.h"

// A window's handle and the thin calls on it: its state and place, painting,
// timers, messages and focus. Each call is one of the system's on m_hWnd and
// needs nothing of the framework; CWnd is one of these.
class CWndHandle
{
public:
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // Lets the object stand where an HWND is expected. Members hide the system functions of the
    // same names, which is why the calls here are written with a leading ::.
    operator HWND() const { return m_hWnd; }

    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetDlgCtrlID(int nID) { ::SetWindowLongPtrW(m_hWnd, GWLP_ID, nID); }

    // State and geometry.
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
    // Removal comes first, so a bit in both dwRemove and dwAdd ends up set. Returns FALSE when the
    // style is already as asked, and nFlags is then ignored.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    void ScreenToClient(LPPOINT p) const { ::ScreenToClient(m_hWnd, p); }
    void ScreenToClient(LPRECT r) const;
    void ClientToScreen(LPPOINT p) const { ::ClientToScreen(m_hWnd, p); }
    void ClientToScreen(LPRECT r) const;
    void MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint = TRUE) { ::MoveWindow(m_hWnd, x, y, cx, cy, bRepaint); }
    void MoveWindow(const RECT& rc, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(HWND hAfter, int x, int y, int cx, int cy, UINT nFlags)
    {
        return ::SetWindowPos(m_hWnd, hAfter, x, y, cx, cy, nFlags);
    }
    // Returns whether the window was visible before, not whether the call succeeded.
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    void SetWindowText(LPCTSTR text) { ::SetWindowTextW(m_hWnd, text); }
    CString GetWindowText() const;
    HFONT GetFont() const { return reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)); }
    void SetFont(HFONT hFont, BOOL bRedraw = TRUE);
    HMENU GetMenu() const { return ::GetMenu(m_hWnd); }
    // Centres the window on its owner (or pAlternateOwner), else on the work area, and keeps it there.
    void CenterWindow(const CWndHandle* pAlternateOwner = nullptr);

    // Painting.
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
    // A null lpRect marks the whole client area; painting waits for WM_PAINT unless UpdateWindow
    // forces it.
    void InvalidateRect(const RECT* lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(const RECT* lpRect = nullptr, HRGN hRgn = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE)
    {
        return ::RedrawWindow(m_hWnd, lpRect, hRgn, flags);
    }

    // Input and other services.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr)
    {
        // With no lpfnTimer the ticks arrive as WM_TIMER; reusing a live nIDEvent replaces that
        // timer.
        return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
    }
    BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    // Returns before the message is handled, so whatever lParam points to must outlive this call;
    // SendMessage waits for the result.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    }
    void SetFocus() { ::SetFocus(m_hWnd); }
    void SetCapture() { ::SetCapture(m_hWnd); }
    void DragAcceptFiles(BOOL bAccept = TRUE) { ::DragAcceptFiles(m_hWnd, bAccept); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

protected:
    CWndHandle() = default;
    // Protected and not virtual: outside code cannot delete an object through a CWndHandle
    // pointer. The window itself is left alone.
    ~CWndHandle() = default;
    CWndHandle(const CWndHandle&) = delete;
    CWndHandle& operator=(const CWndHandle&) = delete;
};
