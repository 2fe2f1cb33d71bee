#include "framework/core/BarMargins.h"

BarInsets BarMargins::Insets(bool bHorz, bool bFloating) const
{
    BarInsets in = borders;
    const BarEdge gripperEdge = bHorz ? BarEdge::Left : BarEdge::Top;
    const bool bShowsGripper = bGripper && !bFloating;
    for (const BarEdge edge : kBarEdges)
    {
        if (!bFloating && (borderLines & BarEdgeBit(edge)) != 0)
            in.On(edge) += kBorderLine;
        in.On(edge) += bShowsGripper && edge == gripperEdge ? kGripper : padding;
    }
    return in;
}

unsigned BarMargins::LinesAfterMove(unsigned lines, std::optional<BarEdge> from, BarEdge to)
{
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
