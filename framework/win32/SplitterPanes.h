#pragma once

#include <vector>

#include "framework/core/FrameworkIds.h"
#include "framework/core/SplitterLayout.h"
#include "framework/win32/Wnd.h"

// The panes of a splitter: windows of one view class, children of the
// splitter, the pane at (row, col) with the id AFX_IDW_PANE_FIRST + row * 16 + col.
// Finds a pane by its place and a place by its pane, makes the panes of a
// line, takes a line's panes away and gives the line that stays the first
// line's ids. How many rows and columns there are is the splitter's layout's.
class CSplitterPanes
{
public:
    explicit CSplitterPanes(const CSplitterLayout& layout) : m_layout(layout) {}
    CSplitterPanes(const CSplitterPanes&) = delete;
    CSplitterPanes& operator=(const CSplitterPanes&) = delete;

    // The splitter window that holds the panes, and what its first pane is made
    // with: the view class of every pane, and the document.
    void Attach(CWnd* pSplitter, const CCreateContext& context);

    static int IdOf(AxisPair<int> cell) { return AFX_IDW_PANE_FIRST + cell.y * 16 + cell.x; }
    // The (column, row) of the pane at index `along` on an axis and `across` on the other.
    static AxisPair<int> CellOf(SplitAxis axis, int along, int across);

    // The pane at a place, or null outside the rows and columns there are.
    CWnd* At(AxisPair<int> cell) const;
    CWnd* At(SplitAxis axis, int along, int across) const { return At(CellOf(axis, along, across)); }
    // Whether pWnd is one of the panes, and where (pCell may be null).
    bool Find(const CWnd* pWnd, AxisPair<int>* pCell) const;

    // The first pane, at its place in the layout; null when it could not be made.
    CWnd* CreateFirst(const CSplitterLayout& layout);
    // The panes of line `index` of the axis, each split off the pane across
    // from it in the first line: all of them, or (when one could not be made) none.
    std::vector<CWnd*> CreateLine(SplitAxis axis, int index, const CSplitterLayout& layout) const;
    // A new pane starts its life: its initial update, then the place pSource shows.
    static void Start(CWnd* pPane, CWnd* pSource);
    // Before the panes of line `index` of the axis go, the active view and
    // the focus move to the panes that take their places.
    void LeaveLine(SplitAxis axis, int index) const;
    // F6 and Shift+F6: the pane after (before) the active view becomes active.
    void PassActivation(bool bPrev) const;
    // Sends a message to every pane of line `index` of the axis.
    void SendToLine(SplitAxis axis, int index, UINT message, WPARAM wParam, LPARAM lParam) const;
    // Destroys the panes of line `index` of the axis.
    void DestroyLine(SplitAxis axis, int index) const;
    // The panes of the second line of the axis take the ids of the first's.
    void MoveSecondToFirst(SplitAxis axis) const;

private:
    // The pane after pFrom in row order (before it for bPrev), round the end;
    // the first pane when pFrom is none.
    CWnd* NextAfter(const CWnd* pFrom, bool bPrev) const;
    // The pane that takes pWnd's place when line `index` of the axis goes;
    // null when pWnd is not in that line.
    CWnd* Successor(const CWnd* pWnd, SplitAxis axis, int index) const;
    // A new view of the class at cell, at its place in the layout, joined to
    // the context's document; null when it could not be made.
    CWnd* Create(AxisPair<int> cell, const CSplitterLayout& layout, CCreateContext* pContext) const;
    // What a pane split off pSource is made with: the same class and document.
    CCreateContext ContextFrom(CWnd* pSource) const;

    const CSplitterLayout& m_layout;  // the splitter's: the counts of rows and columns
    CWnd* m_pSplitter = nullptr;
    CCreateContext m_context;
};
