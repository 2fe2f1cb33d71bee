#include "framework/win32/MiniFrameWnd.h"

#include <algorithm>

#include "framework/win32/ControlBar.h"
#include "framework/win32/FrameWnd.h"

IMPLEMENT_DYNAMIC(CMiniFrameWnd, CWnd)

BOOL CMiniFrameWnd::Create(CFrameWnd* pOwner, CControlBar* pBar)
{
    m_pOwner = pOwner;
    m_pBar = pBar;
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const CString title = pBar->GetWindowText();
    return CreateEx(kExStyle, cls, title, kStyle, 0, 0, 0, 0, pOwner->m_hWnd, nullptr, nullptr);
}

void CMiniFrameWnd::PostNcDestroy()
{
    delete this;
}

CSize CMiniFrameWnd::CalcWindowSize(CSize sizeClient)
{
    CRect rc(0, 0, sizeClient.cx, sizeClient.cy);
    ::AdjustWindowRectEx(&rc, kStyle, FALSE, kExStyle);
    return rc.Size();
}

void CMiniFrameWnd::PlaceBar()
{
    if (m_pBar == nullptr || m_pBar->m_hWnd == nullptr || ::GetParent(m_pBar->m_hWnd) != m_hWnd)
        return;
    CRect rc;
    GetClientRect(&rc);
    ::SetWindowPos(m_pBar->m_hWnd, nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniFrameWnd::FitWindowPos(WINDOWPOS* pPos)
{
    if (m_pBar == nullptr || (pPos->flags & SWP_NOSIZE) != 0)
        return;
    CRect rcNow;
    GetWindowRect(&rcNow);
    const CSize frame = CalcWindowSize(CSize(0, 0));
    const CSize sizeClient = m_pBar->CalcFloatingLayout(std::max(0, static_cast<int>(pPos->cx - frame.cx)));
    const CSize sizeWindow = CalcWindowSize(sizeClient);
    // An edge dragged at the left or top keeps the opposite edge in place.
    const bool bMoves = (pPos->flags & SWP_NOMOVE) == 0;
    if (bMoves && pPos->x != rcNow.left && pPos->x + pPos->cx == rcNow.right)
        pPos->x = rcNow.right - sizeWindow.cx;
    if (bMoves && pPos->y != rcNow.top && pPos->y + pPos->cy == rcNow.bottom)
        pPos->y = rcNow.bottom - sizeWindow.cy;
    pPos->cx = sizeWindow.cx;
    pPos->cy = sizeWindow.cy;
}

LRESULT CMiniFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_WINDOWPOSCHANGING:
        FitWindowPos(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case WM_SIZING:
        if ((wParam == WMSZ_TOP || wParam == WMSZ_BOTTOM) && m_pBar != nullptr)
        {
            // The top or bottom edge dragged: the rows take the width that gives about that height.
            auto* prc = reinterpret_cast<RECT*>(lParam);
            const CSize frame = CalcWindowSize(CSize(0, 0));
            const int cxClient = m_pBar->CalcFloatingWidthFor(static_cast<int>(prc->bottom - prc->top) - frame.cy);
            if (cxClient >= 0)
                prc->right = prc->left + cxClient + frame.cx;
            return TRUE;
        }
        break;
    case WM_SIZE:
        PlaceBar();
        break;
    case WM_GETMINMAXINFO:
    {
        // The bar's layout decides the smallest size, not the system's minimum for captions.
        const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
        auto* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
        const CSize frame = CalcWindowSize(CSize(1, 1));
        pInfo->ptMinTrackSize.x = frame.cx;
        pInfo->ptMinTrackSize.y = frame.cy;
        return r;
    }
    case WM_MOUSEACTIVATE:
        // The docking frame stays the active window.
        return MA_NOACTIVATE;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTCAPTION && m_pBar != nullptr && m_pBar->CanDrag())
        {
            // The drag may dock the bar, which destroys this window: nothing of it is touched after.
            m_pBar->BeginDrag(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
            return 0;
        }
        break;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && m_pBar != nullptr && m_pBar->CanDrag())
        {
            // Back to the edge it was docked on last.
            m_pBar->m_pDockSite->DockControlBar(m_pBar);
            return 0;
        }
        break;
    case WM_CLOSE:
        if (m_pBar == nullptr)
        {
            DestroyWindow();
            return 0;
        }
        // The close box hides the bar, as View > Toolbar does.
        if (m_pBar->m_pDockSite != nullptr)
            m_pBar->m_pDockSite->ShowControlBar(m_pBar, FALSE, FALSE);
        else
            ShowWindow(SW_HIDE);
        return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
        if (m_pOwner != nullptr && m_pOwner->m_hWnd != nullptr)
            return ::SendMessageW(m_pOwner->m_hWnd, message, wParam, lParam);
        break;
    case WM_DESTROY:
        m_pBar = nullptr;
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
