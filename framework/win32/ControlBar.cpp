/*
 * Carries a control bar through docking, floating and destruction, and runs its non-client margin.
 * m_dwStyle steers this: its align bits pick the edge in LayoutIn, and its border and gripper bits
 * become the insets that OnNcCalcSize reserves and OnNcPaint draws. Mouse presses in the margin go
 * to the dock site's CBarDocking, while FloatAt and EndFloating move the window between the frame
 * and a CMiniFrameWnd. The links m_pFloatFrame and m_pDockSite are cut on both sides at teardown,
 * by PostDestroy or else by the destructor.
 */
#include "framework/win32/ControlBar.h"

#include <algorithm>
#include <utility>

#include "framework/win32/BarDocking.h"
#include "framework/win32/BarMarginPainter.h"
#include "framework/win32/BarSides.h"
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

// A floating bar counts as horizontal whatever its docked edge, so floating a bar docked on the
// left turns it.
bool IsHorizontalStyle(DWORD dwStyle)
{
    return (dwStyle & (CBRS_ORIENT_HORZ | CBRS_FLOATING)) != 0;
}

// The CBRS_BORDER_ bits of a set of edges.
DWORD BorderBitsOf(unsigned edges)
{
    DWORD bits = 0;
    for (const CBarSide& side : kBarSides)
        if (edges & BarEdgeBit(side.edge))
            bits |= side.dwBorder;
    return bits;
}

// The largest coordinate a window takes.
constexpr int kMaxCoordinate = 32767;

// Where a bar that never floated floats first, from the top-left of its docked place.
constexpr SIZE kFirstFloatOffset = {2 * AFX_CX_GRIPPER_AREA, 4 * AFX_CX_GRIPPER_AREA};

}  // namespace

CControlBar::~CControlBar()
{
    if (CMiniFrameWnd* pMini = ReleaseFloatingFrame())
        pMini->DestroyWindow();
    if (m_pDockSite != nullptr)
        m_pDockSite->GetDocking().Remove(this);
    m_pDockSite = nullptr;
}

// Clears this side's link before the mini frame is told to let go, so a call coming back meanwhile
// finds no floating window. The caller closes the returned frame, which is null when the bar has
// none.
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

// Keeps the bar's own bits in m_dwStyle and returns the remaining window style.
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
    if (alignOld != alignNew && alignNew != 0)
    {
        // alignNew holds at least one align bit here, so its edge exists and can be dereferenced;
        // the old edge may be missing and is passed as an optional.
        const unsigned lines = BarMargins::LinesAfterMove(BarEdgesOf(dwNew, &CBarSide::dwBorder),
                                                          BarEdgeOfAlign(alignOld), *BarEdgeOfAlign(alignNew));
        dwNew = (dwNew & ~CBRS_BORDER_ANY) | BorderBitsOf(lines);
    }
    // Stored before the hook and the frame change below, because SWP_FRAMECHANGED sends
    // WM_NCCALCSIZE, whose insets are computed from m_dwStyle. Without a window, storing the style
    // is all there is to do.
    m_dwStyle = dwNew;
    if (m_hWnd == nullptr || dwOld == dwNew)
        return;
    // Floating a bar docked at the top leaves it horizontal, so the CBRS_FLOATING bit is compared
    // separately.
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

// Called once the bar has both its new parent and its new style, whether floating begins or ends.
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
    // No side (0) gives the horizontal size, the shape a floating bar takes.
    return CalcFixedLayout(FALSE, dwSide == 0 || (dwSide & CBRS_ORIENT_HORZ) != 0);
}

