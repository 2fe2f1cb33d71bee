/*
 * Keeps no list of panes: a pane's child window id holds its row and column, and the window is
 * looked up by it each time. Attach comes first, as it gives the parent window and the creation
 * context. To remove a line, LeaveLine moves activation and focus while both lines still exist,
 * DestroyLine then takes the windows away, and MoveSecondToFirst renumbers the rest if the first
 * line went. m_layout gives the counts that bound the searches, while the layout passed to the
 * creating methods gives the new panes' places.
 */
#include "framework/win32/SplitterPanes.h"

#include "framework/win32/ActiveView.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/ScrollView.h"
#include "framework/win32/View.h"

void CSplitterPanes::Attach(CWnd* pSplitter, const CCreateContext& context)
{
    m_pSplitter = pSplitter;
    m_context = context;
}

// x is the column and y the row, so (Rows, 1, 0) gives {0, 1}, whose id is AFX_IDW_PANE_FIRST +
// 16.
AxisPair<int> CSplitterPanes::CellOf(SplitAxis axis, int along, int across)
{
    AxisPair<int> cell;
    cell[axis] = along;
    cell[Across(axis)] = across;
    return cell;
}

CWnd* CSplitterPanes::At(AxisPair<int> cell) const
{
    if (m_pSplitter == nullptr || m_pSplitter->m_hWnd == nullptr)
        return nullptr;
    // Without this check a column of 16 would give the id of the next row's first pane.
    for (SplitAxis axis : kSplitAxes)
    {
        if (cell[axis] < 0 || cell[axis] >= m_layout.Count(axis))
            return nullptr;
    }
    return CWnd::FromHandle(::GetDlgItem(m_pSplitter->m_hWnd, IdOf(cell)));
}

bool CSplitterPanes::Find(const CWnd* pWnd, AxisPair<int>* pCell) const
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr || m_pSplitter == nullptr || m_pSplitter->m_hWnd == nullptr ||
        ::GetParent(pWnd->m_hWnd) != m_pSplitter->m_hWnd)
        return false;
    const int id = ::GetDlgCtrlID(pWnd->m_hWnd) - AFX_IDW_PANE_FIRST;
    if (id < 0)
        return false;
    // Undoes IdOf: an offset of 17 is column 1, row 1. The counts then turn away children whose
    // ids lie beyond the panes.
    const AxisPair<int> cell{id % 16, id / 16};
    for (SplitAxis axis : kSplitAxes)
    {
        if (cell[axis] >= m_layout.Count(axis))
            return false;
    }
    if (pCell != nullptr)
        *pCell = cell;
    return true;
}

CWnd* CSplitterPanes::NextAfter(const CWnd* pFrom, bool bPrev) const
{
    const int cols = m_layout.Count(SplitAxis::Columns);
    const int count = m_layout.Count(SplitAxis::Rows) * cols;
    if (count == 0)
        return nullptr;
    AxisPair<int> cell;
    int index = Find(pFrom, &cell) ? cell.y * cols + cell.x : -1;
    // Adding count - 1 steps back without going negative: with four panes, 0 goes back to 3 and 3
    // goes on to 0. A start that is no pane gives 0 in both directions.
    index = index < 0 ? 0 : (bPrev ? index + count - 1 : index + 1) % count;
    return At({index % cols, index / cols});
}

