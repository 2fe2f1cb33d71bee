#include "framework/win32/ControlBar.h"

#include <algorithm>

#include "framework/win32/DockTracker.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MiniFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_NCHITTEST()
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONDBLCLK()
END_MESSAGE_MAP()

namespace {

bool IsHorizontalStyle(DWORD dwStyle)
{
    return (dwStyle & (CBRS_ORIENT_HORZ | CBRS_FLOATING)) != 0;
}

// The border side that faces the frame's client for a bar on the given edge.
DWORD StandardBorderFor(DWORD dwAlign)
{
    if (dwAlign & CBRS_ALIGN_TOP)
        return CBRS_BORDER_BOTTOM;
    if (dwAlign & CBRS_ALIGN_BOTTOM)
        return CBRS_BORDER_TOP;
    if (dwAlign & CBRS_ALIGN_LEFT)
        return CBRS_BORDER_RIGHT;
    if (dwAlign & CBRS_ALIGN_RIGHT)
        return CBRS_BORDER_LEFT;
    return 0;
}

void FillColor(HDC hdc, int x, int y, int cx, int cy, int nColor)
{
    const RECT rc = {x, y, x + cx, y + cy};
    ::FillRect(hdc, &rc, ::GetSysColorBrush(nColor));
}

// A raised ridge: highlight on the top and left, shadow on the bottom and right.
void DrawRidge(HDC hdc, int x, int y, int cx, int cy)
{
    if (cx < 2 || cy < 2)
        return;
    FillColor(hdc, x, y, cx - 1, 1, COLOR_BTNHIGHLIGHT);
    FillColor(hdc, x, y, 1, cy - 1, COLOR_BTNHIGHLIGHT);
    FillColor(hdc, x + cx - 1, y, 1, cy, COLOR_BTNSHADOW);
    FillColor(hdc, x, y + cy - 1, cx, 1, COLOR_BTNSHADOW);
}

}  // namespace

CControlBar::~CControlBar()
{
    if (m_pFloatFrame != nullptr)
    {
        CMiniFrameWnd* pMini = m_pFloatFrame;
        m_pFloatFrame = nullptr;
        pMini->ReleaseBar();
        pMini->DestroyWindow();
    }
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
}

BOOL CControlBar::IsVisible() const
{
    return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0;
}

DWORD CControlBar::SplitStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    return dwStyle & ~CBRS_ALL;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    const DWORD dwOld = m_dwStyle;
    DWORD dwNew = dwStyle & CBRS_ALL;
    // A bar moved to another edge takes that edge's border when it had the standard one of its old edge.
    const DWORD alignOld = dwOld & CBRS_ALIGN_ANY;
    const DWORD alignNew = dwNew & CBRS_ALIGN_ANY;
    if (alignOld != alignNew && alignNew != 0 && (dwNew & CBRS_BORDER_ANY) == StandardBorderFor(alignOld) &&
        StandardBorderFor(alignOld) != 0)
        dwNew = (dwNew & ~CBRS_BORDER_ANY) | StandardBorderFor(alignNew);
    m_dwStyle = dwNew;
    if (m_hWnd == nullptr || dwOld == dwNew)
        return;
    if (IsHorizontalStyle(dwOld) != IsHorizontalStyle(dwNew) || ((dwOld ^ dwNew) & CBRS_FLOATING) != 0)
        OnOrientationChanged();
    // Border lines and gripper live in the non-client margin.
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

void CControlBar::OnOrientationChanged()
{
}

void CControlBar::OnFloatingChanged()
{
}

CSize CControlBar::CalcFloatingLayout(int)
{
    return CalcFixedLayout(FALSE, TRUE);
}

int CControlBar::CalcFloatingWidthFor(int)
{
    return -1;
}

CSize CControlBar::CalcDragSize(DWORD dwSide)
{
    return CalcFixedLayout(FALSE, dwSide == 0 || (dwSide & CBRS_ORIENT_HORZ) != 0);
}

