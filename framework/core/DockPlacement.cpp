/*
 * Works out docking geometry from plain rectangles and points, without keeping state. DockingArea
 * trims the client, EdgeAt picks the docking edge for a point in such an area, and TrackRect
 * places the dragged outline.
 */
#include "framework/core/DockPlacement.h"

#include <algorithm>

BarRect CDockPlacement::DockingArea(BarRect client, const std::vector<BarRect>& outerBars)
{
    BarRect area = client;
    for (const BarRect& bar : outerBars)
        if (bar.top > area.top && bar.top < area.bottom)
            area.bottom = bar.top;
    return area;
}

std::optional<BarEdge> CDockPlacement::EdgeAt(BarRect area, int barDepth, unsigned allowedEdges, BarPoint pt)
{
    const int band = std::max(barDepth, kMinBand);
    if (!area.Inflated(band / 2).Contains(pt))
        return std::nullopt;
    // How far inside the area the point lies from each edge.
    const auto distance = [&](BarEdge edge) {
        switch (edge)
        {
        case BarEdge::Top:
            return pt.y - area.top;
        case BarEdge::Bottom:
            return area.bottom - 1 - pt.y;
        case BarEdge::Left:
            return pt.x - area.left;
        default:
            return area.right - 1 - pt.x;
        }
    };
    std::optional<BarEdge> nearest;
    int best = band;
    for (const BarEdge edge : kBarEdges)
    {
        // A point outside an edge has a negative distance and so beats the inner ones: with
        // area.top 100, pt.y 90 gives -10. On equal distances the edge earlier in kBarEdges stays.
        if ((allowedEdges & BarEdgeBit(edge)) != 0 && distance(edge) < best)
        {
            nearest = edge;
            best = distance(edge);
        }
    }
    return nearest;
}

BarRect CDockPlacement::TrackRect(BarPoint pt, BarPoint grab, BarSize size)
{
    // Keeps the pointer inside a narrower outline: grab.x 150 with width 100 becomes 99, its last
    // column.
    const int dx = std::min(grab.x, size.cx - 1);
    const int dy = std::min(grab.y, size.cy - 1);
    return {pt.x - dx, pt.y - dy, pt.x - dx + size.cx, pt.y - dy + size.cy};
}
