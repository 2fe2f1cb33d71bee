#pragma once

#include "framework/core/HelpBook.h"
#include "framework/core/SplitterLayout.h"
#include "framework/win32/PaneSite.h"
#include "framework/win32/SplitterDrag.h"
#include "framework/win32/SplitterPanes.h"
#include "framework/win32/SplitterScrollBars.h"
#include "framework/win32/WindowStyles.h"
#include "framework/win32/Wnd.h"

class CSplitterTracker;

// A dynamic splitter: up to GetMaxRowCount() x GetMaxColumnCount() panes (at most 2 x 2),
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
// horizontal ones; split bars between the edges are 7 pixels wide. Rows and
// columns are one axis type each (CSplitterLayout does the arithmetic). The
// splitter's parts: CSplitterPanes finds and makes the panes,
// CSplitterScrollBars holds the shared bars, CSplitterPainter draws the edges,
// bars and boxes, and CSplitterDrag runs a drag (a CSplitterTracker that
// lives while it does); the splitter carries out the splits and drops. Its
// panes ask it what they need through CPaneSite.
class CSplitterWnd : public CWnd, public CPaneSite
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                DWORD dwStyle, UINT nID);

    CPaneSite* GetPaneSite() override { return this; }

    int GetRowCount() const override { return m_layout.Count(SplitAxis::Rows); }
    int GetColumnCount() const override { return m_layout.Count(SplitAxis::Columns); }
    int GetMaxRowCount() const override { return m_layout.MaxCount(SplitAxis::Rows); }
    int GetMaxColumnCount() const override { return m_layout.MaxCount(SplitAxis::Columns); }
    CWnd* GetPane(int row, int col) const override;
    int IdFromRowCol(int row, int col) const;
    BOOL IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const override;

    // Splitting and unsplitting by program (the user's drags end up here).
    // cyBefore and cxBefore are the first pane's new height and width; a split
    // that would leave either pane below the minimum size is refused.
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    virtual void DeleteRow(int rowDelete);
    virtual void DeleteColumn(int colDelete);

    // View > Split: starts tracking the split bars from the keyboard and mouse.
    BOOL DoKeyboardSplit() override;
    // F6 and Shift+F6: the next or previous pane becomes active.
    void ActivateNext(BOOL bPrev = FALSE) override;
    BOOL CanActivateNext(BOOL bPrev = FALSE) override;

    // The shared scroll bar for a pane, or null.
    HWND GetScrollBarFor(const CWnd* pPane, int nBar) const override;

    // Lays out panes, split bars and scroll bars in the client area.
    virtual void RecalcLayout();

    // Sizes in pixels of the row's and column's panes (current and minimum).
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;

    // Context help on the bars, boxes and scroll bars names the splitter.
    DWORD GetHelpContextAt(POINT) const override { return HID_BASE_RESOURCE + static_cast<DWORD>(GetDlgCtrlID()); }

    // Whether a split bar is being dragged (or placed from the keyboard) now.
    BOOL IsTracking() const { return m_drag.IsActive(); }
    // A pane calls this right before and right after it paints, so the
    // tracking bar drawn across it stays whole while the pane repaints.
    void OnPanePaint(const CWnd* pPane) override;

protected:
    // Bookkeeping no handler can skip: a drag ends with the window.
    void PostDestroy() final;

    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    BOOL OnSetCursor(HWND hWnd, UINT nHitTest, UINT message);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnCaptureChanged(HWND hWndNew);
    void OnCancelMode();
    void OnSetFocus(HWND hWndOld);
    void OnHScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);

private:
    // The layout for the client size and the system's measures of this moment.
    CSplitterLayout Layout() const;


    BOOL Split(SplitAxis axis, int firstSize);
    void Delete(SplitAxis axis, int index);

    void EndTracking(bool bAccept);
    // Carries out what the trackers of a finished drag show.
    void Drop(const CSplitterTracker& tracker);
    // A shared bar's message goes to every pane that shares the bar.
    void ForwardScroll(SplitAxis axis, UINT message, UINT nSBCode, UINT nPos, HWND hScrollBar) const;

    CSplitterLayout m_layout;          // counts, settings and first pane sizes
    CSplitterPanes m_panes{m_layout};  // the panes by row and column
    CSplitterScrollBars m_bars;        // the shared scroll bars
    CSplitterDrag m_drag;              // the drag of the split bars under way, if any

    DECLARE_MESSAGE_MAP()
};