// Also moves a bar that floats already: the existing mini frame is reused, the style and parent
// steps are skipped, and only size and place are set again.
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
    // Measured after the style change, because CalcInsets takes the floating state into account.
    const CSize sizeClient = CalcFloatingLayout(-1);
    const CSize sizeWindow = m_pFloatFrame->CalcWindowSize(sizeClient);
    m_pFloatFrame->SetWindowPos(nullptr, ptScreen.x, ptScreen.y, sizeWindow.cx, sizeWindow.cy,
                                SWP_NOZORDER | SWP_NOACTIVATE);
    m_pFloatFrame->PlaceBar();
    // A hidden bar gets its floating window placed but not shown; SW_SHOWNA shows it without
    // activating it.
    if (IsVisible())
        m_pFloatFrame->ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CControlBar::EndFloating(CFrameSite* pFrame)
{
    if (m_hWnd == nullptr || pFrame == nullptr || pFrame->GetSiteWnd().m_hWnd == nullptr)
        return;
    CMiniFrameWnd* pMini = m_pFloatFrame;
    // Cleared before the bar changes parent, so code run by the messages in between sees no
    // floating window; pMini keeps it for the end.
    m_pFloatFrame = nullptr;
    if (pMini != nullptr)
    {
        CRect rc;
        pMini->GetWindowRect(&rc);
        // Noted while the mini frame still exists; a later double-click on the docked bar's margin
        // floats it here again.
        m_ptFloat = rc.TopLeft();
        m_bFloatedOnce = true;
    }
    if (::GetParent(m_hWnd) != pFrame->GetSiteWnd().m_hWnd)
        ::SetParent(m_hWnd, pFrame->GetSiteWnd().m_hWnd);
    SetBarStyle(m_dwStyle & ~CBRS_FLOATING);
    OnFloatingChanged();
    if (pMini != nullptr)
    {
        // The mini frame goes last. Destroying a window destroys its children, so the bar must
        // already belong to the frame.
        pMini->ReleaseBar();
        pMini->DestroyWindow();
    }
}

void CControlBar::BeginDrag(CPoint ptScreen)
{
    if (!CanDrag())
        return;
    m_pDockSite->GetDocking().TrackDrag(this, ptScreen);
}

void CControlBar::DockAgain()
{
    // The docked edge stayed in the style while the bar floated, so 0 brings it back there.
    if (CanDrag())
        m_pDockSite->GetDocking().Dock(this, 0);
}

BOOL CControlBar::HideFloating()
{
    if (m_pDockSite == nullptr)
        return FALSE;
    m_pDockSite->GetDocking().Show(this, FALSE, FALSE);
    return TRUE;
}

void CControlBar::SetBorders(const RECT& rcBorders)
{
    // Negative widths count as 0, so a border of -3 takes no room.
    m_rcBorders = CRect(std::max(0L, rcBorders.left), std::max(0L, rcBorders.top), std::max(0L, rcBorders.right),
                        std::max(0L, rcBorders.bottom));
    if (m_hWnd != nullptr)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The one source for both the room reserved by CalcInsets and the painting in DrawNonClient, which
// keeps the two in step.
BarMargins CControlBar::GetMargins() const
{
    BarMargins margins;
    margins.borders = {m_rcBorders.left, m_rcBorders.top, m_rcBorders.right, m_rcBorders.bottom};
    margins.borderLines = BarEdgesOf(m_dwStyle, &CBarSide::dwBorder);
    margins.bGripper = (m_dwStyle & CBRS_GRIPPER) != 0;
    margins.padding = m_nPadding;
    return margins;
}

CRect CControlBar::CalcInsets(BOOL bHorz) const
{
    const BarInsets in = GetMargins().Insets(bHorz != FALSE, IsFloating() != FALSE);
    return CRect(in.left, in.top, in.right, in.bottom);
}

CRect CControlBar::GetDockSiteClient() const
{
    // Without a site window the bar is given practically unlimited room.
    CRect rc(0, 0, kMaxCoordinate, kMaxCoordinate);
    if (m_pDockSite != nullptr && m_pDockSite->GetSiteWnd().m_hWnd != nullptr)
        m_pDockSite->GetSiteWnd().GetClientRect(&rc);
    return rc;
}

void CControlBar::AttachToFrame()
{
    CWnd* pParent = GetParent();
    if (CFrameSite* pSite = pParent != nullptr ? pParent->GetFrameSite() : nullptr)
        pSite->GetDocking().Add(this);
}

// Bars share rcFree in the order they are called, so an earlier bar gets the outer strip. One that
// is hidden, floating or without an edge leaves it untouched.
void CControlBar::LayoutIn(CRect& rcFree, HDWP& hdwp)
{
    if (m_hWnd == nullptr || !IsVisible() || IsFloating())
        return;
    const CBarSide* pSide = BarSideOfAlign(m_dwStyle & CBRS_ALIGN_ANY);
    if (pSide == nullptr)
        return;
    // With 800 by 600 free, a top bar 30 deep gets y 0 to 30 and leaves 30 to 600. A bottom bar 20
    // deep then has inner = 600 - 20 = 580, gets 580 to 600 and leaves 30 to 580.
    const CBarSide& side = *pSide;
    const CSize size = CalcFixedLayout(TRUE, side.bHorz);
    const int nDepth = side.bHorz ? size.cy : size.cx;
    // The bar takes the strip of its depth along the side; the free part loses it, down to nothing.
    const LONG inner = rcFree.*side.pEdge + side.nInward * nDepth;
    CRect rc = rcFree;
    rc.*side.pOpposite = inner;
    // With only 10 free and a depth of 30, the free edge stops at 10, so the rest is empty rather
    // than inverted; the bar itself keeps its full depth.
    rcFree.*side.pEdge =
        side.nInward > 0 ? std::min(inner, rcFree.*side.pOpposite) : std::max(inner, rcFree.*side.pOpposite);

    CRect rcNow;
    ::GetWindowRect(m_hWnd, &rcNow);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<LPPOINT>(&rcNow), 2);
    // Its strip is already taken from rcFree, so a bar that is in place needs no move.
    if (rcNow == rc)
        return;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (hdwp != nullptr)
    {
        // The returned handle may differ and has to replace the old one. On failure it is null,
        // which reaches the caller through the reference, and this bar is moved directly instead.
        hdwp = ::DeferWindowPos(hdwp, m_hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), flags);
        if (hdwp != nullptr)
            return;
    }
    ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), flags);
}

