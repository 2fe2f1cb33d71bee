// The frame's bars: docking, floating and showing them, and the layout of the
// bars and the panes in the client area.

#include "framework/win32/FrameWnd.h"

#include <algorithm>

#include "framework/core/CmdUI.h"
#include "framework/win32/ControlBar.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MiniFrameWnd.h"

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockSites |= dwDockStyle & CBRS_ALIGN_ANY;
}

// Turns the dock bar id into one edge and writes it into the bar's style, which is where
// RecalcLayout reads it. The named ids are taken as given; only the default branch consults the
// allowed edges.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    DWORD side = 0;
    switch (nDockBarID)
    {
    case AFX_IDW_DOCKBAR_TOP:
        side = CBRS_ALIGN_TOP;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        side = CBRS_ALIGN_BOTTOM;
        break;
    case AFX_IDW_DOCKBAR_LEFT:
        side = CBRS_ALIGN_LEFT;
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        side = CBRS_ALIGN_RIGHT;
        break;
    default:
    {
        // The bar's own edge if the frame and the bar allow it, else the first edge both allow.
        const DWORD allowed = pBar->GetDockingStyle() & m_dwDockSites;
        const DWORD own = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
        const DWORD order[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
        // With own edge left, and only top and bottom allowed, this loop finds nothing and the
        // next one yields CBRS_ALIGN_TOP. The test side == 0 keeps the first hit when several bits
        // match.
        for (DWORD s : order)
            if (side == 0 && (own & s) && (allowed & s))
                side = s;
        for (DWORD s : order)
            if (side == 0 && (allowed & s))
                side = s;
        // A bar with no edge allowed still gets the top, because RecalcLayout passes over a docked
        // bar whose style names no edge.
        if (side == 0)
            side = CBRS_ALIGN_TOP;
        break;
    }
    }
    if (pBar->IsFloating())
        pBar->EndFloating(this);
    // The old edge is cleared before the new one is set: a style with two edge bits would equal no
    // side in RecalcLayout's comparison.
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | side);
    pBar->m_pDockSite = this;
    AddControlBar(pBar);
    RecalcLayout();
}

// The bar stays in m_bars while it floats, so GetControlBar still finds it; only the layout leaves
// it out.
void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint ptScreen)
{
    pBar->m_pDockSite = this;
    AddControlBar(pBar);
    pBar->FloatAt(ptScreen);
    RecalcLayout();
}

// Each bar is listed once, in the order of its first adding, and bars sharing an edge are laid out
// in that order. Docking a bar again does not move it.
void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end())
        m_bars.push_back(pBar);
    pBar->m_pDockSite = this;
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pBar), m_bars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* pBar : m_bars)
        if (pBar->m_hWnd != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // A floating bar's window shows and hides with it.
    if (CMiniFrameWnd* pMini = pBar->GetFloatingFrame())
        pMini->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // Posting lets a caller switch several bars in a row before the layout runs from the message
    // queue.
    if (bDelay)
        PostMessage(WM_KV_RECALCPARENT);
    else
        RecalcLayout();
}

LRESULT CFrameWnd::OnRecalcParent(WPARAM, LPARAM)
{
    RecalcLayout();
    return 0;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving windows can send messages that ask for a layout again; the flag turns such a nested
    // call away until this pass is done.
    if (m_hWnd == nullptr || m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = true;
    CRect rc;
    GetClientRect(&rc);
    // Room for every bar plus the pane. If the handle is null, the pane is moved directly with
    // SetWindowPos below.
    HDWP hdwp = ::BeginDeferWindowPos(static_cast<int>(m_bars.size()) + 1);
    // The outer band (status bars) takes the outermost strips, then the docked bars their edges in order.
    for (CControlBar* pBar : m_bars)
        if (pBar->GetLayoutBand() == CControlBar::Band::Outer && !pBar->IsFloating())
            pBar->LayoutIn(rc, hdwp);
    for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
        for (CControlBar* pBar : m_bars)
            if (pBar->GetLayoutBand() == CControlBar::Band::Docked && !pBar->IsFloating() &&
                (pBar->GetBarStyle() & CBRS_ALIGN_ANY) == side)
                pBar->LayoutIn(rc, hdwp);
    // The strips may take more than a small client area has. With left 60 and right 40 the
    // rectangle is closed to width 0, so that no negative size reaches the pane.
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    const CRect rcPaneOld = m_rcPane;
    m_rcPane = rc;
    HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hPane != nullptr)
    {
        if (hdwp != nullptr)
            hdwp = ::DeferWindowPos(hdwp, hPane, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
        else
            ::SetWindowPos(hPane, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    // Where the panes grow into room a bar left, the system may move the bar's
    // pixels along instead of asking for a paint: the panes repaint it, erasing.
    if (hPane != nullptr && !rcPaneOld.IsRectEmpty())
        RepaintGrownPart(rcPaneOld, rc);
    m_bInRecalcLayout = false;
}

// Repaints the new area minus the old: a pane whose top moves from 30 to 0 gets a strip 30 high.
// ERROR and NULLREGION both fail the comparison, so nothing is painted for them.
void CFrameWnd::RepaintGrownPart(const CRect& rcOld, const CRect& rcNew)
{
    HRGN hGrown = ::CreateRectRgnIndirect(&rcNew);
    HRGN hOld = ::CreateRectRgnIndirect(&rcOld);
    if (hGrown != nullptr && hOld != nullptr && ::CombineRgn(hGrown, hGrown, hOld, RGN_DIFF) > NULLREGION)
        ::RedrawWindow(m_hWnd, nullptr, hGrown, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (hOld != nullptr)
        ::DeleteObject(hOld);
    if (hGrown != nullptr)
        ::DeleteObject(hGrown);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    // The message map sends a whole range of ids here, so an id without a bar is passed on to
    // other handlers.
    if (pBar == nullptr)
    {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnViewBar(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (pBar != nullptr)
        ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
}
