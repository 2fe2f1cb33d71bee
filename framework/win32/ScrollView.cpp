/*
 * Keeps a scroll position within the content's range and turns bar messages, keys and wheel travel
 * into moves of it. Bar messages and keys get their target from TargetFor, the wheel computes its
 * own, and the moves end in ScrollAxisTo, which updates m_pos, shifts the pixels and sets the bar.
 * Bar messages move this view alone; keys and wheel go through ScrollWithSharingPanes.
 * SetScrollSizes has to come first, since scrolling is off while m_nMapMode is 0. New sizes and
 * window size changes run UpdateBars, which fits bars and position to the client area.
 */
#include "framework/win32/ScrollView.h"

#include <algorithm>

#include "framework/core/ScrollLayout.h"
#include "framework/win32/DC.h"
#include "framework/win32/PaneSite.h"

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise be private to this source file.
const SIZE sizeDefault = {0, 0};

// The runtime class is what ScrollWithSharingPanes tests before it casts a pane.
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(WM_MOUSEHWHEEL, OnMouseHWheel)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// This overload returns a reference so that ScrollAxisTo can assign to one axis of m_pos; the
// const ones below return values.
LONG& Along(POINT& p, int nBar)
{
    return nBar == SB_HORZ ? p.x : p.y;
}

int Along(const POINT& p, int nBar)
{
    return nBar == SB_HORZ ? p.x : p.y;
}

int Along(const SIZE& s, int nBar)
{
    return nBar == SB_HORZ ? s.cx : s.cy;
}

// Lines a wheel notch scrolls when the system does not say, and the most it may ask for.
constexpr UINT kDefaultWheelLines = 3;
constexpr UINT kMaxWheelLines = 1000;

ScrollAxis AxisOf(int nBar)
{
    return nBar == SB_HORZ ? ScrollAxis::Horz : ScrollAxis::Vert;
}

ScrollPair<int> PairOf(const SIZE& s)
{
    return {static_cast<int>(s.cx), static_cast<int>(s.cy)};
}

CSize SizeOf(ScrollPair<int> p)
{
    return CSize(p.x, p.y);
}

// A bar's SB_ code is taken as the layout's scroll code as it stands.
constexpr bool SameCode(ScrollCode code, int nSBCode)
{
    return static_cast<int>(code) == nSBCode;
}
static_assert(CWheelTravel::kNotch == WHEEL_DELTA);
// TargetFor casts SB_ codes to ScrollCode without a table, so a differing value must stop the
// build here.
static_assert(SameCode(ScrollCode::LineBack, SB_LINEUP) && SameCode(ScrollCode::LineForward, SB_LINEDOWN) &&
              SameCode(ScrollCode::PageBack, SB_PAGEUP) && SameCode(ScrollCode::PageForward, SB_PAGEDOWN) &&
              SameCode(ScrollCode::ThumbPosition, SB_THUMBPOSITION) && SameCode(ScrollCode::ThumbTrack, SB_THUMBTRACK) &&
              SameCode(ScrollCode::ToStart, SB_TOP) && SameCode(ScrollCode::ToEnd, SB_BOTTOM) &&
              SameCode(ScrollCode::EndScroll, SB_ENDSCROLL));

}  // namespace

// The members receive the layout's results rather than the arguments, so defaults are already
// resolved when the wheel code reads the steps. Without a window only the sizes are kept, and the
// bars wait for a later UpdateBars.
void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    CScrollLayout layout;
    layout.SetSizes(PairOf(sizeTotal), PairOf(sizePage), PairOf(sizeLine));
    m_totalDev = SizeOf(layout.Extent());
    m_pageDev = SizeOf(layout.PageStep());
    m_lineDev = SizeOf(layout.LineStep());
    if (m_hWnd != nullptr)
        UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const
{
    return m_pos;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    ScrollAxisTo(SB_HORZ, pt.x);
    ScrollAxisTo(SB_VERT, pt.y);
}

