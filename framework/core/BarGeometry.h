#pragma once

// Plain figures of the bars' layout, pixels: a point, a size, a rectangle
// (right and bottom exclusive), the widths of a margin on each side, and the
// sides of a bar or of a frame's client on which bars dock.

// The four sides in the order the bars are laid out and docked; a tie between
// two sides goes to the earlier one.
enum class BarEdge
{
    Top,
    Bottom,
    Left,
    Right,
};

inline constexpr BarEdge kBarEdges[] = {BarEdge::Top, BarEdge::Bottom, BarEdge::Left, BarEdge::Right};

// A set of sides, one bit each.
constexpr unsigned BarEdgeBit(BarEdge edge)
{
    return 1u << static_cast<unsigned>(edge);
}

// A bar docked on the top or bottom edge lies horizontally.
constexpr bool IsHorizontalEdge(BarEdge edge)
{
    return edge == BarEdge::Top || edge == BarEdge::Bottom;
}

constexpr BarEdge OppositeEdge(BarEdge edge)
{
    return static_cast<BarEdge>(static_cast<unsigned>(edge) ^ 1u);
}

struct BarPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const BarPoint&) const = default;
};

struct BarSize
{
    int cx = 0;
    int cy = 0;
    bool operator==(const BarSize&) const = default;
};

struct BarRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(BarPoint pt) const { return pt.x >= left && pt.x < right && pt.y >= top && pt.y < bottom; }
    BarRect Inflated(int d) const { return {left - d, top - d, right + d, bottom + d}; }
    bool operator==(const BarRect&) const = default;
};

// The widths of a margin on each side.
struct BarInsets
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int& On(BarEdge edge)
    {
        switch (edge)
        {
        case BarEdge::Top:
            return top;
        case BarEdge::Bottom:
            return bottom;
        case BarEdge::Left:
            return left;
        default:
            return right;
        }
    }
    // The size of content with this margin round it.
    BarSize Around(BarSize content) const { return {content.cx + left + right, content.cy + top + bottom}; }
    bool operator==(const BarInsets&) const = default;
};
