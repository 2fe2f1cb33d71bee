// CSplitterWnd's panes and their shared scroll bars: finding them, making
// them when a line is split off, taking them away with their line, and
// passing the active pane on.
#include "framework/win32/FrameViews.h"
#include "framework/win32/SplitterWnd.h"

#include <algorithm>

#include "framework/win32/FrameSite.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/ScrollView.h"
#include "framework/win32/View.h"

namespace {

// The (column, row) of the pane at index `along` on an axis and `across` on the other.
AxisPair<int> CellOf(SplitAxis axis, int along, int across)
{
    AxisPair<int> cell;
    cell[axis] = along;
    cell[Across(axis)] = across;
    return cell;
}

// The lines of rows have vertical scroll bars, those of columns horizontal ones.
UINT FirstBarId(SplitAxis axis)
{
    return axis == SplitAxis::Rows ? AFX_IDW_VSCROLL_FIRST : AFX_IDW_HSCROLL_FIRST;
}

}  // namespace

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (m_hWnd == nullptr || row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount())
        return nullptr;
    return CWnd::FromHandle(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    return AFX_IDW_PANE_FIRST + row * 16 + col;
}

BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr || m_hWnd == nullptr || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    const int id = ::GetDlgCtrlID(pWnd->m_hWnd) - AFX_IDW_PANE_FIRST;
    if (id < 0)
        return FALSE;
    const int row = id / 16;
    const int col = id % 16;
    if (row >= GetRowCount() || col >= GetColumnCount())
        return FALSE;
    if (pRow != nullptr)
        *pRow = row;
    if (pCol != nullptr)
        *pCol = col;
    return TRUE;
}

CWnd* CSplitterWnd::PaneAt(SplitAxis axis, int along, int across) const
{
    const AxisPair<int> cell = CellOf(axis, along, across);
    return GetPane(cell.y, cell.x);
}

int CSplitterWnd::IdAt(SplitAxis axis, int along, int across) const
{
    const AxisPair<int> cell = CellOf(axis, along, across);
    return IdFromRowCol(cell.y, cell.x);
}

HWND CSplitterWnd::CreateBar(SplitAxis axis, int index) const
{
    const UINT id = FirstBarId(axis) + index;
    const DWORD kind = axis == SplitAxis::Rows ? SBS_VERT : SBS_HORZ;
    HWND hBar = ::CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | kind, 0, 0, 0, 0, m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), ::GetModuleHandleW(nullptr),
                                  nullptr);
    if (hBar != nullptr)
    {
        // Disabled until a pane gives it an extent.
        SCROLLINFO si = {sizeof(si), SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 1, 0, 0};
        ::SetScrollInfo(hBar, SB_CTL, &si, FALSE);
    }
    return hBar;
}

// A new view of the splitter's class for a pane, made like the first one: the
// runtime class creates the object, the window joins the context's document.
CWnd* CSplitterWnd::CreatePane(AxisPair<int> cell, CCreateContext* pContext)
{
    if (m_pViewClass == nullptr)
        return nullptr;
    auto* pPane = static_cast<CWnd*>(m_pViewClass->CreateObjectOf(RUNTIME_CLASS(CWnd)));
    if (pPane == nullptr)
        return nullptr;
    const SplitterRect pane = Layout().Pane(cell.y, cell.x);
    const CRect rc(pane.left, pane.top, pane.right, pane.bottom);
    if (!pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, this, IdFromRowCol(cell.y, cell.x), pContext))
        return nullptr;  // the view deleted itself with its window
    // The splitter draws the panes' edges; a pane keeps none of its own.
    const LONG_PTR ex = ::GetWindowLongPtrW(pPane->m_hWnd, GWL_EXSTYLE);
    if (ex & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE))
    {
        ::SetWindowLongPtrW(pPane->m_hWnd, GWL_EXSTYLE,
                            ex & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE));
        ::SetWindowPos(pPane->m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return pPane;
}

// What a pane split off from pSource is created with: same class, same document.
CCreateContext CSplitterWnd::ContextFrom(CWnd* pSource) const
{
    CCreateContext context = m_context;
    context.m_pNewViewClass = m_pViewClass;
    if (pSource != nullptr && pSource->IsKindOf(RUNTIME_CLASS(CView)))
    {
        context.m_pCurrentDoc = static_cast<CView*>(pSource)->GetDocument();
        context.m_pLastView = static_cast<CView*>(pSource);
    }
    context.m_pCurrentFrame = GetParentFrame();
    return context;
}

// A new pane starts its life: its initial update, then the place its source shows.
void CSplitterWnd::StartPane(CWnd* pPane, CWnd* pSource)
{
    pPane->SendMessage(WM_KV_INITIALUPDATE);
    if (pSource != nullptr && pSource->IsKindOf(RUNTIME_CLASS(CScrollView)) &&
        pPane->IsKindOf(RUNTIME_CLASS(CScrollView)))
        static_cast<CScrollView*>(pPane)->ScrollToPosition(static_cast<CScrollView*>(pSource)->GetScrollPosition());
}

