#pragma once

#include "framework/core/SplitterLayout.h"
#include "framework/platform/win32/Win32Api.h"

// What a splitter paints of its own around its children, from its layout:
// face colour, a sunken edge round each pane, a raised ridge for each split
// bar, plain face where two bars cross, and the split boxes. The panes and
// the scroll bars paint themselves.
class CSplitterPainter
{
public:
    CSplitterPainter(HDC hdc, const CSplitterLayout& layout) : m_hdc(hdc), m_layout(layout) {}

    void Paint() const;

private:
    void PaneEdges() const;
    void SplitBars() const;
    void Boxes() const;

    HDC m_hdc;
    const CSplitterLayout& m_layout;
};
