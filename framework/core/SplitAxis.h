#pragma once

// The two directions of a splitter. Columns are laid out along x, rows along
// y; a figure kept for both directions is indexed by the axis it runs along.
enum class SplitAxis
{
    Columns,  // along x
    Rows,     // along y
};

// Both axes, in the order the splitter handles them: rows first.
constexpr SplitAxis kSplitAxes[] = {SplitAxis::Rows, SplitAxis::Columns};

constexpr SplitAxis Across(SplitAxis axis)
{
    return axis == SplitAxis::Columns ? SplitAxis::Rows : SplitAxis::Columns;
}

// One figure for each axis: x along the columns, y along the rows.
template <class T>
struct AxisPair
{
    T x{};
    T y{};

    T& operator[](SplitAxis axis) { return axis == SplitAxis::Columns ? x : y; }
    const T& operator[](SplitAxis axis) const { return axis == SplitAxis::Columns ? x : y; }
    bool operator==(const AxisPair&) const = default;
};

// A stretch of one axis, pixels: [start, start + size).
struct SplitterSpan
{
    int start = 0;
    int size = 0;

    int End() const { return start + size; }
    bool operator==(const SplitterSpan&) const = default;
};

// A rectangle of the splitter's client, pixels, right and bottom exclusive.
struct SplitterRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // The rectangle that spans `along` on axis and `across` on the other axis.
    static SplitterRect Of(SplitAxis axis, SplitterSpan along, SplitterSpan across)
    {
        const SplitterSpan x = axis == SplitAxis::Columns ? along : across;
        const SplitterSpan y = axis == SplitAxis::Columns ? across : along;
        return {x.start, y.start, x.End(), y.End()};
    }
    SplitterSpan Along(SplitAxis axis) const
    {
        return axis == SplitAxis::Columns ? SplitterSpan{left, right - left} : SplitterSpan{top, bottom - top};
    }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const SplitterRect&) const = default;
};
