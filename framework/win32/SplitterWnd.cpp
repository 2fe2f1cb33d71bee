#include "framework/win32/SplitterWnd.h"

#include <algorithm>

#include "framework/win32/DC.h"
#include "framework/win32/FrameSite.h"
#include "framework/core/FrameworkIds.h"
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

namespace {

constexpr int kKeyStep = 8;  // tracker movement per arrow key, pixels

CRect ToRect(const SplitterRect& rc)
{
    return CRect(rc.left, rc.top, rc.right, rc.bottom);
}

}  // namespace

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
    {
        // The panes and bars go with the window while the splitter's state still stands.
        ::DestroyWindow(m_hWnd);
    }
}

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                          DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || pContext == nullptr || pContext->m_pNewViewClass == nullptr || m_hWnd != nullptr)
        return FALSE;
    m_layout.Configure({nMaxCols, nMaxRows}, {static_cast<int>(sizeMin.cx), static_cast<int>(sizeMin.cy)},
                       (dwStyle & SPLS_DYNAMIC_SPLIT) != 0, {(dwStyle & WS_HSCROLL) != 0, (dwStyle & WS_VSCROLL) != 0});
    m_pViewClass = pContext->m_pNewViewClass;
    m_context = *pContext;

    // The splitter makes its own bar controls; the window itself has no scroll bars.
    const DWORD style = (dwStyle & ~(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD | WS_CLIPCHILDREN;
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    if (!CreateEx(0, cls, nullptr, style, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;

    for (SplitAxis axis : kSplitAxes)
    {
        m_layout.SetCount(axis, 1);
        if (m_layout.HasLineBars(axis))
            m_lineBars[axis].push_back(CreateBar(axis, 0));
    }
    if (CreatePane({0, 0}, &m_context) == nullptr)
    {
        DestroyWindow();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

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

BOOL CSplitterWnd::DoKeyboardSplit()
{
    if (m_hWnd == nullptr || m_pTracker != nullptr)
        return FALSE;
    // Each axis either makes its second line or moves the bar that is there.
    CSplitterLayout::Hit hit;
    for (SplitAxis axis : kSplitAxes)
    {
        hit.newLine[axis] = m_layout.Count(axis) < m_layout.MaxCount(axis) && m_layout.IsDynamic();
        hit.track[axis] = hit.newLine[axis] || m_layout.Count(axis) > 1;
    }
    if (!hit.Any())
        return FALSE;
    StartTracking(hit, true, CPoint());
    return TRUE;
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    EndTracking(false);
    const CSplitterLayout layout = Layout();
    const int rows = GetRowCount();
    const int cols = GetColumnCount();
    HDWP hdwp = ::BeginDeferWindowPos(rows * cols + rows + cols);
    auto place = [&hdwp](HWND hWnd, const SplitterRect& rc) {
        if (hWnd == nullptr)
            return;
        const int cx = std::max(0, rc.right - rc.left);
        const int cy = std::max(0, rc.bottom - rc.top);
        if (hdwp != nullptr)
            hdwp = ::DeferWindowPos(hdwp, hWnd, nullptr, rc.left, rc.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        else
            ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            place(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)), layout.Pane(row, col));
    for (SplitAxis axis : kSplitAxes)
    {
        const std::vector<HWND>& bars = m_lineBars[axis];
        for (int i = 0; i < m_layout.Count(axis) && i < static_cast<int>(bars.size()); ++i)
            place(bars[i], layout.ScrollBar(axis, i));
    }
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    // The edges and bars between the children; the children repaint only what they uncovered.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    GetLineInfo(SplitAxis::Rows, row, cyCur, cyMin);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    GetLineInfo(SplitAxis::Columns, col, cxCur, cxMin);
}

void CSplitterWnd::GetLineInfo(SplitAxis axis, int index, int& nCur, int& nMin) const
{
    nCur = Layout().PaneSpan(axis, index).size;
    nMin = m_layout.MinSize(axis);
}

BOOL CSplitterWnd::IsTracking() const
{
    return m_pTracker != nullptr;
}

void CSplitterWnd::OnPanePaint(const CWnd* pPane)
{
    if (m_pTracker == nullptr || !m_pTracker->IsShown() || pPane == nullptr || pPane->m_hWnd == nullptr)
        return;
    CRect rc;
    pPane->GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_pTracker->Invert(&rc, false);
}

void CSplitterWnd::StartTracking(const CSplitterLayout::Hit& hit, bool bKeyboard, CPoint pt)
{
    if (m_pTracker != nullptr || !hit.Any())
        return;
    m_pTracker = std::make_unique<CSplitterTracker>(m_hWnd, Layout(), hit.track, hit.newLine, bKeyboard, pt);
    ::SetCapture(m_hWnd);
    ::SetFocus(m_hWnd);
    ::SetCursor(CSplitterTracker::CursorFor(hit.track));
    // Whatever waits to be painted is painted before the tracker goes on top.
    ::UpdateWindow(m_hWnd);
    if (m_pTracker != nullptr)
        m_pTracker->Show(true);
}

void CSplitterWnd::EndTracking(bool bAccept)
{
    if (m_pTracker == nullptr)
        return;
    const std::unique_ptr<CSplitterTracker> pTracker = std::move(m_pTracker);
    pTracker->Show(false);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The focus goes back to the active pane, or where it was.
    CFrameSite* pFrame = GetParentFrame();
    CView* pActive = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    const HWND hFocusBefore = pTracker->FocusBefore();
    if (pActive != nullptr && IsChildPane(pActive, nullptr, nullptr))
        pActive->SetFocus();
    else if (hFocusBefore != nullptr && ::IsWindow(hFocusBefore))
        ::SetFocus(hFocusBefore);
    if (bAccept)
        Drop(*pTracker);
}

// A new split, a moved bar, or a row or column that became too small taken away.
void CSplitterWnd::Drop(const CSplitterTracker& tracker)
{
    for (SplitAxis axis : kSplitAxes)
    {
        if (!tracker.Moves(axis))
            continue;
        const bool bRows = axis == SplitAxis::Rows;
        const auto result = Layout().DropAt(axis, tracker.Position(axis), tracker.MakesNewLine(axis));
        switch (result.drop)
        {
        case CSplitterLayout::Drop::None:
            break;
        case CSplitterLayout::Drop::Split:
            if (bRows)
                SplitRow(result.firstSize);
            else
                SplitColumn(result.firstSize);
            break;
        case CSplitterLayout::Drop::RemoveFirst:
        case CSplitterLayout::Drop::RemoveSecond:
        {
            const int index = result.drop == CSplitterLayout::Drop::RemoveFirst ? 0 : 1;
            if (bRows)
                DeleteRow(index);
            else
                DeleteColumn(index);
            break;
        }
        case CSplitterLayout::Drop::Move:
            m_layout.SetFirstSize(axis, result.firstSize);
            RecalcLayout();
            break;
        }
    }
}

// Edges, split bars and boxes; the panes and scroll bars paint themselves.
void CSplitterWnd::Paint(HDC hdc) const
{
    const CSplitterLayout layout = Layout();
    const CRect all(0, 0, layout.Client().x, layout.Client().y);
    ::FillRect(hdc, &all, ::GetSysColorBrush(COLOR_3DFACE));
    for (int row = 0; row < GetRowCount(); ++row)
    {
        for (int col = 0; col < GetColumnCount(); ++col)
        {
            CRect cell = ToRect(layout.Cell(row, col));
            ::DrawEdge(hdc, &cell, EDGE_SUNKEN, BF_RECT);
        }
    }
    // A split bar is a raised ridge of face colour between the panes' edges.
    for (SplitAxis axis : kSplitAxes)
    {
        if (layout.Count(axis) < 2)
            continue;
        const bool bRows = axis == SplitAxis::Rows;
        CRect bar = ToRect(layout.SplitBar(axis));
        bar.DeflateRect(bRows ? 0 : 1, bRows ? 1 : 0);
        ::DrawEdge(hdc, &bar, BDR_RAISEDINNER, bRows ? BF_TOP | BF_BOTTOM : BF_LEFT | BF_RIGHT);
    }
    if (GetRowCount() > 1 && GetColumnCount() > 1)
    {
        // Where the bars cross, plain face.
        const CRect cross = ToRect(layout.Crossing());
        ::FillRect(hdc, &cross, ::GetSysColorBrush(COLOR_3DFACE));
    }
    for (SplitAxis axis : kSplitAxes)
    {
        CRect box = ToRect(layout.Box(axis));
        if (!box.IsRectEmpty())
            ::DrawEdge(hdc, &box, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
}

void CSplitterWnd::PostDestroy()
{
    // A drag goes with the window, undrawn: its pixels go too.
    m_pTracker.reset();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CWnd::PostDestroy();
}

void CSplitterWnd::OnSize(UINT nType, int, int)
{
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CSplitterWnd::OnPaint()
{
    // The tracker is lifted off the splitter's own surface while it repaints.
    const bool bLift = m_pTracker != nullptr && m_pTracker->IsShown();
    if (bLift)
        m_pTracker->Invert(nullptr, true);
    {
        CPaintDC dc(this);
        Paint(dc.GetSafeHdc());
    }
    if (bLift && m_pTracker != nullptr)
        m_pTracker->Invert(nullptr, true);
}

BOOL CSplitterWnd::OnSetCursor(HWND hWnd, UINT nHitTest, UINT message)
{
    if (hWnd == m_hWnd && nHitTest == HTCLIENT && m_pTracker == nullptr)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        const CSplitterLayout::Hit hit = Layout().HitTest(cursor.x, cursor.y);
        if (hit.Any())
        {
            ::SetCursor(CSplitterTracker::CursorFor(hit.track));
            return TRUE;
        }
    }
    return static_cast<BOOL>(
        DefWindowProc(WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(nHitTest, message)));
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    if (m_pTracker != nullptr)
    {
        // A drag from the keyboard ends with a click where the mouse is.
        if (m_pTracker->IsKeyboard())
        {
            m_pTracker->MoveTo(point);
            EndTracking(true);
        }
        return;
    }
    StartTracking(Layout().HitTest(point.x, point.y), false, point);
}

void CSplitterWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_pTracker != nullptr)
        m_pTracker->OnMouseMove(point);
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint point)
{
    if (m_pTracker != nullptr && !m_pTracker->IsKeyboard())
    {
        m_pTracker->MoveTo(point);
        EndTracking(true);
    }
}

void CSplitterWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_pTracker != nullptr)
        EndTracking(false);
    else
        DefWindowProc(WM_RBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pTracker == nullptr)
    {
        DefWindowProc(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    switch (nChar)
    {
    case VK_ESCAPE:
        EndTracking(false);
        break;
    case VK_RETURN:
        EndTracking(true);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        m_pTracker->MoveByKey(SplitAxis::Columns, nChar == VK_LEFT ? -kKeyStep : kKeyStep);
        break;
    case VK_UP:
    case VK_DOWN:
        m_pTracker->MoveByKey(SplitAxis::Rows, nChar == VK_UP ? -kKeyStep : kKeyStep);
        break;
    default:
        break;
    }
}

void CSplitterWnd::OnCaptureChanged(HWND hWndNew)
{
    if (m_pTracker != nullptr && hWndNew != m_hWnd)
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
    if (m_pTracker != nullptr)
        return;
    CFrameSite* pFrame = GetParentFrame();
    CWnd* pPane = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    if (!IsChildPane(pPane, nullptr, nullptr))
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