// At position (0, 300) the origin becomes (0, -300), so logical y 300 lands on the window's top
// row. Printed output does not depend on how far the window is scrolled, hence the zero origin
// there.
void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(MM_TEXT);
    if (pDC->IsPrinting())
        pDC->SetViewportOrg(0, 0);
    else
        pDC->SetViewportOrg(-m_pos.x, -m_pos.y);
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::UpdateBars()
{
    // Showing or hiding a bar changes the client area and sends WM_SIZE, which leads back here
    // through OnSize; the flag ends that recursion.
    if (m_hWnd == nullptr || m_nMapMode == 0 || m_bInUpdateBars)
        return;
    m_bInUpdateBars = true;

    const HWND hShared[2] = {GetScrollBarCtrl(SB_HORZ), GetScrollBarCtrl(SB_VERT)};
    const int cxV = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cyH = ::GetSystemMetrics(SM_CYHSCROLL);

    // The splitter's bars stand in for the view's own.
    if (hShared[SB_HORZ] != nullptr && (GetStyle() & WS_HSCROLL))
        ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
    if (hShared[SB_VERT] != nullptr && (GetStyle() & WS_VSCROLL))
        ::ShowScrollBar(m_hWnd, SB_VERT, FALSE);
    // The style and the client area are read after the view's own bars were hidden, since hiding
    // them changes both.
    const DWORD style = GetStyle();

    CRect rc;
    GetClientRect(&rc);
    CScrollLayout layout = Layout();
    // The pairs run by bar, horizontal first: a horizontal bar's thickness is its height, a
    // vertical one's its width.
    layout.Fit(PairOf(rc.Size()), {(style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0}, {cyH, cxV},
                    {hShared[SB_HORZ] != nullptr, hShared[SB_VERT] != nullptr});
    const ScrollPair<int> clamped = layout.Clamp({m_pos.x, m_pos.y});
    const CPoint pos(clamped.x, clamped.y);
    // A larger window or smaller extent can leave the old position past the end, so the content
    // moves back before the bars are written.
    if (pos != m_pos)
    {
        const CPoint old = m_pos;
        m_pos = pos;
        ScrollContent(pos.x - old.x, pos.y - old.y);
    }
    SetBarInfo(SB_VERT, layout.Bar(ScrollAxis::Vert, m_pos.y));
    SetBarInfo(SB_HORZ, layout.Bar(ScrollAxis::Horz, m_pos.x));

    m_bInUpdateBars = false;
}

void CScrollView::SetBarInfo(int nBar, const ScrollBarState& bar)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    si.nMin = 0;
    si.nMax = bar.max;
    si.nPage = static_cast<UINT>(bar.page);
    si.nPos = bar.pos;
    if (HWND hBar = GetScrollBarCtrl(nBar))
    {
        // A shared bar stays in its place and is only disabled when nothing scrolls.
        si.fMask |= SIF_DISABLENOSCROLL;
        ::SetScrollInfo(hBar, SB_CTL, &si, TRUE);
    }
    else
    {
        ::SetScrollInfo(m_hWnd, nBar, &si, TRUE);
    }
}

CScrollLayout CScrollView::Layout() const
{
    CScrollLayout layout;
    layout.SetSizes(PairOf(m_totalDev), PairOf(m_pageDev), PairOf(m_lineDev));
    return layout;
}

int CScrollView::MaxPos(int nBar) const
{
    CRect rc;
    GetClientRect(&rc);
    return Layout().Furthest(AxisOf(nBar), Along(rc.Size(), nBar));
}

// The result may lie outside the range as far as callers care, because ScrollAxisTo clamps what it
// is given.
int CScrollView::TargetFor(int nBar, UINT nSBCode, int nPos, int nTimes) const
{
    return Layout().Destination(AxisOf(nBar), static_cast<ScrollCode>(nSBCode), Along(m_pos, nBar), nPos, nTimes);
}