void CControlBar::DrawNonClient(HDC hdc, const CRect& rcWindow) const
{
    // The client, in window coordinates.
    CRect rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(&rcClient), 2);
    CRect rcScreen;
    ::GetWindowRect(m_hWnd, &rcScreen);
    // Window coordinates start at the window's corner, as GetWindowDC's do: with the window at
    // (100, 50), a client at (110, 52) becomes (10, 2).
    rcClient.OffsetRect(-rcScreen.left, -rcScreen.top);
    CBarMarginPainter::Paint(hdc, rcWindow, rcClient, GetMargins(), IsHorizontal() != FALSE, IsFloating() != FALSE);
}

LRESULT CControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams)
{
    // The default handling takes off the window's own borders first, and the bar's margin is cut
    // from what remains.
    const LRESULT result =
        DefWindowProc(WM_NCCALCSIZE, static_cast<WPARAM>(bCalcValidRects), reinterpret_cast<LPARAM>(pParams));
    // The first rectangle is the client in both forms of the message.
    RECT* prc = &pParams->rgrc[0];
    const CRect in = CalcInsets(IsHorizontal());
    // Each side stops at the one across. With a width of 5 and a left inset of 10, left stops at
    // right, and right then cannot pass left, so the client is empty but never inverted.
    prc->left = std::min(prc->left + in.left, prc->right);
    prc->top = std::min(prc->top + in.top, prc->bottom);
    prc->right = std::max(prc->right - in.right, prc->left);
    prc->bottom = std::max(prc->bottom - in.bottom, prc->top);
    return result;
}

void CControlBar::OnNcPaint()
{
    // Goes first, since the margin painted afterwards covers everything outside the client.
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
    // HTBORDER is a non-client hit, so a press there arrives at OnNcLButtonDown; hits on the
    // client pass unchanged.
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
    m_pDockSite->GetDocking().Float(this, pt);
}

// Leaves both links null, so the destructor does not repeat this work.
void CControlBar::PostDestroy()
{
    // A floating window left without its bar closes (unless it is going already).
    if (CMiniFrameWnd* pMini = ReleaseFloatingFrame())
        ::PostMessageW(pMini->m_hWnd, WM_CLOSE, 0, 0);
    if (m_pDockSite != nullptr)
    {
        CFrameSite* pFrame = m_pDockSite;
        // Cleared before Remove, so the bar no longer counts as docked if it is asked during that
        // call.
        m_pDockSite = nullptr;
        pFrame->GetDocking().Remove(this);
        // The frame may be going down as well, hence the check. Posting lets the new layout run
        // after this destruction rather than inside it.
        if (pFrame->GetSiteWnd().m_hWnd != nullptr && ::IsWindow(pFrame->GetSiteWnd().m_hWnd))
            ::PostMessageW(pFrame->GetSiteWnd().m_hWnd, WM_KV_RECALCPARENT, 0, 0);
    }
}
