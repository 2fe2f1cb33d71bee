#include "framework/win32/ControlBar.h"

#include <algorithm>
#include <utility>

#include "framework/win32/BarSides.h"
#include "framework/win32/DockTracker.h"
#include "framework/win32/FrameSite.h"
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
    const CBarSide* pSide = BarSideOfAlign(dwAlign);
    return pSide != nullptr ? OppositeOf(*pSide).dwBorder : 0;
}

// The gripper's two ridges across the bar: their thickness, where each begins
// in the gripper's room, and the gap at their ends.
constexpr int kRidgeThickness = 3;
constexpr int kRidgeStarts[] = {2, 6};
constexpr int kRidgeGap = 1;

// The largest coordinate a window takes.
constexpr int kMaxCoordinate = 32767;

// Where a bar that never floated floats first, from the top-left of its docked place.
constexpr SIZE kFirstFloatOffset = {2 * AFX_CX_GRIPPER_AREA, 4 * AFX_CX_GRIPPER_AREA};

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
    if (CMiniFrameWnd* pMini = ReleaseFloatingFrame())
        pMini->DestroyWindow();
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    m_pDockSite = nullptr;
}

CMiniFrameWnd* CControlBar::ReleaseFloatingFrame()
{
    CMiniFrameWnd* pMini = std::exchange(m_pFloatFrame, nullptr);
    if (pMini != nullptr)
        pMini->ReleaseBar();
    return pMini;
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
    if (m_hWnd == nullptr || m_pDockSite == nullptr || m_pDockSite->GetSiteWnd().m_hWnd == nullptr)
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

void CControlBar::EndFloating(CFrameSite* pFrame)
{
    if (m_hWnd == nullptr || pFrame == nullptr || pFrame->GetSiteWnd().m_hWnd == nullptr)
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
    if (::GetParent(m_hWnd) != pFrame->GetSiteWnd().m_hWnd)
        ::SetParent(m_hWnd, pFrame->GetSiteWnd().m_hWnd);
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
    for (const CBarSide& side : kBarSides)
        if (borders & side.dwBorder)
            rc.*side.pEdge += AFX_CX_BAR_BORDER;
    if ((m_dwStyle & CBRS_GRIPPER) && !IsFloating())
    {
        if (bHorz)
            rc.left += AFX_CX_GRIPPER_AREA;
        else
            rc.top += AFX_CX_GRIPPER_AREA;
    }
    return rc;
}

CRect CControlBar::GetDockSiteClient() const
{
    CRect rc(0, 0, kMaxCoordinate, kMaxCoordinate);
    if (m_pDockSite != nullptr && m_pDockSite->GetSiteWnd().m_hWnd != nullptr)
        m_pDockSite->GetSiteWnd().GetClientRect(&rc);
    return rc;
}

void CControlBar::AttachToFrame()
{
    CWnd* pParent = GetParent();
    if (CFrameSite* pSite = pParent != nullptr ? pParent->GetFrameSite() : nullptr)
        pSite->AddControlBar(this);
}

void CControlBar::LayoutIn(CRect& rcFree, HDWP& hdwp)
{
    if (m_hWnd == nullptr || !IsVisible() || IsFloating())
        return;
    const CBarSide* pSide = BarSideOfAlign(m_dwStyle & CBRS_ALIGN_ANY);
    if (pSide == nullptr)
        return;
    const CBarSide& side = *pSide;
    const CSize size = CalcFixedLayout(TRUE, side.bHorz);
    const int nDepth = side.bHorz ? size.cy : size.cx;
    // The bar takes the strip of its depth along the side; the free part loses it, down to nothing.
    const LONG inner = rcFree.*side.pEdge + side.nInward * nDepth;
    CRect rc = rcFree;
    rc.*side.pOpposite = inner;
    rcFree.*side.pEdge =
        side.nInward > 0 ? std::min(inner, rcFree.*side.pOpposite) : std::max(inner, rcFree.*side.pOpposite);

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
    for (const int nStart : kRidgeStarts)
    {
        if (bHorz)
            DrawRidge(hdc, rc.left + nStart, rc.top + kRidgeGap, kRidgeThickness, rc.Height() - 2 * kRidgeGap);
        else
            DrawRidge(hdc, rc.left + kRidgeGap, rc.top + nStart, rc.Width() - 2 * kRidgeGap, kRidgeThickness);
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
    CRect rcInner = rcWindow;
    for (const CBarSide& side : kBarSides)
    {
        if (borders & side.dwBorder)
        {
            edges |= side.nBorderEdge;
            rcInner.*side.pEdge += side.nInward * AFX_CX_BAR_BORDER;
        }
    }
    if (edges != 0)
    {
        CRect rcEdge = rcWindow;
        ::DrawEdge(hdc, &rcEdge, EDGE_ETCHED, edges);
    }

    if ((m_dwStyle & CBRS_GRIPPER) && !IsFloating())
    {
        for (const CBarSide& side : kBarSides)
            rcInner.*side.pEdge += side.nInward * m_rcBorders.*side.pEdge;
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

LRESULT CControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams)
{
    const LRESULT result =
        DefWindowProc(WM_NCCALCSIZE, static_cast<WPARAM>(bCalcValidRects), reinterpret_cast<LPARAM>(pParams));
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

LRESULT CControlBar::OnNcHitTest(CPoint point)
{
    // The margin around the control (gripper, borders) is where a drag begins.
    const LRESULT hit = DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    return (hit == HTNOWHERE || hit == HTBORDER) && CanDrag() ? HTBORDER : hit;
}

void CControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (CanDrag())
        BeginDrag(point);
    else
        DefWindowProc(WM_NCLBUTTONDOWN, nHitTest, MAKELPARAM(point.x, point.y));
}

void CControlBar::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    if (!CanDrag() || IsFloating())
    {
        DefWindowProc(WM_NCLBUTTONDBLCLK, nHitTest, MAKELPARAM(point.x, point.y));
        return;
    }
    // Floats the bar where it floated last, else a little below where it is docked.
    CPoint pt = m_ptFloat;
    if (!m_bFloatedOnce)
    {
        CRect rc;
        GetWindowRect(&rc);
        pt = CPoint(rc.left + kFirstFloatOffset.cx, rc.top + kFirstFloatOffset.cy);
    }
    m_pDockSite->FloatControlBar(this, pt);
}

void CControlBar::PostDestroy()
{
    // A floating window left without its bar closes (unless it is going already).
    if (CMiniFrameWnd* pMini = ReleaseFloatingFrame())
        ::PostMessageW(pMini->m_hWnd, WM_CLOSE, 0, 0);
    if (m_pDockSite != nullptr)
    {
        CFrameSite* pFrame = m_pDockSite;
        m_pDockSite = nullptr;
        pFrame->RemoveControlBar(this);
        if (pFrame->GetSiteWnd().m_hWnd != nullptr && ::IsWindow(pFrame->GetSiteWnd().m_hWnd))
            ::PostMessageW(pFrame->GetSiteWnd().m_hWnd, WM_KV_RECALCPARENT, 0, 0);
    }
}