void CSplitterWnd::LeavePanes(SplitAxis axis, int index)
{
    const int keep = index == 0 ? 1 : 0;
    // The pane that takes the place of pWnd, when pWnd is in the line that goes.
    auto successor = [&](const CWnd* pWnd) -> CWnd* {
        AxisPair<int> cell;
        if (!IsChildPane(pWnd, &cell.y, &cell.x) || cell[axis] != index)
            return nullptr;
        return PaneAt(axis, keep, cell[Across(axis)]);
    };
    CFrameSite* pFrame = GetParentFrame();
    CView* pActive = pFrame != nullptr ? pFrame->GetViews().GetActive() : nullptr;
    if (pActive != nullptr)
    {
        CWnd* pNext = successor(pActive);
        if (pNext != nullptr && pNext->IsKindOf(RUNTIME_CLASS(CView)))
            pFrame->GetViews().SetActive(static_cast<CView*>(pNext));
    }
    if (CWnd* pNext = successor(CWnd::FromHandle(::GetFocus())))
        pNext->SetFocus();
}

void CSplitterWnd::RenumberBars() const
{
    for (SplitAxis axis : kSplitAxes)
    {
        const std::vector<HWND>& bars = m_lineBars[axis];
        for (int i = 0; i < m_layout.Count(axis) && i < static_cast<int>(bars.size()); ++i)
        {
            if (bars[i] != nullptr)
                ::SetWindowLongPtrW(bars[i], GWLP_ID, FirstBarId(axis) + i);
        }
    }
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

BOOL CSplitterWnd::Split(SplitAxis axis, int firstSize)
{
    if (m_hWnd == nullptr || !Layout().CanSplit(axis, firstSize))
        return FALSE;
    m_layout.Split(axis, firstSize);
    std::vector<HWND>& bars = m_lineBars[axis];
    if (m_layout.HasLineBars(axis))
        bars.push_back(CreateBar(axis, 1));

    // The second line gets a new pane across from each pane of the first.
    const int across = m_layout.Count(Across(axis));
    std::vector<CWnd*> created;
    for (int i = 0; i < across; ++i)
    {
        CCreateContext context = ContextFrom(PaneAt(axis, 0, i));
        CWnd* pPane = CreatePane(CellOf(axis, 1, i), &context);
        if (pPane == nullptr)
        {
            for (CWnd* p : created)
                p->DestroyWindow();
            if (m_layout.HasLineBars(axis))
            {
                ::DestroyWindow(bars.back());
                bars.pop_back();
            }
            m_layout.SetCount(axis, 1);
            RecalcLayout();
            return FALSE;
        }
        created.push_back(pPane);
    }
    RecalcLayout();
    for (int i = 0; i < across; ++i)
        StartPane(created[i], PaneAt(axis, 0, i));
    return TRUE;
}

void CSplitterWnd::Delete(SplitAxis axis, int index)
{
    if (m_hWnd == nullptr || m_layout.Count(axis) <= 1 || index < 0 || index >= m_layout.Count(axis))
        return;
    LeavePanes(axis, index);
    const int across = m_layout.Count(Across(axis));
    for (int i = 0; i < across; ++i)
    {
        if (CWnd* pPane = PaneAt(axis, index, i))
            pPane->DestroyWindow();
    }
    std::vector<HWND>& bars = m_lineBars[axis];
    if (index < static_cast<int>(bars.size()))
    {
        ::DestroyWindow(bars[index]);
        bars.erase(bars.begin() + index);
    }
    m_layout.SetCount(axis, 1);
    // The line that stays becomes the first.
    for (int i = 0; i < across; ++i)
    {
        if (HWND hPane = ::GetDlgItem(m_hWnd, IdAt(axis, 1, i)))
            ::SetWindowLongPtrW(hPane, GWLP_ID, IdAt(axis, 0, i));
    }
    RenumberBars();
    RecalcLayout();
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    const int cols = GetColumnCount();
    const int count = GetRowCount() * cols;
    CFrameSite* pFrame = GetParentFrame();
    if (count == 0 || pFrame == nullptr)
        return;
    int row = 0;
    int col = 0;
    int index = -1;
    if (IsChildPane(pFrame->GetViews().GetActive(), &row, &col))
        index = row * cols + col;
    index = index < 0 ? 0 : (bPrev ? index + count - 1 : index + 1) % count;
    CWnd* pNext = GetPane(index / cols, index % cols);
    if (pNext == nullptr)
        return;
    if (pNext->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->GetViews().SetActive(static_cast<CView*>(pNext));
    pNext->SetFocus();
}

BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    return GetRowCount() * GetColumnCount() > 1;
}

HWND CSplitterWnd::GetScrollBarFor(const CWnd* pPane, int nBar) const
{
    AxisPair<int> cell;
    if (!IsChildPane(pPane, &cell.y, &cell.x) || (nBar != SB_VERT && nBar != SB_HORZ))
        return nullptr;
    const SplitAxis axis = nBar == SB_VERT ? SplitAxis::Rows : SplitAxis::Columns;
    const std::vector<HWND>& bars = m_lineBars[axis];
    return cell[axis] < static_cast<int>(bars.size()) ? bars[cell[axis]] : nullptr;
}

void CSplitterWnd::ForwardScroll(SplitAxis axis, UINT message, UINT nSBCode, UINT nPos, HWND hScrollBar) const
{
    const std::vector<HWND>& bars = m_lineBars[axis];
    const auto it = std::find(bars.begin(), bars.end(), hScrollBar);
    if (hScrollBar == nullptr || it == bars.end())
        return;
    const int index = static_cast<int>(it - bars.begin());
    for (int i = 0; i < m_layout.Count(Across(axis)); ++i)
    {
        if (CWnd* pPane = PaneAt(axis, index, i))
            pPane->SendMessage(message, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(hScrollBar));
    }
}
