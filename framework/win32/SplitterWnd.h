#pragma once

#include "framework/core/HelpBook.h"
#include "framework/win32/Wnd.h"

class CView;

// A dynamic splitter: up to m_nMaxRows x m_nMaxCols panes (at most 2 x 2),
// all views of one class on one document, created and removed by the user.
//
//   m_splitter.Create(this, 2, 2, CSize(10, 10), pContext,
//                     WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT,
//                     AFX_IDW_PANE_FIRST);
//
// The first pane is made from the context's view class; later panes from the
// same class, each getting its own initial update. Split boxes sit above the
// vertical and left of the horizontal scroll bar; dragging one, or View >
// Split (DoKeyboardSplit) followed by the mouse or the arrow keys, adds a row,
// a column or both. Panes of a row share one vertical scroll bar and panes of
// a column one horizontal bar (the views ask for them with GetScrollBarCtrl).
// A split bar dragged so that a pane would be smaller than the minimum size
// removes that row or column. Pane (row, col) has the id
// AFX_IDW_PANE_FIRST + row * 16 + col.
//
// Layout, in client pixels: each pane sits in a sunken edge of SM_CXEDGE; the
// last column's edge also holds the vertical scroll bars, the last row's the
// horizontal ones; split bars between the edges are 7 pixels wide.
class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                DWORD dwStyle, UINT nID);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetMaxRowCount() const { return m_nMaxRows; }
    int GetMaxColumnCount() const { return m_nMaxCols; }
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const;
    BOOL IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const;

    // Splitting and unsplitting by program (the user's drags end up here).
    // cyBefore and cxBefore are the first pane's new height and width; a split
    // that would leave either pane below the minimum size is refused.
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    virtual void DeleteRow(int rowDelete);
    virtual void DeleteColumn(int colDelete);

    // View > Split: starts tracking the split bars from the keyboard and mouse.
    virtual BOOL DoKeyboardSplit();
    // F6 and Shift+F6: the next or previous pane becomes active.
    virtual void ActivateNext(BOOL bPrev = FALSE);
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE);

    // The shared scroll bar for a pane, or null.
    HWND GetScrollBarFor(const CWnd* pPane, int nBar) const;

    // Lays out panes, split bars and scroll bars in the client area.
    virtual void RecalcLayout();

    // Sizes in pixels of the row's and column's panes (current and minimum).
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;

    // Context help on the bars, boxes and scroll bars names the splitter.
    DWORD GetHelpContextAt(POINT) const override { return HID_BASE_RESOURCE + static_cast<DWORD>(GetDlgCtrlID()); }

    // Whether a split bar is being dragged (or placed from the keyboard) now.
    BOOL IsTracking() const;
    // A pane calls this right before and right after it paints, so the
    // tracking bar drawn across it stays whole while the pane repaints.
    void OnPanePaint(const CWnd* pPane);

protected:
    // Everything else (tracking, painting the bars and boxes, scroll bar
    // creation) is private to the implementation.
    struct Impl;
    Impl* m_pImpl = nullptr;

    int m_nMaxRows = 1;
    int m_nMaxCols = 1;
    int m_nRows = 0;
    int m_nCols = 0;
    CSize m_sizeMin;
    const CRuntimeClass* m_pViewClass = nullptr;
    CCreateContext m_context;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
