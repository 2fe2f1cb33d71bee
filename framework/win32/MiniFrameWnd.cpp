/*
 * Keeps a floating tool window exactly as large as the layout of the bar inside it. A size request
 * passes through FitWindowPos, which asks the bar for its layout at the proposed width and
 * rewrites the request; the WM_SIZE that follows stretches the bar over the client. A dragged top
 * or bottom edge is first turned into a width in OnSizing. The bar can leave while the window
 * lives, so m_pBar may be null and the handlers test it. Caption drags, double clicks and closing
 * are handed to the bar, commands to the owner's command target.
 */
#include "framework/win32/MiniFrameWnd.h"

#include <algorithm>

#include "framework/core/CmdUI.h"
#include "framework/win32/FrameSite.h"

IMPLEMENT_DYNAMIC(CMiniFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CWnd)
ON_WM_WINDOWPOSCHANGING()
ON_WM_SIZING()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_MOUSEACTIVATE()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CMiniFrameWnd::Create(CFrameSite* pOwner, CFloatingBar* pBar)
{
    // Both pointers are set before CreateEx because messages sent during creation can already
    // reach handlers that read them.
    m_pOwner = pOwner;
    m_pBar = pBar;
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const CString title = pBar->GetBarWnd().GetWindowText();
    return CreateEx(kExStyle, cls, title, kStyle, 0, 0, 0, 0, pOwner->GetSiteWnd().m_hWnd, nullptr, nullptr);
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
    if (m_pBar == nullptr)
        return;
    const HWND hBar = m_pBar->GetBarWnd().m_hWnd;
    // A bar that has another parent by now is left alone, since sizing it from here would disturb
    // its place there.
    if (hBar == nullptr || ::GetParent(hBar) != m_hWnd)
        return;
    CRect rc;
    GetClientRect(&rc);
    ::SetWindowPos(hBar, nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniFrameWnd::FitWindowPos(WINDOWPOS* pPos)
{
    if (m_pBar == nullptr || (pPos->flags & SWP_NOSIZE) != 0)
        return;
    CRect rcNow;
    GetWindowRect(&rcNow);
    // The window size around an empty client is the borders and caption alone. Taking its width
    // off turns a window width into a client width, and a window narrower than its frame counts as
    // 0.
    const CSize frame = CalcWindowSize(CSize(0, 0));
    const CSize sizeClient = m_pBar->CalcFloatingLayout(std::max(0, static_cast<int>(pPos->cx - frame.cx)));
    const CSize sizeWindow = CalcWindowSize(sizeClient);
    // An edge dragged at the left or top keeps the opposite edge in place.
    const bool bMoves = (pPos->flags & SWP_NOMOVE) == 0;
    // With the window from 100 to 300, dragging the left edge to 150 proposes x = 150 and cx =
    // 150, which still ends at 300. If the layout settles on a window width of 130, x becomes 170
    // and the right edge stays at 300.
    if (bMoves && pPos->x != rcNow.left && pPos->x + pPos->cx == rcNow.right)
        pPos->x = rcNow.right - sizeWindow.cx;
    if (bMoves && pPos->y != rcNow.top && pPos->y + pPos->cy == rcNow.bottom)
        pPos->y = rcNow.bottom - sizeWindow.cy;
    pPos->cx = sizeWindow.cx;
    pPos->cy = sizeWindow.cy;
}

void CMiniFrameWnd::OnWindowPosChanging(WINDOWPOS* pPos)
{
    // Fitting comes before the default procedure, which may apply the minimum from OnGetMinMaxInfo
    // and should do so to the final size.
    FitWindowPos(pPos);
    DefWindowProc(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(pPos));
}

BOOL CMiniFrameWnd::OnSizing(UINT nEdge, LPRECT pRect)
{
    if ((nEdge != WMSZ_TOP && nEdge != WMSZ_BOTTOM) || m_pBar == nullptr)
        return static_cast<BOOL>(DefWindowProc(WM_SIZING, nEdge, reinterpret_cast<LPARAM>(pRect)));
    // The top or bottom edge dragged: the rows take the width that gives about that height.
    const CSize frame = CalcWindowSize(CSize(0, 0));
    // A negative answer leaves the rectangle as dragged. The height is not corrected here, because
    // FitWindowPos replaces it when the new width is applied.
    const int cxClient = m_pBar->CalcFloatingWidthFor(static_cast<int>(pRect->bottom - pRect->top) - frame.cy);
    if (cxClient >= 0)
        pRect->right = pRect->left + cxClient + frame.cx;
    return TRUE;
}

void CMiniFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    PlaceBar();
    DefWindowProc(WM_SIZE, nType, MAKELPARAM(cx, cy));
}

void CMiniFrameWnd::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    // The bar's layout decides the smallest size, not the system's minimum for captions.
    DefWindowProc(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(pInfo));
    // Set after the default call, so that these values win.
    const CSize frame = CalcWindowSize(CSize(1, 1));
    pInfo->ptMinTrackSize.x = frame.cx;
    pInfo->ptMinTrackSize.y = frame.cy;
}

int CMiniFrameWnd::OnMouseActivate(HWND, UINT, UINT)
{
    // The click itself is still delivered, unlike with MA_NOACTIVATEANDEAT, so the caption can be
    // dragged without activation.
    return MA_NOACTIVATE;
}

void CMiniFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION && m_pBar != nullptr && m_pBar->CanDrag())
    {
        // The drag may dock the bar, which destroys this window: nothing of it is touched after.
        m_pBar->BeginDrag(point);
        return;
    }
    DefWindowProc(WM_NCLBUTTONDOWN, nHitTest, MAKELPARAM(point.x, point.y));
}

void CMiniFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION && m_pBar != nullptr && m_pBar->CanDrag())
    {
        // Back to the edge it was docked on last.
        m_pBar->DockAgain();
        return;
    }
    DefWindowProc(WM_NCLBUTTONDBLCLK, nHitTest, MAKELPARAM(point.x, point.y));
}

void CMiniFrameWnd::OnClose()
{
    // With no bar left there is nothing to hide, so closing ends the window and, through
    // PostNcDestroy, the object.
    if (m_pBar == nullptr)
    {
        DestroyWindow();
        return;
    }
    // The close box hides the bar, as View > Toolbar does.
    if (!m_pBar->HideFloating())
        ShowWindow(SW_HIDE);
}

void CMiniFrameWnd::OnDestroy()
{
    // Child windows are destroyed after their parent gets WM_DESTROY, so the pointer is dropped
    // before the bar's window can go.
    m_pBar = nullptr;
    Default();
}

BOOL CMiniFrameWnd::OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pOwner == nullptr)
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    CCmdTarget& target = m_pOwner->GetCmdTarget();
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr)
    {
        // The update handler is asked first. A disabled command returns TRUE, so it counts as
        // handled and is routed no further.
        CTestCmdUI state;
        state.m_nID = nID;
        target.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
    }
    return target.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