BOOL CScrollView::ScrollAxisTo(int nBar, int nPos)
{
    if (m_nMapMode == 0 || m_hWnd == nullptr)
        return FALSE;
    // With position 100, a request for 250 and a furthest position of 220, the target is 220 and
    // delta 120. A delta of 0 leaves pixels and bar untouched.
    const int target = std::clamp(nPos, 0, MaxPos(nBar));
    const int delta = target - Along(m_pos, nBar);
    if (delta == 0)
        return FALSE;
    // The position changes before the content moves, so a repaint of the uncovered strip already
    // uses the new origin.
    Along(m_pos, nBar) = target;
    if (nBar == SB_HORZ)
        ScrollContent(delta, 0);
    else
        ScrollContent(0, delta);
    if (HWND hBar = GetScrollBarCtrl(nBar))
        ::SetScrollPos(hBar, SB_CTL, target, TRUE);
    else
        ::SetScrollPos(m_hWnd, nBar, target, TRUE);
    return TRUE;
}

// Outside a splitter, or without a shared bar, this moves just this view. Otherwise the panes get
// the same nPos and each clamps it to its own range, so a shorter pane stops earlier.
void CScrollView::ScrollWithSharingPanes(int nBar, int nPos)
{
    CPaneSite* pSite = GetParentPaneSite(this, TRUE);
    int row = 0;
    int col = 0;
    if (pSite != nullptr && GetScrollBarCtrl(nBar) != nullptr && pSite->IsChildPane(this, &row, &col))
    {
        // Panes of a row share the vertical bar, panes of a column the horizontal one.
        const int count = nBar == SB_VERT ? pSite->GetColumnCount() : pSite->GetRowCount();
        for (int i = 0; i < count; ++i)
        {
            CWnd* pPane = nBar == SB_VERT ? pSite->GetPane(row, i) : pSite->GetPane(i, col);
            // A splitter may also hold panes of other classes, for which the cast would be
            // invalid.
            if (pPane != nullptr && pPane != this && pPane->IsKindOf(RUNTIME_CLASS(CScrollView)))
                static_cast<CScrollView*>(pPane)->ScrollAxisTo(nBar, nPos);
        }
    }
    // This view last, so the shared bar shows its position.
    ScrollAxisTo(nBar, nPos);
}

