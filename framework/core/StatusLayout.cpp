/*
 * Turns a list of text widths and stretch flags into a status bar's right edges, natural width and
 * height, without a window. Add and Set keep the list, and PaneEdges works the edges out afresh
 * from it at each call.
 */
#include "framework/core/StatusLayout.h"

#include <algorithm>
#include <cstddef>

void CStatusLayout::Add(int cxText, bool bStretch)
{
    m_panes.push_back({std::max(cxText, 0), bStretch});
}

int CStatusLayout::TextWidth(int nIndex) const
{
    return nIndex >= 0 && nIndex < Count() ? m_panes[static_cast<size_t>(nIndex)].cxText : 0;
}

bool CStatusLayout::Set(int nIndex, int cxText, bool bStretch)
{
    if (nIndex < 0 || nIndex >= Count())
        return false;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    cxText = std::max(cxText, 0);
    const bool bMoves = pane.cxText != cxText || pane.bStretch != bStretch;
    pane = {cxText, bStretch};
    return bMoves;
}

CStatusLayout::Edges CStatusLayout::PaneEdges(int cxBar, int cxGrip) const
{
    Edges edges;
    // Panes past the array's size get no edge and take no room here, though NaturalWidth counts
    // them.
    const int count = std::min(Count(), kMaxPanes);
    int iStretch = -1;
    int cxFixed = 0;
    for (int i = 0; i < count; ++i)
    {
        const Pane& pane = m_panes[static_cast<size_t>(i)];
        if (iStretch < 0 && pane.bStretch)
            iStretch = i;
        else
            cxFixed += pane.cxText + kPanePadding;
    }
    const int cxAvail = cxBar - cxGrip;
    int x = 0;
    for (int i = 0; i < count; ++i)
    {
        int cx = m_panes[static_cast<size_t>(i)].cxText + kPanePadding;
        // With texts of 100 (stretching) and 50, a bar of 300 and a grip of 16, cxFixed is 62, so
        // the first pane gets 284 - 62 = 222 and the edges are 222 and 284.
        if (i == iStretch)
            cx = std::max(cx, cxAvail - cxFixed);
        x += cx;
        edges.right[static_cast<size_t>(i)] = x;
    }
    edges.count = count;
    if (edges.count == 0)
        edges.right[static_cast<size_t>(edges.count++)] = -1;
    return edges;
}

int CStatusLayout::NaturalWidth() const
{
    int cx = 0;
    for (const Pane& pane : m_panes)
        cx += pane.cxText + kPanePadding;
    return cx;
}

int CStatusLayout::Height(int cyFont, int cyBorder)
{
    return cyFont + 2 * (cyBorder + kPaneEdge + kTextMarginY);
}

bool CStatusLayout::ShowsGrip(const GripPlace& place)
{
    return place.bAlignBottom && place.bInRightCorner && place.bFrameSizable && !place.bFrameMaximized;
}
