/*
 * Paints the splitter's own surface in layers, later ones over earlier ones. The face colour
 * covers the whole client area first, then come the pane edges, the split bars and the boxes, all
 * placed by the layout.
 */
#include "framework/win32/SplitterPainter.h"

#include "framework/win32/Rect.h"

namespace {

CRect ToRect(const SplitterRect& rc)
{
    return CRect(rc.left, rc.top, rc.right, rc.bottom);
}

}  // namespace

void CSplitterPainter::Paint() const
{
    const CRect all(0, 0, m_layout.Client().x, m_layout.Client().y);
    ::FillRect(m_hdc, &all, ::GetSysColorBrush(COLOR_3DFACE));
    PaneEdges();
    SplitBars();
    Boxes();
}

void CSplitterPainter::PaneEdges() const
{
    for (int row = 0; row < m_layout.Count(SplitAxis::Rows); ++row)
    {
        for (int col = 0; col < m_layout.Count(SplitAxis::Columns); ++col)
        {
            CRect cell = ToRect(m_layout.Cell(row, col));
            ::DrawEdge(m_hdc, &cell, EDGE_SUNKEN, BF_RECT);
        }
    }
}

// A split bar is a raised ridge of face colour between the panes' edges.
void CSplitterPainter::SplitBars() const
{
    for (SplitAxis axis : kSplitAxes)
    {
        if (m_layout.Count(axis) < 2)
            continue;
        const bool bRows = axis == SplitAxis::Rows;
        CRect bar = ToRect(m_layout.SplitBar(axis));
        // One pixel of face stays free on both long sides: a row bar from 100 to 106 gets its
        // ridge from 101 to 105.
        bar.DeflateRect(bRows ? 0 : 1, bRows ? 1 : 0);
        ::DrawEdge(m_hdc, &bar, BDR_RAISEDINNER, bRows ? BF_TOP | BF_BOTTOM : BF_LEFT | BF_RIGHT);
    }
    if (m_layout.Count(SplitAxis::Rows) > 1 && m_layout.Count(SplitAxis::Columns) > 1)
    {
        // Filled after both bars, as their ridge lines would otherwise run through each other
        // here.
        const CRect cross = ToRect(m_layout.Crossing());
        ::FillRect(m_hdc, &cross, ::GetSysColorBrush(COLOR_3DFACE));
    }
}

void CSplitterPainter::Boxes() const
{
    for (SplitAxis axis : kSplitAxes)
    {
        CRect box = ToRect(m_layout.Box(axis));
        // An empty rectangle means there is no box to draw for this axis.
        if (!box.IsRectEmpty())
            ::DrawEdge(m_hdc, &box, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
}
