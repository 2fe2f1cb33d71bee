/*
 * Computes the space between a bar's window edge and its items, and where the gripper lies within
 * it. Insets and GripperRect both count border lines and creation borders, so a change to one must
 * be matched in the other. LinesAfterMove and DockedOn adapt the lines when a bar changes edge.
 */
#include "framework/core/BarMargins.h"

#include <algorithm>

BarInsets BarMargins::Insets(bool bHorz, bool bFloating) const
{
    BarInsets in = borders;
    const BarEdge gripperEdge = bHorz ? BarEdge::Left : BarEdge::Top;
    const bool bShowsGripper = bGripper && !bFloating;
    for (const BarEdge edge : kBarEdges)
    {
        if (!bFloating && (borderLines & BarEdgeBit(edge)) != 0)
            in.On(edge) += kBorderLine;
        // The gripper replaces the padding on its side. A docked horizontal bar with padding 3, a
        // gripper, a bottom line and no borders gets left 10, top 3, right 3 and bottom 2 + 3 = 5.
        in.On(edge) += bShowsGripper && edge == gripperEdge ? kGripper : padding;
    }
    return in;
}

BarRect BarMargins::GripperRect(BarRect window, BarRect client, bool bHorz, bool bFloating) const
{
    if (!bGripper || bFloating)
        return {};
    const BarRect inner = {window.left + ((borderLines & BarEdgeBit(BarEdge::Left)) ? kBorderLine : 0) + borders.left,
                           window.top + ((borderLines & BarEdgeBit(BarEdge::Top)) ? kBorderLine : 0) + borders.top,
                           window.right - ((borderLines & BarEdgeBit(BarEdge::Right)) ? kBorderLine : 0) - borders.right,
                           window.bottom - ((borderLines & BarEdgeBit(BarEdge::Bottom)) ? kBorderLine : 0) -
                               borders.bottom};
    if (bHorz)
        return {inner.left, std::max(inner.top, client.top), inner.left + kGripper, std::min(inner.bottom, client.bottom)};
    return {std::max(inner.left, client.left), inner.top, std::min(inner.right, client.right), inner.top + kGripper};
}

unsigned BarMargins::LinesAfterMove(unsigned lines, std::optional<BarEdge> from, BarEdge to)
{
    // Only the exact standard set is converted. A bar going from Top to Left with just a bottom
    // line ends up with just a right line; with extra lines, it keeps them all.
    if (!from.has_value() || *from == to || lines != StandardLine(*from))
        return lines;
    return StandardLine(to);
}

BarMargins BarMargins::DockedOn(std::optional<BarEdge> from, BarEdge to) const
{
    BarMargins docked = *this;
    docked.borderLines = LinesAfterMove(borderLines, from, to);
    return docked;
}