BOOL CControlBar::FloatAt(CPoint ptScreen)
{
    if (m_hWnd == nullptr || m_pDockSite == nullptr || m_pDockSite->m_hWnd == nullptr)
        return FALSE;
    if (m_pFloatFrame == nullptr)
    {
        auto* pMini = new CMiniFrameWnd;
        if (!pMini->Create(m_pDockSite, this))
            return FALSE;  // the object went with its window
        m_pFloatFrame = pMini;
    }
    if (!IsFloating())
    {
        // The docked edge stays in the style: the bar goes back there when docked without one.
        SetBarStyle(m_dwStyle | CBRS_FLOATING);
        ::SetParent(m_hWnd, m_pFloatFrame->m_hWnd);
        OnFloatingChanged();
    }
    const CSize sizeClient = CalcFloatingLayout(-1);
    const CSize sizeWindow = m_pFloatFrame->CalcWindowSize(sizeClient);
    m_pFloatFrame->SetWindowPos(nullptr, ptScreen.x, ptScreen.y, sizeWindow.cx, sizeWindow.cy,
                                SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFloatFrame->PlaceBar();
    if (IsVisible())
        m_pFloatFrame->ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CControlBar::EndFloating(CFrameWnd* pFrame)
{
    if (m_hWnd == nullptr || pFrame == nullptr || pFrame->m_hWnd == nullptr)
        return;
    CMiniFrameWnd* pMini = m_pFloatFrame;
    m_pFloatFrame = nullptr;
    if (pMini != nullptr)
    {
        CRect rc;
        pMini->GetWindowRect(&rc);
        m_ptFloat = rc.TopLeft();
        m_bFloatedOnce = true;
    }
    if (::GetParent(m_hWnd) != pFrame->m_hWnd)
        ::SetParent(m_hWnd, pFrame->m_hWnd);
    SetBarStyle(m_dwStyle & ~CBRS_FLOATING);
    OnFloatingChanged();
    if (pMini != nullptr)
    {
        pMini->ReleaseBar();
        pMini->DestroyWindow();
    }
}

void CControlBar::BeginDrag(CPoint ptScreen)
{
    if (!CanDrag())
        return;
    CDockTracker tracker(this);
    tracker.Track(ptScreen);
}

void CControlBar::SetBorders(const RECT& rcBorders)
{
    m_rcBorders = CRect(std::max(0L, rcBorders.left), std::max(0L, rcBorders.top), std::max(0L, rcBorders.right),
                        std::max(0L, rcBorders.bottom));
    if (m_hWnd != nullptr)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CRect CControlBar::CalcInsets(BOOL bHorz) const
{
    CRect rc = m_rcBorders;
    // A floating bar has its window's frame instead of border lines.
    const DWORD borders = IsFloating() ? 0 : m_dwStyle;
    if (borders & CBRS_BORDER_LEFT)
        rc.left += AFX_CX_BAR_BORDER;
    if (borders & CBRS_BORDER_TOP)
        rc.top += AFX_CX_BAR_BORDER;
    if (borders & CBRS_BORDER_RIGHT)
        rc.right += AFX_CX_BAR_BORDER;
    if (borders & CBRS_BORDER_BOTTOM)
        rc.bottom += AFX_CX_BAR_BORDER;
    if ((m_dwStyle & CBRS_GRIPPER) && !IsFloating())
    {
        if (bHorz)
            rc.left += AFX_CX_GRIPPER_AREA;
        else
            rc.top += AFX_CX_GRIPPER_AREA;
    }
    return rc;
}

void CControlBar::AttachToFrame()
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(pParent)->AddControlBar(this);
}

void CControlBar::LayoutIn(CRect& rcFree, HDWP& hdwp)
{
    if (m_hWnd == nullptr || !IsVisible() || IsFloating())
        return;
    const DWORD align = m_dwStyle & CBRS_ALIGN_ANY;
    CRect rc = rcFree;
    if (align & CBRS_ALIGN_TOP)
    {
        const int cy = CalcFixedLayout(TRUE, TRUE).cy;
        rc.bottom = rc.top + cy;
        rcFree.top = std::min(rcFree.top + cy, rcFree.bottom);
    }
    else if (align & CBRS_ALIGN_BOTTOM)
    {
        const int cy = CalcFixedLayout(TRUE, TRUE).cy;
        rc.top = rc.bottom - cy;
        rcFree.bottom = std::max(rcFree.bottom - cy, rcFree.top);
    }
    else if (align & CBRS_ALIGN_LEFT)
    {
        const int cx = CalcFixedLayout(TRUE, FALSE).cx;
        rc.right = rc.left + cx;
        rcFree.left = std::min(rcFree.left + cx, rcFree.right);
    }
    else if (align & CBRS_ALIGN_RIGHT)
    {
        const int cx = CalcFixedLayout(TRUE, FALSE).cx;
        rc.left = rc.right - cx;
        rcFree.right = std::max(rcFree.right - cx, rcFree.left);
    }
    else
    {
        return;
    }

    CRect rcNow;
    ::GetWindowRect(m_hWnd, &rcNow);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<LPPOINT>(&rcNow), 2);
    if (rcNow == rc)
        return;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (hdwp != nullptr)
    {
        hdwp = ::DeferWindowPos(hdwp, m_hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), flags);
        if (hdwp != nullptr)
            return;
    }
    ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), flags);
}

