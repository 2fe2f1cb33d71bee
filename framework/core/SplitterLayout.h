#pragma once

#include "framework/core/SplitAxis.h"

// Where a splitter's pieces lie, with no window: panes, split bars, split
// boxes and shared scroll bars in client pixels, the room a tracker moves in,
// and what a tracker dropped at a place does. One code path serves both axes.
//
// Along each axis the panes (one or two lines) sit each in a sunken edge;
// two lines have a split bar between their edges; the last line's edge also
// holds the strip at the end of the axis. The strip at the end of x holds the
// rows' vertical scroll bars and the box that splits the rows; the strip at
// the end of y the columns' horizontal bars and the box that splits the
// columns. A strip is there when its bars are, or when its box can be.
class CSplitterLayout
{
public:
    static constexpr int kSplitBar = 7;  // width of a split bar between two panes' edges
    static constexpr int kSplitBox = 7;  // thickness of a split box beside a scroll bar

    // What a tracker dropped at a place does along its axis.
    enum class Drop
    {
        None,          // the bar stays where it is
        Split,         // a new line, the first pane of firstSize
        RemoveFirst,   // the first pane would be too small: its line goes
        RemoveSecond,  // the second pane would be too small: its line goes
        Move,          // the bar moves, the first pane becomes firstSize
    };
    struct DropResult
    {
        Drop drop = Drop::None;
        int firstSize = 0;
        bool operator==(const DropResult&) const = default;
    };

    // What a press at a point takes hold of: the trackers of the axes in
    // `track`, each one either a split bar or (newLine) a split box.
    struct Hit
    {
        AxisPair<bool> track;
        AxisPair<bool> newLine;

        bool Any() const { return track.x || track.y; }
        bool operator==(const Hit&) const = default;
    };

    // The splitter's settings: at most maxCount lines along each axis (1 or 2),
    // panes at least sizeMin, boxes when bDynamic, and scroll bars for the
    // lines of an axis where lineBars says so (rows: vertical, columns: horizontal).
    void Configure(AxisPair<int> maxCount, AxisPair<int> sizeMin, bool bDynamic, AxisPair<bool> lineBars);
    // The room and the system's measures: the client size, the sunken edge
    // round a pane, and the strip's thickness at the end of each axis (x: a
    // vertical scroll bar's width, y: a horizontal one's height).
    void SetFrame(AxisPair<int> client, int edge, AxisPair<int> stripThickness);

    int Count(SplitAxis axis) const { return m_count[axis]; }
    int MaxCount(SplitAxis axis) const { return m_maxCount[axis]; }
    int MinSize(SplitAxis axis) const { return m_sizeMin[axis]; }
    int FirstSize(SplitAxis axis) const { return m_firstSize[axis]; }
    bool IsDynamic() const { return m_bDynamic; }
    bool HasLineBars(SplitAxis axis) const { return m_lineBars[axis]; }
    AxisPair<int> Client() const { return m_client; }

    // Sets the number of lines along an axis (0 before there are panes).
    void SetCount(SplitAxis axis, int count) { m_count[axis] = count; }
    // Whether a second line may be added with a first pane of firstSize: the
    // splitter is dynamic, has room for the line, and both panes reach the minimum.
    bool CanSplit(SplitAxis axis, int firstSize) const;
    // Two lines along the axis, the first pane firstSize long.
    void Split(SplitAxis axis, int firstSize);
    void SetFirstSize(SplitAxis axis, int firstSize) { m_firstSize[axis] = firstSize; }

    // The room along an axis for the two panes of a split, without edges, bar and strip.
    int RoomForTwo(SplitAxis axis) const;
    // A pane's stretch along an axis; empty for a line that is not there.
    SplitterSpan PaneSpan(SplitAxis axis, int index) const;
    SplitterRect Pane(int row, int col) const;
    // The pane with its sunken edge and, in the last row or column, the strip.
    SplitterRect Cell(int row, int col) const;
    // The split bar between the two lines of an axis, across the whole client.
    SplitterRect SplitBar(SplitAxis axis) const { return TrackerAt(axis, BarStart(axis)); }
    // Where the two split bars cross.
    SplitterRect Crossing() const;
    // The box that adds a line along the axis; empty when there is none.
    SplitterRect Box(SplitAxis axis) const;
    bool HasBox(SplitAxis axis) const;
    // The shared scroll bar of the index-th line of an axis.
    SplitterRect ScrollBar(SplitAxis axis, int index) const;

    Hit HitTest(int x, int y) const;
    // What a split from the keyboard takes hold of: along each axis a new
    // line where one may be added, else the split bar where there is one.
    Hit KeyboardSplit() const;

    // A tracker of an axis at pos: a split bar's rectangle there.
    SplitterRect TrackerAt(SplitAxis axis, int pos) const;
    // The furthest a tracker of the axis goes (it starts at 0 at the nearest).
    int TrackerLimit(SplitAxis axis) const;
    // Where a tracker starts: on the split bar, or for a new line on the box
    // (by the mouse) or halfway (from the keyboard).
    int TrackerStart(SplitAxis axis, bool bNewLine, bool bKeyboard) const;
    // What a tracker dropped at pos does.
    DropResult DropAt(SplitAxis axis, int pos, bool bNewLine) const;

private:
    // The thickness of the strip at the end of an axis, and where it lies.
    int Strip(SplitAxis axis) const;
    SplitterSpan StripSpan(SplitAxis axis) const;
    int BarStart(SplitAxis axis) const;

    AxisPair<int> m_maxCount{1, 1};
    AxisPair<int> m_count;
    AxisPair<int> m_sizeMin;
    AxisPair<int> m_firstSize;  // the first pane's size while there are two lines
    AxisPair<bool> m_lineBars;
    bool m_bDynamic = false;

    AxisPair<int> m_client;
    int m_edge = 0;
    AxisPair<int> m_stripThickness;
};
