/*
 * Moves child windows in one deferred batch, or at once when there is none.
 */
#include "framework/win32/SplitterMoves.h"

#include <algorithm>

void CSplitterMoves::Place(HWND hWnd, const SplitterRect& rc)
{
    if (hWnd == nullptr)
        return;
    const int cx = std::max(0, rc.right - rc.left);
    const int cy = std::max(0, rc.bottom - rc.top);
    if (m_hdwp != nullptr)
        m_hdwp = ::DeferWindowPos(m_hdwp, hWnd, nullptr, rc.left, rc.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSplitterMoves::End()
{
    if (m_hdwp != nullptr)
        ::EndDeferWindowPos(m_hdwp);
    // Cleared so the destructor's call does nothing after an explicit End.
    m_hdwp = nullptr;
}
