#pragma once

#include <optional>

#include "framework/core/BarGeometry.h"

// The margin between a bar's edges and its items, which the bar keeps outside
// the system control it wraps: the borders given at creation, an etched line
// on each side that has one, the gripper at the leading edge of a docked bar,
// and the bar's own padding on every side but the gripper's. A floating bar
// has its window's frame instead of lines and gripper.
struct BarMargins
{
    static constexpr int kBorderLine = 2;  // thickness of an etched border line
    static constexpr int kGripper = 10;    // room of the gripper along the bar's length

    BarInsets borders;         // given at creation
    unsigned borderLines = 0;  // BarEdgeBit of each side with a line
    bool bGripper = false;
    int padding = 0;

    // The margin of the bar lying horizontally (bHorz) or vertically.
    BarInsets Insets(bool bHorz, bool bFloating) const;
    // Where the gripper of a docked bar lies in its window rectangle, inside
    // the lines and borders at the leading edge, and across no further than
    // the client; empty when the bar shows none.
    BarRect GripperRect(BarRect window, BarRect client, bool bHorz, bool bFloating) const;

    // The line facing the frame's client from a bar docked on the edge.
    static unsigned StandardLine(BarEdge edge) { return BarEdgeBit(OppositeEdge(edge)); }
    // The lines of a bar moved from edge `from` (none when it had no edge) to
    // edge `to`: a bar with the standard line of its old edge takes the new
    // edge's; other lines stay as they are.
    static unsigned LinesAfterMove(unsigned lines, std::optional<BarEdge> from, BarEdge to);
    // These margins for the bar docked on edge `to`, coming from `from`.
    BarMargins DockedOn(std::optional<BarEdge> from, BarEdge to) const;
};
