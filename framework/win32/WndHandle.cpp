/*
 * Changes a window's style, converts rectangles, moves it, reads its text, sets its font and
 * centres it, all through m_hWnd. Nothing is kept between calls, so styles, text and positions are
 * read afresh from the system each time. The handle must name a live window.
 */
#include "framework/win32/WndHandle.h"

#include <string>

BOOL CWndHandle::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD old = GetStyle();
    const DWORD style = (old & ~dwRemove) | dwAdd;
    if (style == old)
        return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    // The system caches some frame styles, so a caller passes SWP_FRAMECHANGED here to make such a
    // change show.
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWndHandle::ScreenToClient(LPRECT r) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(r), 2);
}

void CWndHandle::ClientToScreen(LPRECT r) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(r), 2);
}

void CWndHandle::MoveWindow(const RECT& rc, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, bRepaint);
}

CString CWndHandle::GetWindowText() const
{
    const int n = ::GetWindowTextLengthW(m_hWnd);
    // One extra element holds the terminating null; a window without text gives n = 0 and an empty
    // string.
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    ::GetWindowTextW(m_hWnd, buf.data(), n + 1);
    return CString(buf.c_str());
}

void CWndHandle::SetFont(HFONT hFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), bRedraw);
}

void CWndHandle::CenterWindow(const CWndHandle* pAlternateOwner)
{
    HWND hOwner = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    RECT area{};
    if (hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner))
        ::GetWindowRect(hOwner, &area);
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT rc{};
    GetWindowRect(&rc);
    const LONG cx = rc.right - rc.left;
    const LONG cy = rc.bottom - rc.top;
    LONG x = area.left + (area.right - area.left - cx) / 2;
    LONG y = area.top + (area.bottom - area.top - cy) / 2;
    // Keep the window on the screen.
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Right and bottom are corrected before left and top, so an oversized window keeps its top
    // left corner in view: with a work area from 0 to 1000 and cx 1200, x becomes -200, then 0.
    if (x + cx > work.right)
        x = work.right - cx;
    if (y + cy > work.bottom)
        y = work.bottom - cy;
    if (x < work.left)
        x = work.left;
    if (y < work.top)
        y = work.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