// Made like the splitter's first pane: the runtime class creates the object,
// the window joins the context's document.
CWnd* CSplitterPanes::Create(AxisPair<int> cell, const CSplitterLayout& layout, CCreateContext* pContext) const
{
    if (m_context.m_pNewViewClass == nullptr || m_pSplitter == nullptr)
        return nullptr;
    auto* pPane = static_cast<CWnd*>(m_context.m_pNewViewClass->CreateObjectOf(RUNTIME_CLASS(CWnd)));
    if (pPane == nullptr)
        return nullptr;
    const SplitterRect rc = layout.Pane(cell.y, cell.x);
    const CRect place(rc.left, rc.top, rc.right, rc.bottom);
    if (!pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, m_pSplitter, IdOf(cell), pContext))
        return nullptr;  // the view deleted itself with its window
    // The splitter draws the panes' edges; a pane keeps none of its own.
    constexpr LONG_PTR kEdges = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE;
    const LONG_PTR ex = ::GetWindowLongPtrW(pPane->m_hWnd, GWL_EXSTYLE);
    // Windows keeps the old frame until SWP_FRAMECHANGED makes it work out the frame again.
    if (ex & kEdges)
    {
        ::SetWindowLongPtrW(pPane->m_hWnd, GWL_EXSTYLE, ex & ~kEdges);
        ::SetWindowPos(pPane->m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    return pPane;
}

CWnd* CSplitterPanes::CreateFirst(const CSplitterLayout& layout)
{
    return Create({0, 0}, layout, &m_context);
}

std::vector<CWnd*> CSplitterPanes::CreateLine(SplitAxis axis, int index, const CSplitterLayout& layout) const
{
    std::vector<CWnd*> created;
    for (int i = 0; i < m_layout.Count(Across(axis)); ++i)
    {
        CCreateContext context = ContextFrom(At(axis, 0, i));
        CWnd* pPane = Create(CellOf(axis, index, i), layout, &context);
        if (pPane == nullptr)
        {
            for (CWnd* p : created)
                p->DestroyWindow();
            return {};
        }
        created.push_back(pPane);
    }
    return created;
}

CCreateContext CSplitterPanes::ContextFrom(CWnd* pSource) const
{
    // A copy, so one pane's source does not carry over to the next.
    CCreateContext context = m_context;
    if (pSource != nullptr && pSource->IsKindOf(RUNTIME_CLASS(CView)))
    {
        context.m_pCurrentDoc = static_cast<CView*>(pSource)->GetDocument();
        context.m_pLastView = static_cast<CView*>(pSource);
    }
    context.m_pCurrentFrame = m_pSplitter->GetParentFrame();
    return context;
}

void CSplitterPanes::Start(CWnd* pPane, CWnd* pSource)
{
    // The update goes first, so that a position the view sets in it is replaced by the source's.
    pPane->SendMessage(WM_KV_INITIALUPDATE);
    if (pSource != nullptr && pSource->IsKindOf(RUNTIME_CLASS(CScrollView)) &&
        pPane->IsKindOf(RUNTIME_CLASS(CScrollView)))
        static_cast<CScrollView*>(pPane)->ScrollToPosition(static_cast<CScrollView*>(pSource)->GetScrollPosition());
}

CWnd* CSplitterPanes::Successor(const CWnd* pWnd, SplitAxis axis, int index) const
{
    AxisPair<int> cell;
    if (!Find(pWnd, &cell) || cell[axis] != index)
        return nullptr;
    return At(axis, index == 0 ? 1 : 0, cell[Across(axis)]);
}

void CSplitterPanes::LeaveLine(SplitAxis axis, int index) const
{
    CFrameSite* pFrame = m_pSplitter != nullptr ? m_pSplitter->GetParentFrame() : nullptr;
    CView* pActive = pFrame != nullptr ? pFrame->GetViews().GetActive() : nullptr;
    if (pActive != nullptr)
    {
        CWnd* pNext = Successor(pActive, axis, index);
        if (pNext != nullptr && pNext->IsKindOf(RUNTIME_CLASS(CView)))
            pFrame->GetViews().SetActive(static_cast<CView*>(pNext));
    }
    // Read after the activation, which may have moved the focus already. A focus outside the line,
    // or on a child within a pane, stays where it is.
    if (CWnd* pNext = Successor(CWnd::FromHandle(::GetFocus()), axis, index))
        pNext->SetFocus();
}

void CSplitterPanes::PassActivation(bool bPrev) const
{
    CFrameSite* pFrame = m_pSplitter != nullptr ? m_pSplitter->GetParentFrame() : nullptr;
    CWnd* pNext = pFrame != nullptr ? NextAfter(pFrame->GetViews().GetActive(), bPrev) : nullptr;
    if (pNext == nullptr)
        return;
    // A pane that is no view takes the focus alone.
    if (pNext->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->GetViews().SetActive(static_cast<CView*>(pNext));
    pNext->SetFocus();
}

void CSplitterPanes::SendToLine(SplitAxis axis, int index, UINT message, WPARAM wParam, LPARAM lParam) const
{
    for (int i = 0; i < m_layout.Count(Across(axis)); ++i)
    {
        if (CWnd* pPane = At(axis, index, i))
            pPane->SendMessage(message, wParam, lParam);
    }
}

void CSplitterPanes::DestroyLine(SplitAxis axis, int index) const
{
    // The layout must still count this line, or At finds none of its panes.
    for (int i = 0; i < m_layout.Count(Across(axis)); ++i)
    {
        if (CWnd* pPane = At(axis, index, i))
            pPane->DestroyWindow();
    }
}

void CSplitterPanes::MoveSecondToFirst(SplitAxis axis) const
{
    if (m_pSplitter == nullptr || m_pSplitter->m_hWnd == nullptr)
        return;
    for (int i = 0; i < m_layout.Count(Across(axis)); ++i)
    {
        // Looked up by id and not through At, so it also works once the layout counts a single
        // line. The first line's panes must be gone by then, or two windows would share an id.
        if (HWND hPane = ::GetDlgItem(m_pSplitter->m_hWnd, IdOf(CellOf(axis, 1, i))))
            ::SetWindowLongPtrW(hPane, GWLP_ID, IdOf(CellOf(axis, 0, i)));
    }
}