void CControlBar::DrawGripper(HDC hdc, const CRect& rc, BOOL bHorz) const
{
    // Two ridges across the bar, like the classic gripper.
    if (bHorz)
    {
        const int cy = rc.Height() - 2;
        DrawRidge(hdc, rc.left + 2, rc.top + 1, 3, cy);
        DrawRidge(hdc, rc.left + 6, rc.top + 1, 3, cy);
    }
    else
    {
        const int cx = rc.Width() - 2;
        DrawRidge(hdc, rc.left + 1, rc.top + 2, cx, 3);
        DrawRidge(hdc, rc.left + 1, rc.top + 6, cx, 3);
    }
}

void CControlBar::DrawNonClient(HDC hdc, const CRect& rcWindow) const
{
    // The client, in window coordinates, is left to the control.
    CRect rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(&rcClient), 2);
    CRect rcScreen;
    ::GetWindowRect(m_hWnd, &rcScreen);
    rcClient.OffsetRect(-rcScreen.left, -rcScreen.top);

    const int saved = ::SaveDC(hdc);
    ::ExcludeClipRect(hdc, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    ::FillRect(hdc, &rcWindow, ::GetSysColorBrush(COLOR_BTNFACE));

    UINT edges = 0;
    const DWORD borders = IsFloating() ? 0 : m_dwStyle;
    if (borders & CBRS_BORDER_LEFT)
        edges |= BF_LEFT;
    if (borders & CBRS_BORDER_TOP)
        edges |= BF_TOP;
    if (borders & CBRS_BORDER_RIGHT)
        edges |= BF_RIGHT;
    if (borders & CBRS_BORDER_BOTTOM)
        edges |= BF_BOTTOM;
    CRect rcInner = rcWindow;
    if (edges != 0)
    {
        CRect rcEdge = rcWindow;
        ::DrawEdge(hdc, &rcEdge, EDGE_ETCHED, edges);
        if (edges & BF_LEFT)
            rcInner.left += AFX_CX_BAR_BORDER;
        if (edges & BF_TOP)
            rcInner.top += AFX_CX_BAR_BORDER;
        if (edges & BF_RIGHT)
            rcInner.right -= AFX_CX_BAR_BORDER;
        if (edges & BF_BOTTOM)
            rcInner.bottom -= AFX_CX_BAR_BORDER;
    }

    if ((m_dwStyle & CBRS_GRIPPER) && !IsFloating())
    {
        rcInner.left += m_rcBorders.left;
        rcInner.top += m_rcBorders.top;
        rcInner.right -= m_rcBorders.right;
        rcInner.bottom -= m_rcBorders.bottom;
        const BOOL bHorz = IsHorizontal();
        CRect rcGripper = rcInner;
        if (bHorz)
        {
            rcGripper.right = rcGripper.left + AFX_CX_GRIPPER_AREA;
            rcGripper.top = std::max(rcGripper.top, rcClient.top);
            rcGripper.bottom = std::min(rcGripper.bottom, rcClient.bottom);
        }
        else
        {
            rcGripper.bottom = rcGripper.top + AFX_CX_GRIPPER_AREA;
            rcGripper.left = std::max(rcGripper.left, rcClient.left);
            rcGripper.right = std::min(rcGripper.right, rcClient.right);
        }
        DrawGripper(hdc, rcGripper, bHorz);
    }
    ::RestoreDC(hdc, saved);
}

