/*
 * Runs a window split into rows and columns of panes and carries out the drags of its split bars.
 * m_layout keeps counts and first sizes; Layout() adds the client size and system measures of the
 * moment to a copy, from which placing, hit testing and painting work. Mouse and key messages go
 * to m_drag; when it reports an ending, EndTracking takes the tracker out, gives the focus back
 * and, if accepted, lets Drop split, delete or move. Those changes finish in RecalcLayout, which
 * cancels a drag still under way before it places the children.
 */
#include "framework/win32/SplitterWnd.h"

#include "framework/win32/ActiveView.h"
#include "framework/win32/DC.h"
#include "framework/win32/FrameSite.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/SplitterMoves.h"
#include "framework/win32/SplitterPainter.h"
#include "framework/win32/SplitterTracker.h"
#include "framework/win32/View.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_CAPTURECHANGED()
ON_WM_CANCELMODE()
ON_WM_SETFOCUS()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
END_MESSAGE_MAP()

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
    {
        // The panes and bars go with the window while the splitter's state still stands.
        ::DestroyWindow(m_hWnd);
    }
}

// Refuses a second call while a window exists. The window starts at 0 by 0, so the panes get their
// real places when a later WM_SIZE reaches RecalcLayout.
BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                          DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || pContext == nullptr || pContext->m_pNewViewClass == nullptr || m_hWnd != nullptr)
        return FALSE;
    // The pairs hold the column value first: nMaxRows 1 and nMaxCols 2 go in as {2, 1}. The scroll
    // bar bits are read from dwStyle here because the window's own style drops them below.
    m_layout.Configure({nMaxCols, nMaxRows}, {static_cast<int>(sizeMin.cx), static_cast<int>(sizeMin.cy)},
                       (dwStyle & SPLS_DYNAMIC_SPLIT) != 0, {(dwStyle & WS_HSCROLL) != 0, (dwStyle & WS_VSCROLL) != 0});

    // The splitter makes its own bar controls; the window itself has no scroll bars.
    const DWORD style = (dwStyle & ~(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD | WS_CLIPCHILDREN;
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    if (!CreateEx(0, cls, nullptr, style, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // The parts need the window, so they are attached after CreateEx and before the first bar or
    // pane is made.
    m_panes.Attach(this, *pContext);
    m_bars.Attach(m_hWnd);
    m_drag.Attach(m_hWnd);

    for (SplitAxis axis : kSplitAxes)
    {
        m_layout.SetCount(axis, 1);
        if (m_layout.HasLineBars(axis))
            m_bars.Add(axis);
    }
    if (m_panes.CreateFirst(Layout()) == nullptr)
    {
        DestroyWindow();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

// Works on a copy, so m_layout never holds a client size that could go stale. Call it again after
// changing m_layout; a copy taken earlier keeps the old counts and sizes.
CSplitterLayout CSplitterWnd::Layout() const
{
    CSplitterLayout layout = m_layout;
    CRect rc;
    if (m_hWnd != nullptr)
        GetClientRect(&rc);
    layout.SetFrame({rc.Width(), rc.Height()}, ::GetSystemMetrics(SM_CXEDGE),
                    {::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL)});
    return layout;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // Callers say row, then column, while a cell is {column, row}: GetPane(1, 0) looks up {0, 1}.
    return m_panes.At({col, row});
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    return CSplitterPanes::IdOf({col, row});
}

BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const
{
    AxisPair<int> cell;
    if (!m_panes.Find(pWnd, &cell))
        return FALSE;
    if (pRow != nullptr)
        *pRow = cell.y;
    if (pCol != nullptr)
        *pCol = cell.x;
    return TRUE;
}

// A vertical bar is shared along a row and a horizontal one along a column, so the pane's cell is
// indexed by the bar's axis. Pane (1, 0) gets the vertical bar of row 1 and the horizontal bar of
// column 0.
HWND CSplitterWnd::GetScrollBarFor(const CWnd* pPane, int nBar) const
{
    AxisPair<int> cell;
    if ((nBar != SB_VERT && nBar != SB_HORZ) || !m_panes.Find(pPane, &cell))
        return nullptr;
    const SplitAxis axis = nBar == SB_VERT ? SplitAxis::Rows : SplitAxis::Columns;
    return m_bars.At(axis, cell[axis]);
}

BOOL CSplitterWnd::DoKeyboardSplit()
{
    if (m_hWnd == nullptr || m_drag.IsActive())
        return FALSE;
    // Each axis either makes its second line or moves the bar that is there.
    const CSplitterLayout::Hit hit = m_layout.KeyboardSplit();
    if (!hit.Any())
        return FALSE;
    m_drag.Start(Layout(), hit, true, CPoint());
    return TRUE;
}

// A drag is cancelled first, because its tracker works from the layout of the moment it began.
// When Drop leads here the tracker has already left m_drag, so the drop itself is not disturbed.
void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    EndTracking(false);
    const CSplitterLayout layout = Layout();
    const int rows = GetRowCount();
    const int cols = GetColumnCount();
    // Room for the panes, one vertical bar per row and one horizontal bar per column: 2 x 2 gives
    // 4 + 2 + 2 = 8 moves.
    CSplitterMoves moves(rows * cols + rows + cols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            moves.Place(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)), layout.Pane(row, col));
    for (SplitAxis axis : kSplitAxes)
    {
        for (int i = 0; i < m_layout.Count(axis); ++i)
            moves.Place(m_bars.At(axis, i), layout.ScrollBar(axis, i));
    }
    moves.End();
    // The edges and bars between the children; the children repaint only what they uncovered.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    cyCur = Layout().PaneSpan(SplitAxis::Rows, row).size;
    cyMin = m_layout.MinSize(SplitAxis::Rows);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = Layout().PaneSpan(SplitAxis::Columns, col).size;
    cxMin = m_layout.MinSize(SplitAxis::Columns);
}

void CSplitterWnd::OnPanePaint(const CWnd* pPane)
{
    if (pPane != nullptr)
        m_drag.InvertOverPane(pPane->m_hWnd);
}

BOOL CSplitterWnd::SplitRow(int cyBefore)
{
    return Split(SplitAxis::Rows, cyBefore);
}

BOOL CSplitterWnd::SplitColumn(int cxBefore)
{
    return Split(SplitAxis::Columns, cxBefore);
}

void CSplitterWnd::DeleteRow(int rowDelete)
{
    Delete(SplitAxis::Rows, rowDelete);
}

void CSplitterWnd::DeleteColumn(int colDelete)
{
    Delete(SplitAxis::Columns, colDelete);
}

// The layout changes first, since the new panes are created from the layout that already has the
// second line. Nothing is changed when CanSplit refuses.
BOOL CSplitterWnd::Split(SplitAxis axis, int firstSize)
{
    if (m_hWnd == nullptr || !Layout().CanSplit(axis, firstSize))
        return FALSE;
    m_layout.Split(axis, firstSize);
    if (m_layout.HasLineBars(axis))
        m_bars.Add(axis);

    // The second line gets a new pane across from each pane of the first.
    const std::vector<CWnd*> created = m_panes.CreateLine(axis, 1, Layout());
    // Without new panes the bar and the count are taken back, so the axis has one line again.
    if (created.empty())
    {
        m_bars.Remove(axis, 1);
        m_layout.SetCount(axis, 1);
        RecalcLayout();
        return FALSE;
    }
    RecalcLayout();
    for (int i = 0; i < static_cast<int>(created.size()); ++i)
        CSplitterPanes::Start(created[i], m_panes.At(axis, 0, i));
    return TRUE;
}

// An axis with one line is left alone, so the last pane cannot be deleted this way.
void CSplitterWnd::Delete(SplitAxis axis, int index)
{
    if (m_hWnd == nullptr || m_layout.Count(axis) <= 1 || index < 0 || index >= m_layout.Count(axis))
        return;
    // Leaving comes before destroying, while the panes of the line still exist.
    m_panes.LeaveLine(axis, index);
    m_panes.DestroyLine(axis, index);
    m_bars.Remove(axis, index);
    m_layout.SetCount(axis, 1);
    // The line that stays becomes the first.
    m_panes.MoveSecondToFirst(axis);
    RecalcLayout();
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    m_panes.PassActivation(bPrev != FALSE);
}

BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    return GetRowCount() * GetColumnCount() > 1;
}

void CSplitterWnd::EndTracking(bool bAccept)
{
    // Finish hands over the tracker, so a nested call, for instance from RecalcLayout during the
    // drop, finds none and returns at once.
    const std::unique_ptr<CSplitterTracker> pTracker = m_drag.Finish();
    if (pTracker == nullptr)
        return;
    // The focus goes back to the active pane, or where it was.
    CFrameSite* pFrame = GetParentFrame();
    CView* pActive = pFrame != nullptr ? pFrame->GetViews().GetActive() : nullptr;
    const HWND hFocusBefore = pTracker->FocusBefore();
    if (pActive != nullptr && m_panes.Find(pActive, nullptr))
        pActive->SetFocus();
    else if (hFocusBefore != nullptr && ::IsWindow(hFocusBefore))
        ::SetFocus(hFocusBefore);
    // The drop comes last because it may destroy panes, pActive among them; do not use that
    // pointer after it.
    if (bAccept)
        Drop(*pTracker);
}

// A new split, a moved bar, or a row or column that became too small taken away.
void CSplitterWnd::Drop(const CSplitterTracker& tracker)
{
    using Drop = CSplitterLayout::Drop;
    // One drag can move both axes, and Layout() is asked again for each, since the first drop may
    // have changed the panes. From a single pane, two accepted splits make 2 panes and then 4.
    for (SplitAxis axis : kSplitAxes)
    {
        if (!tracker.Moves(axis))
            continue;
        const bool bRows = axis == SplitAxis::Rows;
        const auto result = Layout().DropAt(axis, tracker.Position(axis), tracker.MakesNewLine(axis));
        switch (result.drop)
        {
        case Drop::None:
            break;
        case Drop::Split:
            // Goes through the virtual SplitRow and SplitColumn, not Split, so that an override in
            // a derived class also sees the user's drags.
            bRows ? SplitRow(result.firstSize) : SplitColumn(result.firstSize);
            break;
        case Drop::RemoveFirst:
        case Drop::RemoveSecond:
            bRows ? DeleteRow(result.drop == Drop::RemoveFirst ? 0 : 1)
                  : DeleteColumn(result.drop == Drop::RemoveFirst ? 0 : 1);
            break;
        case Drop::Move:
            m_layout.SetFirstSize(axis, result.firstSize);
            RecalcLayout();
            break;
        }
    }
}

// EndTracking would set the focus and could start a drop, which a window being destroyed has no
// use for.
void CSplitterWnd::PostDestroy()
{
    m_drag.Abandon();
    CWnd::PostDestroy();
}

void CSplitterWnd::OnSize(UINT nType, int, int)
{
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// Claims the erase as done; OnPaint draws the surface, and erasing it beforehand would flicker.
BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CSplitterWnd::OnPaint()
{
    // The tracker is lifted off the splitter's own surface while it repaints.
    const bool bLift = m_drag.TrackersShown();
    if (bLift)
        m_drag.InvertOnSplitter();
    {
        // The inner block ends the paint context before the trackers are inverted again. Inverting
        // twice restores the pixels, so both calls must depend on the same bLift.
        CPaintDC dc(this);
        CSplitterPainter(dc.GetSafeHdc(), Layout()).Paint();
    }
    if (bLift)
        m_drag.InvertOnSplitter();
}

BOOL CSplitterWnd::OnSetCursor(HWND hWnd, UINT nHitTest, UINT message)
{
    if (hWnd == m_hWnd && nHitTest == HTCLIENT && m_drag.SetCursorFor(Layout()))
        return TRUE;
    return static_cast<BOOL>(
        DefWindowProc(WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(nHitTest, message)));
}

// During a drag, such as one started from the keyboard, a press may finish it and accept the drop;
// it never starts a second one.
void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    if (m_drag.IsActive())
    {
        if (m_drag.Press(point) != CSplitterDrag::Ending::None)
            EndTracking(true);
        return;
    }
    const CSplitterLayout layout = Layout();
    m_drag.Start(layout, layout.HitTest(point.x, point.y), false, point);
}

// The second of two quick presses counts as a plain press, so a drag can start or end with it.
void CSplitterWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    m_drag.MouseMoved(point);
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint point)
{
    if (m_drag.Release(point) != CSplitterDrag::Ending::None)
        EndTracking(true);
}

void CSplitterWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_drag.IsActive())
        EndTracking(false);
    else
        DefWindowProc(WM_RBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

// The splitter holds the focus during a drag, so its keys arrive here. Any ending other than
// Accept cancels without a drop. Outside a drag the message is rebuilt with the repeat count in
// the low word and the flags in the high word.
void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_drag.IsActive())
        DefWindowProc(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
    else if (const CSplitterDrag::Ending ending = m_drag.Key(nChar); ending != CSplitterDrag::Ending::None)
        EndTracking(ending == CSplitterDrag::Ending::Accept);
}

// Losing the capture to another window cancels the drag, as the release of the button might then
// never be reported here.
void CSplitterWnd::OnCaptureChanged(HWND hWndNew)
{
    if (m_drag.IsActive() && hWndNew != m_hWnd)
        EndTracking(false);
}

void CSplitterWnd::OnCancelMode()
{
    EndTracking(false);
    Default();
}

void CSplitterWnd::OnSetFocus(HWND)
{
    // Out of a drag the focus belongs to a pane: the active one, else the first.
    if (m_drag.IsActive())
        return;
    CFrameSite* pFrame = GetParentFrame();
    CWnd* pPane = pFrame != nullptr ? pFrame->GetViews().GetActive() : nullptr;
    if (!m_panes.Find(pPane, nullptr))
        pPane = GetPane(0, 0);
    if (pPane != nullptr)
        pPane->SetFocus();
}

void CSplitterWnd::OnHScroll(UINT nSBCode, UINT nPos, HWND hScrollBar)
{
    ForwardScroll(SplitAxis::Columns, WM_HSCROLL, nSBCode, nPos, hScrollBar);
}

void CSplitterWnd::OnVScroll(UINT nSBCode, UINT nPos, HWND hScrollBar)
{
    ForwardScroll(SplitAxis::Rows, WM_VSCROLL, nSBCode, nPos, hScrollBar);
}

// The bars are children of the splitter, so their messages arrive here and not at the panes. A bar
// unknown on this axis is ignored. The bar of column 1 in a 2 x 2 splitter reaches panes (0, 1)
// and (1, 1).
void CSplitterWnd::ForwardScroll(SplitAxis axis, UINT message, UINT nSBCode, UINT nPos, HWND hScrollBar) const
{
    const int index = m_bars.IndexOf(axis, hScrollBar);
    if (index >= 0)
        m_panes.SendToLine(axis, index, message, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
}
