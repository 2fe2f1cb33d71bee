#pragma once

#include <vector>

#include "framework/core/SplitAxis.h"
#include "framework/platform/win32/Win32Api.h"

// A splitter's shared scroll bars: scroll-bar controls, children of the
// splitter, a vertical one for each row (id AFX_IDW_VSCROLL_FIRST + row) and a
// horizontal one for each column (AFX_IDW_HSCROLL_FIRST + column). The panes
// of a line set its bar, and the splitter passes its messages to them.
class CSplitterScrollBars
{
public:
    CSplitterScrollBars() = default;
    CSplitterScrollBars(const CSplitterScrollBars&) = delete;
    CSplitterScrollBars& operator=(const CSplitterScrollBars&) = delete;

    void Attach(HWND hSplitter) { m_hSplitter = hSplitter; }

    // A bar for a new last line of the axis, disabled until a pane gives it an extent.
    void Add(SplitAxis axis);
    // Destroys the bar of line `index`; the bars after it take the places before.
    void Remove(SplitAxis axis, int index);
    // The bar of line `index`, or null.
    HWND At(SplitAxis axis, int index) const;
    // The line whose bar hBar is, or -1.
    int IndexOf(SplitAxis axis, HWND hBar) const;

private:
    HWND m_hSplitter = nullptr;
    AxisPair<std::vector<HWND>> m_bars;  // by line: rows' vertical bars, columns' horizontal ones
};