LRESULT CControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* pParams)
{
    const LRESULT result = Default();
    // The first rectangle is the client in both forms of the message.
    RECT* prc = &pParams->rgrc[0];
    const CRect in = CalcInsets(IsHorizontal());
    prc->left = std::min(prc->left + in.left, prc->right);
    prc->top = std::min(prc->top + in.top, prc->bottom);
    prc->right = std::max(prc->right - in.right, prc->left);
    prc->bottom = std::max(prc->bottom - in.bottom, prc->top);
    return result;
}

void CControlBar::OnNcPaint()
{
    Default();
    if (HDC hdc = ::GetWindowDC(m_hWnd))
    {
        CRect rc;
        ::GetWindowRect(m_hWnd, &rc);
        rc.OffsetRect(-rc.left, -rc.top);
        DrawNonClient(hdc, rc);
        ::ReleaseDC(m_hWnd, hdc);
    }
}

LRESULT CControlBar::OnNcHitTest(CPoint)
{
    // The margin around the control (gripper, borders) is where a drag begins.
    const LRESULT hit = Default();
    return (hit == HTNOWHERE || hit == HTBORDER) && CanDrag() ? HTBORDER : hit;
}

void CControlBar::OnNcLButtonDown(UINT, CPoint point)
{
    if (CanDrag())
        BeginDrag(point);
    else
        Default();
}

void CControlBar::OnNcLButtonDblClk(UINT, CPoint)
{
    if (!CanDrag() || IsFloating())
    {
        Default();
        return;
    }
    // Floats the bar where it floated last, else a little below where it is docked.
    CPoint pt = m_ptFloat;
    if (!m_bFloatedOnce)
    {
        CRect rc;
        GetWindowRect(&rc);
        pt = CPoint(rc.left + 2 * AFX_CX_GRIPPER_AREA, rc.top + 4 * AFX_CX_GRIPPER_AREA);
    }
    m_pDockSite->FloatControlBar(this, pt);
}

void CControlBar::PostDestroy()
{
    if (m_pFloatFrame != nullptr)
    {
        // A floating window left without its bar closes (unless it is going already).
        CMiniFrameWnd* pMini = m_pFloatFrame;
        m_pFloatFrame = nullptr;
        pMini->ReleaseBar();
        ::PostMessageW(pMini->m_hWnd, WM_CLOSE, 0, 0);
    }
    if (m_pDockSite != nullptr)
    {
        CFrameWnd* pFrame = m_pDockSite;
        m_pDockSite = nullptr;
        pFrame->RemoveControlBar(this);
        if (pFrame->m_hWnd != nullptr && ::IsWindow(pFrame->m_hWnd))
            ::PostMessageW(pFrame->m_hWnd, WM_KV_RECALCPARENT, 0, 0);
    }
}
