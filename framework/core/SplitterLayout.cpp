/*
 * Computes where a splitter's panes, bars, split boxes and scroll bars lie, from the figures given
 * to Configure and SetFrame. PaneSpan is the base of the rest: along an axis come edge, pane,
 * edge, split bar, edge, pane, strip and edge, with a single pane leaving out the middle. For a
 * drag, HitTest or KeyboardSplit says what can be tracked, the Tracker methods place the tracker,
 * and DropAt says what the drop means. These are all const, so the layout changes only when the
 * caller acts on the result.
 */
#include "framework/core/SplitterLayout.h"

#include <algorithm>

void CSplitterLayout::Configure(AxisPair<int> maxCount, AxisPair<int> sizeMin, bool bDynamic, AxisPair<bool> lineBars)
{
    for (SplitAxis axis : kSplitAxes)
    {
        // The formulas of PaneSpan and BarStart know one line or two, not more.
        m_maxCount[axis] = std::clamp(maxCount[axis], 1, 2);
        m_sizeMin[axis] = std::max(0, sizeMin[axis]);
    }
    m_bDynamic = bDynamic;
    m_lineBars = lineBars;
}

void CSplitterLayout::SetFrame(AxisPair<int> client, int edge, AxisPair<int> stripThickness)
{
    m_client = client;
    m_edge = edge;
    m_stripThickness = stripThickness;
}

// With a RoomForTwo of 200 and a minimum of 30, first sizes from 30 to 170 are accepted.
bool CSplitterLayout::CanSplit(SplitAxis axis, int firstSize) const
{
    return m_bDynamic && m_count[axis] < m_maxCount[axis] && firstSize >= m_sizeMin[axis] &&
           RoomForTwo(axis) - firstSize >= m_sizeMin[axis];
}

// Checks nothing itself, so CanSplit should have accepted the size first.
void CSplitterLayout::Split(SplitAxis axis, int firstSize)
{
    m_count[axis] = 2;
    m_firstSize[axis] = firstSize;
}

int CSplitterLayout::Strip(SplitAxis axis) const
{
    // The strip holds the other axis's scroll bars and split box.
    const SplitAxis other = Across(axis);
    // The strip taken from the width thus depends on the settings of the rows, and the one taken
    // from the height on those of the columns.
    const bool bThere = m_lineBars[other] || (m_bDynamic && m_maxCount[other] > 1);
    return bThere ? m_stripThickness[axis] : 0;
}

SplitterSpan CSplitterLayout::StripSpan(SplitAxis axis) const
{
    // The strip follows the last pane directly; that pane's outer edge lies beyond the strip.
    return {PaneSpan(axis, m_count[axis] - 1).End(), Strip(axis)};
}

int CSplitterLayout::RoomForTwo(SplitAxis axis) const
{
    // Counts the four edges and the bar of two panes whatever m_count is, so CanSplit can ask
    // before the split exists.
    return std::max(0, m_client[axis] - Strip(axis) - 4 * m_edge - kSplitBar);
}

SplitterSpan CSplitterLayout::PaneSpan(SplitAxis axis, int index) const
{
    const int count = m_count[axis];
    if (index < 0 || index >= count)
        return {};
    const int interior = std::max(0, m_client[axis] - Strip(axis) - count * 2 * m_edge - (count - 1) * kSplitBar);
    // Clamps only the result and leaves m_firstSize alone. A first pane of 150 shows as 100 while
    // the interior is 100, and gets its 150 back once the client grows.
    const int first = count == 1 ? interior : std::clamp(m_firstSize[axis], 0, interior);
    if (index == 0)
        return {m_edge, first};
    return {BarStart(axis) + kSplitBar + m_edge, interior - first};
}

int CSplitterLayout::BarStart(SplitAxis axis) const
{
    // Asks for pane 0 only, which PaneSpan returns before it calls BarStart; asking for pane 1
    // here would recurse without end.
    return m_count[axis] > 1 ? PaneSpan(axis, 0).End() + m_edge : 0;
}

SplitterRect CSplitterLayout::Pane(int row, int col) const
{
    return SplitterRect::Of(SplitAxis::Columns, PaneSpan(SplitAxis::Columns, col), PaneSpan(SplitAxis::Rows, row));
}

SplitterRect CSplitterLayout::Cell(int row, int col) const
{
    // A cell is the pane with an edge on both sides, and the last one also takes in the strip, so
    // cells and split bar together fill the client.
    auto cell = [this](SplitAxis axis, int index) {
        SplitterSpan span = PaneSpan(axis, index);
        if (index == m_count[axis] - 1)
            span.size += Strip(axis);
        return SplitterSpan{span.start - m_edge, span.size + 2 * m_edge};
    };
    return SplitterRect::Of(SplitAxis::Columns, cell(SplitAxis::Columns, col), cell(SplitAxis::Rows, row));
}