// The arguments are changes of position, so the pixels move the opposite way. A hidden window
// skips the shift, as m_pos already holds the result.
void CScrollView::ScrollContent(int dx, int dy)
{
    if (::IsWindowVisible(m_hWnd))
        ::ScrollWindowEx(m_hWnd, -dx, -dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
}

// SB_ENDSCROLL only reports that the user let go of the bar, so it moves nothing.
BOOL CScrollView::OnScroll(int nBar, UINT nSBCode, UINT nPos)
{
    if (m_nMapMode == 0 || nSBCode == SB_ENDSCROLL)
        return FALSE;
    return ScrollAxisTo(nBar, TargetFor(nBar, nSBCode, static_cast<int>(nPos), 1));
}

void CScrollView::OnBarScroll(int nBar, UINT nSBCode, UINT nPos, HWND hScrollBar)
{
    // The message carries 16 bits of position; beyond that the bar's own track position counts.
    if ((nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION) && Along(m_totalDev, nBar) > 0xFFFF)
    {
        // A thumb at 70000 would arrive as 4464 in 16 bits. When the query fails, nPos stays as
        // the message gave it.
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_TRACKPOS;
        if (hScrollBar != nullptr ? ::GetScrollInfo(hScrollBar, SB_CTL, &si) : ::GetScrollInfo(m_hWnd, nBar, &si))
            nPos = static_cast<UINT>(si.nTrackPos);
    }
    OnScroll(nBar, nSBCode, nPos);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, HWND hScrollBar)
{
    OnBarScroll(SB_HORZ, nSBCode, nPos, hScrollBar);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, HWND hScrollBar)
{
    OnBarScroll(SB_VERT, nSBCode, nPos, hScrollBar);
}

void CScrollView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Arrows step a line; Page Up and Down a page, Home and End to the top and
    // the bottom; with Ctrl these three go left and right instead.
    const bool bCtrl = ::GetKeyState(VK_CONTROL) < 0;
    const int nPageBar = bCtrl ? SB_HORZ : SB_VERT;
    int nBar = SB_VERT;
    UINT nCode = SB_ENDSCROLL;
    switch (nChar)
    {
    case VK_UP:
        nCode = SB_LINEUP;
        break;
    case VK_DOWN:
        nCode = SB_LINEDOWN;
        break;
    case VK_LEFT:
        // The left and right codes have the same values as the up and down ones, so one set serves
        // both bars.
        nBar = SB_HORZ, nCode = SB_LINEUP;
        break;
    case VK_RIGHT:
        nBar = SB_HORZ, nCode = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        nBar = nPageBar, nCode = SB_PAGEUP;
        break;
    case VK_NEXT:
        nBar = nPageBar, nCode = SB_PAGEDOWN;
        break;
    case VK_HOME:
        nBar = nPageBar, nCode = SB_TOP;
        break;
    case VK_END:
        nBar = nPageBar, nCode = SB_BOTTOM;
        break;
    default:
        // Keys not handled here go on to default processing, with lParam put together again from
        // its two halves.
        DefWindowProc(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    // A held key can report several repeats in one message, which become one longer move; a count
    // of 0 is taken as 1.
    if (m_nMapMode != 0)
        ScrollWithSharingPanes(nBar, TargetFor(nBar, nCode, 0, static_cast<int>(std::max(1u, nRepCnt))));
}

BOOL CScrollView::ScrollByWheel(int nBar, int zDelta, UINT nSetting, bool bForwardIsBack)
{
    if (m_nMapMode == 0)
        return FALSE;
    // The default stays in place if the system call fails. A setting of 0 means the wheel does not
    // scroll.
    UINT nLines = kDefaultWheelLines;
    ::SystemParametersInfoW(nSetting, 0, &nLines, 0);
    if (nLines == 0)
        return FALSE;
    // WHEEL_PAGESCROLL is the largest UINT, so it has to be recognised before the cap would turn
    // it into 1000 lines.
    const bool bPages = nLines == WHEEL_PAGESCROLL;
    const int perNotch = bPages ? 1 : static_cast<int>(std::min(nLines, kMaxWheelLines));

    // Part notches add up.
    const int steps = (nBar == SB_VERT ? m_wheel : m_hWheel).Take(zDelta, perNotch);
    // Too little travel for a step still answers TRUE, because it has been taken into account.
    if (steps == 0)
        return TRUE;
    const int step = Along(bPages ? m_pageDev : m_lineDev, nBar);
    const int cur = Along(m_pos, nBar);
    // Three steps of 20 pixels from position 200 lead to 140 when forward means back, and to 260
    // otherwise.
    ScrollWithSharingPanes(nBar, bForwardIsBack ? cur - steps * step : cur + steps * step);
    return TRUE;
}

BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    // Shift turns the wheel sideways, and so does an extent that only scrolls sideways.
    const bool bHorz = (nFlags & MK_SHIFT) != 0 || (MaxPos(SB_VERT) == 0 && MaxPos(SB_HORZ) > 0);
    return ScrollByWheel(bHorz ? SB_HORZ : SB_VERT, zDelta, SPI_GETWHEELSCROLLLINES, true);
}

// The cast to short keeps the sign of the travel: a tilt of -120 arrives as 65416 in the high
// word.
LRESULT CScrollView::OnMouseHWheel(WPARAM wParam, LPARAM)
{
    // Tilting right (positive travel) scrolls right.
    ScrollByWheel(SB_HORZ, static_cast<short>(HIWORD(wParam)), SPI_GETWHEELSCROLLCHARS, false);
    return 0;
}

void CScrollView::OnSize(UINT nType, int, int)
{
    // A minimized window has no useful client area, so bars and position are left for the next
    // real size.
    if (nType != SIZE_MINIMIZED)
        UpdateBars();
}
