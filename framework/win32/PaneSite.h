#pragma once

#include "framework/platform/win32/Win32Api.h"

class CWnd;

// What a pane asks of the window that holds it as one of its rows and columns
// of panes (a splitter): where it sits among the others, the scroll bars it
// shares with them, splitting, and passing the activation on. Such a window
// returns it from CWnd::GetPaneSite.
class CPaneSite
{
public:
    CPaneSite(const CPaneSite&) = delete;
    CPaneSite& operator=(const CPaneSite&) = delete;

    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
    virtual int GetMaxRowCount() const = 0;
    virtual int GetMaxColumnCount() const = 0;
    // The pane at (row, col), or null outside the rows and columns there are.
    virtual CWnd* GetPane(int row, int col) const = 0;
    // Whether pWnd is one of the panes, and where (pRow and pCol may be null).
    virtual BOOL IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const = 0;
    // The shared scroll bar for a pane and nBar (SB_HORZ, SB_VERT), or null.
    virtual HWND GetScrollBarFor(const CWnd* pPane, int nBar) const = 0;
    // A pane calls this right before and right after it paints.
    virtual void OnPanePaint(const CWnd* pPane) = 0;

    // View > Split: starts placing the split bars from the keyboard and mouse.
    virtual BOOL DoKeyboardSplit() = 0;
    // F6 and Shift+F6: the next or previous pane becomes active.
    virtual void ActivateNext(BOOL bPrev = FALSE) = 0;
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE) = 0;

protected:
    CPaneSite() = default;
    ~CPaneSite() = default;
};