SplitterRect CSplitterLayout::Crossing() const
{
    return SplitterRect::Of(SplitAxis::Columns, SplitBar(SplitAxis::Columns).Along(SplitAxis::Columns),
                            SplitBar(SplitAxis::Rows).Along(SplitAxis::Rows));
}

bool CSplitterLayout::HasBox(SplitAxis axis) const
{
    // The box sits in the other axis's strip, so without that strip there is no place for it.
    return m_bDynamic && m_count[axis] < m_maxCount[axis] && Strip(Across(axis)) > 0;
}

SplitterRect CSplitterLayout::Box(SplitAxis axis) const
{
    if (!HasBox(axis))
        return {};
    const SplitterSpan first = PaneSpan(axis, 0);
    return SplitterRect::Of(axis, {first.start, std::min(kSplitBox, first.size)}, StripSpan(Across(axis)));
}

SplitterRect CSplitterLayout::ScrollBar(SplitAxis axis, int index) const
{
    SplitterSpan along = PaneSpan(axis, index);
    if (index == 0 && HasBox(axis))
    {
        // The box takes the start of the first line's bar.
        const int start = std::min(along.End(), along.start + kSplitBox);
        // In a pane shorter than kSplitBox, start equals the end and the scroll bar gets size 0,
        // not a negative one.
        along = {start, along.End() - start};
    }
    return SplitterRect::Of(axis, along, StripSpan(Across(axis)));
}

CSplitterLayout::Hit CSplitterLayout::HitTest(int x, int y) const
{
    Hit hit;
    for (SplitAxis axis : kSplitAxes)
    {
        if (Box(axis).Contains(x, y))
        {
            hit.track[axis] = hit.newLine[axis] = true;
            return hit;
        }
    }
    // Both axes are tested, so a point where the two split bars cross tracks both at once.
    for (SplitAxis axis : kSplitAxes)
        hit.track[axis] = m_count[axis] > 1 && SplitBar(axis).Contains(x, y);
    return hit;
}

CSplitterLayout::Hit CSplitterLayout::KeyboardSplit() const
{
    Hit hit;
    for (SplitAxis axis : kSplitAxes)
    {
        // Asks only whether another line is allowed, not whether there is room for it, which is
        // left to CanSplit.
        hit.newLine[axis] = m_bDynamic && m_count[axis] < m_maxCount[axis];
        hit.track[axis] = hit.newLine[axis] || m_count[axis] > 1;
    }
    return hit;
}

SplitterRect CSplitterLayout::TrackerAt(SplitAxis axis, int pos) const
{
    return SplitterRect::Of(axis, {pos, kSplitBar}, {0, m_client[Across(axis)]});
}

int CSplitterLayout::TrackerLimit(SplitAxis axis) const
{
    // Keeps the tracker, itself kSplitBar thick, from running into the strip.
    return std::max(0, m_client[axis] - Strip(axis) - kSplitBar);
}

int CSplitterLayout::TrackerStart(SplitAxis axis, bool bNewLine, bool bKeyboard) const
{
    if (!bNewLine)
        return BarStart(axis);
    // The keyboard has no pointer to start from, so a new line begins halfway along the tracker's
    // range.
    return bKeyboard ? TrackerLimit(axis) / 2 : Box(axis).Along(axis).start;
}

CSplitterLayout::DropResult CSplitterLayout::DropAt(SplitAxis axis, int pos, bool bNewLine) const
{
    // The tracker covers the split bar, which starts after the first pane's two edges.
    const int first = pos - 2 * m_edge;
    // A new line is reported without a check of its size, which CanSplit judges.
    if (bNewLine)
        return {Drop::Split, first};
    if (m_count[axis] < 2)
        return {};
    // With an edge of 2, a RoomForTwo of 200 and a minimum of 30, a drop at 104 gives 100 and 100
    // and moves the bar. One at 24 gives a first pane of 20, which is removed, and one at 184
    // leaves 20 for the second, which is removed instead. If both are too small, the first goes.
    const int second = RoomForTwo(axis) - first;
    if (first < m_sizeMin[axis])
        return {Drop::RemoveFirst, first};
    if (second < m_sizeMin[axis])
        return {Drop::RemoveSecond, first};
    if (first != m_firstSize[axis])
        return {Drop::Move, first};
    return {};
}
