#pragma once

#include <optional>
#include <vector>

#include "framework/core/BarGeometry.h"

// Where a dragged bar lands, with no window: the part of a frame's client in
// which bars dock, the edge a drop at a point docks on, and the tracking
// frame's rectangle. All in one coordinate space (the screen's).
class CDockPlacement
{
public:
    // The band round the docking area in which a bar docks is at least this thick.
    static constexpr int kMinBand = 8;

    // The frame's client above its outer bars (a status bar): each outer bar
    // whose top lies inside the area, in turn, cuts it off there.
    static BarRect DockingArea(BarRect client, const std::vector<BarRect>& outerBars);
    // The edge of `area` among allowedEdges (BarEdgeBit) that a bar of
    // barDepth (its thickness docked along the top) docks on when dropped at
    // pt: the nearest whose distance is below the band, max(barDepth,
    // kMinBand), for a point within half the band of the area; none elsewhere.
    static std::optional<BarEdge> EdgeAt(BarRect area, int barDepth, unsigned allowedEdges, BarPoint pt);
    // The tracking frame of `size` for the pointer at pt: the pointer keeps
    // its place `grab` in it, as far as the size allows.
    static BarRect TrackRect(BarPoint pt, BarPoint grab, BarSize size);
};
