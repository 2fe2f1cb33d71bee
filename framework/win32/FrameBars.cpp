// A frame's bars: docking, floating and showing them, and the layout of the
// bars and the panes in the frame's client area.

#include "framework/win32/FrameBars.h"

#include <algorithm>

#include "framework/core/CmdUI.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/BarSides.h"
#include "framework/win32/ControlBar.h"
#include "framework/win32/DC.h"
#include "framework/win32/DockTracker.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MiniFrameWnd.h"

CFrameBars::CFrameBars(CFrameSite& site) : m_site(site)
{
}

bool CFrameBars::Contains(const CWnd* pWnd) const
{
    return pWnd != nullptr && std::find(m_bars.begin(), m_bars.end(), pWnd) != m_bars.end();
}

void CFrameBars::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockSites |= dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameBars::Dock(CControlBar* pBar, UINT nDockBarID)
{
    DWORD side = 0;
    if (const CBarSide* pNamed = BarSideOfDockBar(nDockBarID))
    {
        side = pNamed->dwAlign;
    }
    else
    {
        // The bar's own edge if the frame and the bar allow it, else the first edge both allow.
        const DWORD allowed = pBar->GetDockingStyle() & m_dwDockSites;
        const DWORD own = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
        for (const CBarSide& s : kBarSides)
            if (side == 0 && (own & s.dwAlign) && (allowed & s.dwAlign))
                side = s.dwAlign;
        for (const CBarSide& s : kBarSides)
            if (side == 0 && (allowed & s.dwAlign))
                side = s.dwAlign;
        if (side == 0)
            side = CBRS_ALIGN_TOP;
    }
    if (pBar->IsFloating())
        pBar->EndFloating(&m_site);
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | side);
    pBar->m_pDockSite = &m_site;
    Add(pBar);
    Layout();
}

void CFrameBars::Float(CControlBar* pBar, CPoint ptScreen)
{
    pBar->m_pDockSite = &m_site;
    Add(pBar);
    pBar->FloatAt(ptScreen);
    Layout();
}

void CFrameBars::Add(CControlBar* pBar)
{
    if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end())
        m_bars.push_back(pBar);
    pBar->m_pDockSite = &m_site;
}

void CFrameBars::Remove(CControlBar* pBar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pBar), m_bars.end());
}

void CFrameBars::TrackDrag(CControlBar* pBar, CPoint ptScreen)
{
    CDockTracker tracker(pBar);
    tracker.Track(ptScreen);
}

CControlBar* CFrameBars::Find(UINT nID) const
{
    for (CControlBar* pBar : m_bars)
        if (pBar->m_hWnd != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    return nullptr;
}

void CFrameBars::Show(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // A floating bar's window shows and hides with it.
    if (CMiniFrameWnd* pMini = pBar->GetFloatingFrame())
        pMini->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (bDelay)
        m_site.GetSiteWnd().PostMessage(WM_KV_RECALCPARENT);
    else
        Layout();
}

void CFrameBars::Layout()
{
    CWnd& frame = m_site.GetSiteWnd();
    if (frame.m_hWnd == nullptr || m_bInLayout)
        return;
    m_bInLayout = true;
    CRect rc;
    frame.GetClientRect(&rc);
    HDWP hdwp = ::BeginDeferWindowPos(static_cast<int>(m_bars.size()) + 1);
    // The outer band (status bars) takes the outermost strips, then the docked bars their edges in order.
    for (CControlBar* pBar : m_bars)
        if (pBar->GetLayoutBand() == CControlBar::Band::Outer && !pBar->IsFloating())
            pBar->LayoutIn(rc, hdwp);
    for (const CBarSide& side : kBarSides)
        for (CControlBar* pBar : m_bars)
            if (pBar->GetLayoutBand() == CControlBar::Band::Docked && !pBar->IsFloating() &&
                (pBar->GetBarStyle() & CBRS_ALIGN_ANY) == side.dwAlign)
                pBar->LayoutIn(rc, hdwp);
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    const CRect rcPaneOld = m_rcPane;
    m_rcPane = rc;
    HWND hPane = ::GetDlgItem(frame.m_hWnd, AFX_IDW_PANE_FIRST);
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
    m_bInLayout = false;
}

void CFrameBars::RepaintGrownPart(const CRect& rcOld, const CRect& rcNew) const
{
    HRGN hGrown = ::CreateRectRgnIndirect(&rcNew);
    HRGN hOld = ::CreateRectRgnIndirect(&rcOld);
    if (hGrown != nullptr && hOld != nullptr && ::CombineRgn(hGrown, hGrown, hOld, RGN_DIFF) > NULLREGION)
        ::RedrawWindow(m_site.GetSiteWnd().m_hWnd, nullptr, hGrown, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (hOld != nullptr)
        ::DeleteObject(hOld);
    if (hGrown != nullptr)
        ::DeleteObject(hGrown);
}

void CFrameBars::EraseClient(CDC* pDC) const
{
    CWnd& frame = m_site.GetSiteWnd();
    if (frame.GetDescendantWindow(AFX_IDW_PANE_FIRST) != nullptr)
        return;
    CRect rc;
    frame.GetClientRect(&rc);
    pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
}

void CFrameBars::ShowMessageText(LPCTSTR pszText)
{
    if (CControlBar* pBar = Find(AFX_IDW_STATUS_BAR))
        pBar->ShowMessageText(pszText);
}

void CFrameBars::UpdateCmdUI()
{
    CWnd& frame = m_site.GetSiteWnd();
    if (frame.m_hWnd == nullptr || m_bInIdleUpdate || !frame.IsWindowVisible())
        return;
    // Bars are asked in a copy, since an update handler may add or remove bars;
    // the copy keeps its room, so a running program allocates nothing here.
    m_bInIdleUpdate = true;
    m_idleBars.assign(m_bars.begin(), m_bars.end());
    for (CControlBar* pBar : m_idleBars)
        if (Contains(pBar) && pBar->m_hWnd != nullptr && pBar->IsVisible())
            pBar->OnUpdateCmdUI(&m_site.GetCmdTarget(), TRUE);
    m_bInIdleUpdate = false;
}

void CFrameBars::UpdateBarCommand(CCmdUI* pCmdUI) const
{
    CControlBar* pBar = Find(pCmdUI->m_nID);
    if (pBar == nullptr)
    {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameBars::ToggleBar(UINT nID)
{
    CControlBar* pBar = Find(nID);
    if (pBar != nullptr)
        Show(pBar, !pBar->IsVisible(), FALSE);
}
