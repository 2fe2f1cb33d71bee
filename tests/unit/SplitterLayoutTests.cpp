/*
 * Checks where a splitter of one or two rows and columns puts its panes, cells, split bars, boxes
 * and scroll bars, as plain figures with no window. Layout builds a layout from Settings, and
 * Split then adds a second line on an axis. For a drag, HitTest or KeyboardSplit picks the
 * trackers, TrackerStart and TrackerLimit place them, and DropAt tells what the final position
 * means without changing the layout. In axis pairs x belongs to the columns and y to the rows.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/core/SplitterLayout.h"

// Right and bottom lie just outside the rectangle: a strip from 781 to 798 is 17 wide.
std::ostream& operator<<(std::ostream& os, const SplitterRect& rc)
{
    return os << "{" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << "}";
}

// Prints the size rather than the end, so "[213 +370]" reaches up to 583.
std::ostream& operator<<(std::ostream& os, const SplitterSpan& span)
{
    return os << "[" << span.start << " +" << span.size << "]";
}

namespace {

using Axis = SplitAxis;
using Drop = CSplitterLayout::Drop;
using DropResult = CSplitterLayout::DropResult;

// The border on both sides of a pane. A pane without a strip beside it is thus 4 smaller than its
// cell.
constexpr int kEdge = 2;
// The strips differ in thickness, so a figure taken from the wrong axis shows.
constexpr AxisPair<int> kStrips{17, 15};

// The defaults describe a dynamic splitter with room for two lines each way. A test changes what
// it needs and passes the result to Layout.
struct Settings
{
    AxisPair<int> client{800, 600};
    AxisPair<int> maxCount{2, 2};
    AxisPair<int> sizeMin{10, 10};
    bool bDynamic = true;
    // x gives the columns their horizontal bars in the bottom strip, y gives the rows their
    // vertical bars in the right one.
    AxisPair<bool> lineBars{true, true};
    AxisPair<int> strips = kStrips;
};

// A layout of one pane made with the settings.
CSplitterLayout Layout(const Settings& s = {})
{
    CSplitterLayout layout;
    layout.Configure(s.maxCount, s.sizeMin, s.bDynamic, s.lineBars);
    layout.SetFrame(s.client, kEdge, s.strips);
    // One line on each axis is the state from which the tests call Split.
    layout.SetCount(Axis::Columns, 1);
    layout.SetCount(Axis::Rows, 1);
    return layout;
}

// Two rows (the first 200 high) and two columns (the first 300 wide) of the default settings.
CSplitterLayout FourPanes()
{
    CSplitterLayout layout = Layout();
    layout.Split(Axis::Rows, 200);
    layout.Split(Axis::Columns, 300);
    return layout;
}

// The width is 800 - 17 - 2 * 2 = 779, from 2 to 781, and the height 600 - 15 - 2 * 2 = 581. The
// cell is the whole client, strips included. A box is 7 long, so the scroll bar after it starts at
// 9.
TEST(SplitterLayout, OnePaneFillsTheClientButForItsEdgeAndTheStrips)
{
    const CSplitterLayout layout = Layout();
    EXPECT_EQ((SplitterRect{2, 2, 781, 583}), layout.Pane(0, 0));
    EXPECT_EQ((SplitterRect{0, 0, 800, 600}), layout.Cell(0, 0));
    EXPECT_EQ((SplitterSpan{2, 779}), layout.PaneSpan(Axis::Columns, 0));
    EXPECT_EQ((SplitterSpan{2, 581}), layout.PaneSpan(Axis::Rows, 0));
    EXPECT_EQ(SplitterSpan{}, layout.PaneSpan(Axis::Rows, 1));
    // The boxes take the start of the first line's bars.
    EXPECT_EQ((SplitterRect{781, 2, 798, 9}), layout.Box(Axis::Rows));
    EXPECT_EQ((SplitterRect{2, 583, 9, 598}), layout.Box(Axis::Columns));
    EXPECT_EQ((SplitterRect{781, 9, 798, 583}), layout.ScrollBar(Axis::Rows, 0));
    EXPECT_EQ((SplitterRect{9, 583, 781, 598}), layout.ScrollBar(Axis::Columns, 0));
}

// Down the rows come 2 of edge, 200 of pane, 2 of edge up to 204, 7 of split bar up to 211 and 2
// of edge up to 213. The second pane gets the rest up to 583, which is 370. Across the columns the
// same steps give 300 and 468.
TEST(SplitterLayout, FourPanesShareTheRoomAroundTwoSplitBars)
{
    const CSplitterLayout layout = FourPanes();
    EXPECT_EQ((SplitterRect{2, 2, 302, 202}), layout.Pane(0, 0));
    EXPECT_EQ((SplitterRect{313, 2, 781, 202}), layout.Pane(0, 1));
    EXPECT_EQ((SplitterRect{2, 213, 302, 583}), layout.Pane(1, 0));
    EXPECT_EQ((SplitterRect{313, 213, 781, 583}), layout.Pane(1, 1));
    // The last row's and column's cells hold the strips.
    EXPECT_EQ((SplitterRect{0, 0, 304, 204}), layout.Cell(0, 0));
    EXPECT_EQ((SplitterRect{311, 0, 800, 204}), layout.Cell(0, 1));
    EXPECT_EQ((SplitterRect{0, 211, 304, 600}), layout.Cell(1, 0));
    EXPECT_EQ((SplitterRect{311, 211, 800, 600}), layout.Cell(1, 1));
    EXPECT_EQ((SplitterRect{0, 204, 800, 211}), layout.SplitBar(Axis::Rows));
    EXPECT_EQ((SplitterRect{304, 0, 311, 600}), layout.SplitBar(Axis::Columns));
    EXPECT_EQ((SplitterRect{304, 204, 311, 211}), layout.Crossing());
    // Nothing more to split: no boxes, whole bars.
    EXPECT_FALSE(layout.HasBox(Axis::Rows));
    EXPECT_FALSE(layout.HasBox(Axis::Columns));
    EXPECT_TRUE(layout.Box(Axis::Rows).IsEmpty());
    EXPECT_EQ((SplitterRect{781, 2, 798, 202}), layout.ScrollBar(Axis::Rows, 0));
    EXPECT_EQ((SplitterRect{781, 213, 798, 583}), layout.ScrollBar(Axis::Rows, 1));
    EXPECT_EQ((SplitterRect{2, 583, 302, 598}), layout.ScrollBar(Axis::Columns, 0));
    EXPECT_EQ((SplitterRect{313, 583, 781, 598}), layout.ScrollBar(Axis::Columns, 1));
}

// The right strip belongs to the rows and the bottom one to the columns. It is kept if its axis
// has bars, or if splitting is dynamic and the axis may have two lines. Otherwise the pane takes
// its room and reaches 798 instead of 781, or 598 instead of 583.
TEST(SplitterLayout, StripsAreThereForBarsOrForABoxThatCanBe)
{
    struct Case
    {
        const char* what;
        Settings settings;
        SplitterRect pane;
        bool rowBox;
        bool columnBox;
    };
    Settings dynamicNoBars;
    dynamicNoBars.lineBars = {false, false};
    // The variants are copies of one another, so a setting made above carries down: columnsOnly
    // has no line bars either.
    Settings columnsOnly = dynamicNoBars;
    columnsOnly.maxCount = {2, 1};
    Settings fixedWithBars;
    fixedWithBars.bDynamic = false;
    Settings fixedNoBars = fixedWithBars;
    fixedNoBars.lineBars = {false, false};
    Settings rowBarsOnly = fixedWithBars;
    rowBarsOnly.lineBars = {false, true};
    const Case cases[] = {
        {"dynamic with bars", Settings{}, {2, 2, 781, 583}, true, true},
        {"dynamic without bars keeps the strips for its boxes", dynamicNoBars, {2, 2, 781, 583}, true, true},
        {"only columns split: no strip at the right", columnsOnly, {2, 2, 798, 583}, false, true},
        {"fixed with bars", fixedWithBars, {2, 2, 781, 583}, false, false},
        {"fixed without bars", fixedNoBars, {2, 2, 798, 598}, false, false},
        {"fixed with the rows' vertical bars", rowBarsOnly, {2, 2, 781, 598}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CSplitterLayout layout = Layout(c.settings);
        EXPECT_EQ(c.pane, layout.Pane(0, 0));
        EXPECT_EQ(c.rowBox, layout.HasBox(Axis::Rows));
        EXPECT_EQ(c.columnBox, layout.HasBox(Axis::Columns));
        EXPECT_EQ(c.rowBox, !layout.Box(Axis::Rows).IsEmpty());
        EXPECT_EQ(c.columnBox, !layout.Box(Axis::Columns).IsEmpty());
    }
    const CSplitterLayout layout = Layout(columnsOnly);
    EXPECT_EQ((SplitterRect{2, 583, 9, 598}), layout.Box(Axis::Columns));
    // A strip that is not kept still has a place: the bar lies at 798 with no width.
    EXPECT_EQ((SplitterRect{798, 2, 798, 583}), layout.ScrollBar(Axis::Rows, 0));
    EXPECT_EQ(600 - 15 - 7, layout.TrackerLimit(Axis::Rows));
    EXPECT_EQ(800 - 7, layout.TrackerLimit(Axis::Columns));
}

// Configure brings values into range instead of refusing them: a maximum of 0 becomes 1 and 5
// becomes 2, and a minimum of -3 becomes 0. No frame is needed to read them back.
TEST(SplitterLayout, SettingsAreBoundedToTwoLinesAndNoNegativeMinimum)
{
    CSplitterLayout layout;
    layout.Configure({0, 5}, {-3, 4}, true, {false, true});
    EXPECT_EQ(1, layout.MaxCount(Axis::Columns));
    EXPECT_EQ(2, layout.MaxCount(Axis::Rows));
    EXPECT_EQ(0, layout.MinSize(Axis::Columns));
    EXPECT_EQ(4, layout.MinSize(Axis::Rows));
    EXPECT_TRUE(layout.HasLineBars(Axis::Rows));
    EXPECT_FALSE(layout.HasLineBars(Axis::Columns));
}

// The first pane and what it leaves of the room must both reach the minimum. Of 570, a first pane
// of 560 leaves 10 and passes, while 561 leaves 9 and fails. A minimum of 285 fits exactly twice,
// 286 does not. With a minimum of 0 an empty second pane is allowed, so 768 passes and 769 fails.
TEST(SplitterLayout, ASplitMustLeaveBothPanesTheMinimum)
{
    // Room for two panes: 600 - 15 - 4 * 2 - 7 = 570 high, 800 - 17 - 8 - 7 = 768 wide.
    struct Case
    {
        Axis axis;
        int sizeMin;
        int firstSize;
        bool bSplits;
    } cases[] = {
        {Axis::Rows, 10, 9, false},     {Axis::Rows, 10, 10, true},       {Axis::Rows, 10, 560, true},
        {Axis::Rows, 10, 561, false},   {Axis::Rows, 10, -1, false},      {Axis::Columns, 10, 10, true},
        {Axis::Columns, 10, 758, true}, {Axis::Columns, 10, 759, false},  {Axis::Columns, 0, 768, true},
        {Axis::Columns, 0, 769, false}, {Axis::Rows, 285, 285, true},     {Axis::Rows, 286, 285, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.axis == Axis::Rows ? "row " : "column ") << c.firstSize
                                        << " min " << c.sizeMin);
        Settings s;
        s.sizeMin = {c.sizeMin, c.sizeMin};
        EXPECT_EQ(c.bSplits, Layout(s).CanSplit(c.axis, c.firstSize));
    }
    EXPECT_EQ(570, Layout().RoomForTwo(Axis::Rows));
    EXPECT_EQ(768, Layout().RoomForTwo(Axis::Columns));

    // No split without dynamic splitting, past the maximum, or twice.
    Settings fixed;
    fixed.bDynamic = false;
    EXPECT_FALSE(Layout(fixed).CanSplit(Axis::Rows, 200));
    Settings oneColumn;
    oneColumn.maxCount = {1, 2};
    EXPECT_FALSE(Layout(oneColumn).CanSplit(Axis::Columns, 200));
    EXPECT_TRUE(Layout(oneColumn).CanSplit(Axis::Rows, 200));
    EXPECT_FALSE(FourPanes().CanSplit(Axis::Rows, 200));
}

// The room for two panes is the height less 30. At 300 it is 270, so the second pane gets 70; at
// 230 it gets nothing; at 150 the first pane itself shrinks to 120. At 20 the room would be -10
// and counts as 0, which leaves both panes empty and the bar at 4.
TEST(SplitterLayout, TheFirstPaneGivesWayWhenTheClientShrinks)
{
    struct Case
    {
        int cy;
        SplitterSpan first;
        SplitterSpan second;
        int barStart;
        int limit;
    } cases[] = {
        {600, {2, 200}, {213, 370}, 204, 578},
        {300, {2, 200}, {213, 70}, 204, 278},
        {230, {2, 200}, {213, 0}, 204, 208},
        {150, {2, 120}, {133, 0}, 124, 128},
        {20, {2, 0}, {13, 0}, 4, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "client height " << c.cy);
        CSplitterLayout layout = Layout();
        layout.Split(Axis::Rows, 200);
        layout.SetFrame({800, c.cy}, kEdge, kStrips);
        EXPECT_EQ(c.first, layout.PaneSpan(Axis::Rows, 0));
        EXPECT_EQ(c.second, layout.PaneSpan(Axis::Rows, 1));
        EXPECT_EQ(c.barStart, layout.SplitBar(Axis::Rows).top);
        EXPECT_EQ(c.limit, layout.TrackerLimit(Axis::Rows));
        // FirstSize reports the size that was asked for, not the one shown, so a shrinking client
        // does not overwrite it.
        EXPECT_EQ(200, layout.FirstSize(Axis::Rows));
    }
}

// A box is as long as the smaller of 7 and the first pane, here 5 for the rows and 4 for the
// columns. The rows' scroll bar starts where the box ends, at 7, and has no length left.
TEST(SplitterLayout, ABoxIsNeverLongerThanTheFirstPane)
{
    Settings s;
    s.client = {25, 24};
    const CSplitterLayout layout = Layout(s);
    // Panes of 25 - 17 - 4 = 4 by 24 - 15 - 4 = 5 pixels.
    EXPECT_EQ((SplitterRect{6, 2, 23, 7}), layout.Box(Axis::Rows));
    EXPECT_EQ((SplitterRect{2, 7, 6, 22}), layout.Box(Axis::Columns));
    EXPECT_TRUE(layout.ScrollBar(Axis::Rows, 0).IsEmpty());
    EXPECT_EQ(7, layout.ScrollBar(Axis::Rows, 0).top);

    // Here 10 - 17 - 4 is below zero. Sizes, limits and rooms stop at 0, and an empty box cannot
    // be hit.
    s.client = {10, 10};
    const CSplitterLayout tiny = Layout(s);
    EXPECT_EQ((SplitterSpan{2, 0}), tiny.PaneSpan(Axis::Columns, 0));
    EXPECT_TRUE(tiny.Box(Axis::Rows).IsEmpty());
    EXPECT_FALSE(tiny.HitTest(2, 2).Any());
    EXPECT_EQ(0, tiny.TrackerLimit(Axis::Rows));
    EXPECT_EQ(0, tiny.RoomForTwo(Axis::Columns));
}

// In a hit, track names the axes whose tracker moves, and newLine those where the drop makes a
// line instead of moving a bar. Column 797 is the last inside the row box and 798 is outside. A
// split bar can be taken along its whole length, even beside the strip at 799, and the crossing
// takes both bars.
TEST(SplitterLayout, APressTakesHoldOfTheBoxOrTheBarsUnderIt)
{
    using Hit = CSplitterLayout::Hit;
    const Hit none;
    const Hit rowBox{{false, true}, {false, true}};
    const Hit columnBox{{true, false}, {true, false}};
    const Hit rowBar{{false, true}, {false, false}};
    const Hit columnBar{{true, false}, {false, false}};
    const Hit both{{true, true}, {false, false}};
    struct Case
    {
        bool bFourPanes;
        int x;
        int y;
        Hit hit;
    } cases[] = {
        {false, 781, 2, rowBox},    {false, 797, 8, rowBox},   {false, 798, 2, none},
        {false, 790, 9, none},      {false, 790, 1, none},     {false, 2, 583, columnBox},
        {false, 8, 597, columnBox}, {false, 9, 590, none},     {false, 400, 300, none},
        {true, 100, 204, rowBar},   {true, 100, 210, rowBar},  {true, 100, 211, none},
        {true, 100, 203, none},     {true, 304, 100, columnBar}, {true, 310, 590, columnBar},
        {true, 311, 100, none},     {true, 307, 207, both},    {true, 790, 5, none},
        {true, 799, 207, rowBar},   {true, 0, 207, rowBar},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.bFourPanes ? "four panes at " : "one pane at ") << c.x << ","
                                        << c.y);
        const CSplitterLayout layout = c.bFourPanes ? FourPanes() : Layout();
        const Hit hit = layout.HitTest(c.x, c.y);
        EXPECT_EQ(c.hit.track.x, hit.track.x);
        EXPECT_EQ(c.hit.track.y, hit.track.y);
        EXPECT_EQ(c.hit.newLine.x, hit.newLine.x);
        EXPECT_EQ(c.hit.newLine.y, hit.newLine.y);
        EXPECT_EQ(c.hit.Any(), hit.Any());
    }
}

// track is set for an axis that is split already or can still be split, newLine for the second
// kind alone. A fixed layout makes no new line, but a bar it has can still be moved.
TEST(SplitterLayout, AKeyboardSplitMakesTheLinesThatCanBeAndMovesTheBarsThatAre)
{
    using Hit = CSplitterLayout::Hit;
    Settings fixed;
    fixed.bDynamic = false;
    Settings columnsOnly;
    columnsOnly.maxCount = {2, 1};
    struct Case
    {
        const char* what;
        Settings settings;
        AxisPair<int> split;  // first pane sizes of the lines split before, 0 for none
        Hit hit;
    } cases[] = {
        {"one pane: both new lines", Settings{}, {0, 0}, {{true, true}, {true, true}}},
        {"two rows: a new column, the row bar moves", Settings{}, {0, 200}, {{true, true}, {true, false}}},
        {"two columns: a new row, the column bar moves", Settings{}, {300, 0}, {{true, true}, {false, true}}},
        {"four panes: both bars move", Settings{}, {300, 200}, {{true, true}, {false, false}}},
        {"one row at most: a new column only", columnsOnly, {0, 0}, {{true, false}, {true, false}}},
        {"fixed, one pane: nothing", fixed, {0, 0}, {}},
        {"fixed, two rows: the row bar moves", fixed, {0, 200}, {{false, true}, {false, false}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSplitterLayout layout = Layout(c.settings);
        for (Axis axis : kSplitAxes)
        {
            // Split does not ask for dynamic splitting as CanSplit does, which is how the fixed
            // case gets its two rows.
            if (c.split[axis] > 0)
                layout.Split(axis, c.split[axis]);
        }
        const Hit hit = layout.KeyboardSplit();
        EXPECT_EQ(c.hit.track.x, hit.track.x);
        EXPECT_EQ(c.hit.track.y, hit.track.y);
        EXPECT_EQ(c.hit.newLine.x, hit.newLine.x);
        EXPECT_EQ(c.hit.newLine.y, hit.newLine.y);
    }
}

// The limit is the client less the strip and the bar's 7: 600 - 15 - 7 = 578. The second argument
// asks for a new line. Its tracker starts halfway, at 289, if the third is set, and otherwise at
// the edge, 2. A line that exists starts on its own bar, at 304 even with the third set.
TEST(SplitterLayout, TrackersStartOnTheirBarTheirBoxOrHalfway)
{
    const CSplitterLayout one = Layout();
    EXPECT_EQ(578, one.TrackerLimit(Axis::Rows));
    EXPECT_EQ(776, one.TrackerLimit(Axis::Columns));
    EXPECT_EQ(289, one.TrackerStart(Axis::Rows, true, true));
    EXPECT_EQ(388, one.TrackerStart(Axis::Columns, true, true));
    EXPECT_EQ(2, one.TrackerStart(Axis::Rows, true, false));
    EXPECT_EQ(2, one.TrackerStart(Axis::Columns, true, false));

    const CSplitterLayout four = FourPanes();
    EXPECT_EQ(204, four.TrackerStart(Axis::Rows, false, false));
    EXPECT_EQ(304, four.TrackerStart(Axis::Columns, false, true));
    EXPECT_EQ(578, four.TrackerLimit(Axis::Rows));
    // A tracker is a split bar's rectangle wherever it is.
    EXPECT_EQ((SplitterRect{0, 50, 800, 57}), four.TrackerAt(Axis::Rows, 50));
    // At the limit the tracker ends at 783, right against the strip of 17.
    EXPECT_EQ((SplitterRect{776, 0, 783, 600}), four.TrackerAt(Axis::Columns, 776));
}

TEST(SplitterLayout, ADroppedTrackerSplitsMovesOrRemovesALine)
{
    // Two rows, the first 200 high, in a room of 570; two columns, 300 wide, in 768.
    struct Case
    {
        Axis axis;
        int pos;
        DropResult result;
    } cases[] = {
        {Axis::Rows, 204, {Drop::None, 0}},          {Axis::Rows, 300, {Drop::Move, 296}},
        {Axis::Rows, 14, {Drop::Move, 10}},          {Axis::Rows, 13, {Drop::RemoveFirst, 9}},
        {Axis::Rows, 0, {Drop::RemoveFirst, -4}},    {Axis::Rows, 564, {Drop::Move, 560}},
        {Axis::Rows, 565, {Drop::RemoveSecond, 561}}, {Axis::Rows, 578, {Drop::RemoveSecond, 574}},
        {Axis::Columns, 304, {Drop::None, 0}},       {Axis::Columns, 250, {Drop::Move, 246}},
        {Axis::Columns, 762, {Drop::Move, 758}},     {Axis::Columns, 763, {Drop::RemoveSecond, 759}},
        {Axis::Columns, 13, {Drop::RemoveFirst, 9}},
    };
    const CSplitterLayout layout = FourPanes();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.axis == Axis::Rows ? "row tracker at " : "column tracker at ")
                                        << c.pos);
        const DropResult result = layout.DropAt(c.axis, c.pos, false);
        EXPECT_EQ(static_cast<int>(c.result.drop), static_cast<int>(result.drop));
        if (c.result.drop != Drop::None)
        {
            EXPECT_EQ(c.result.firstSize, result.firstSize);
        }
    }

    // From a box: a new line whose first pane ends at the tracker, whatever it
    // leaves (the split itself checks the minimum); one line and no box: nothing.
    const CSplitterLayout one = Layout();
    EXPECT_EQ((DropResult{Drop::Split, 246}), one.DropAt(Axis::Rows, 250, true));
    // 2 less the 4 pixels of edges gives -2 and is still reported as a split. CanSplit is what
    // turns such a size down.
    EXPECT_EQ((DropResult{Drop::Split, -2}), one.DropAt(Axis::Columns, 2, true));
    EXPECT_EQ(Drop::None, one.DropAt(Axis::Rows, 250, false).drop);
}

// The same splitter turned over its diagonal: every figure of one axis
// becomes the other's.
TEST(SplitterLayout, BothAxesFollowOneRule)
{
    // The figures differ between the axes, because equal ones would hide a mix-up of x and y. With
    // a maximum of {2, 1}, the columns of a and the rows of b are the lines that can be split.
    Settings s;
    s.client = {640, 355};
    s.maxCount = {2, 1};
    s.sizeMin = {12, 30};
    s.lineBars = {true, false};
    Settings t = s;
    t.client = {s.client.y, s.client.x};
    t.maxCount = {s.maxCount.y, s.maxCount.x};
    t.sizeMin = {s.sizeMin.y, s.sizeMin.x};
    t.lineBars = {s.lineBars.y, s.lineBars.x};
    t.strips = {kStrips.y, kStrips.x};
    // Mirrors a rectangle on the diagonal by swapping left with top and right with bottom.
    auto turned = [](const SplitterRect& rc) { return SplitterRect{rc.top, rc.left, rc.bottom, rc.right}; };
    for (int split = 0; split < 2; ++split)
    {
        SCOPED_TRACE(split ? "split" : "one pane");
        CSplitterLayout a = Layout(s);
        CSplitterLayout b = Layout(t);
        if (split)
        {
            a.Split(Axis::Columns, 250);
            b.Split(Axis::Rows, 250);
        }
        for (int i = 0; i <= split; ++i)
        {
            // Pane and Cell take the row first and then the column, so column i of a matches row i
            // of b.
            EXPECT_EQ(turned(a.Pane(0, i)), b.Pane(i, 0));
            EXPECT_EQ(turned(a.Cell(0, i)), b.Cell(i, 0));
            EXPECT_EQ(turned(a.ScrollBar(Axis::Columns, i)), b.ScrollBar(Axis::Rows, i));
        }
        EXPECT_EQ(turned(a.ScrollBar(Axis::Rows, 0)), b.ScrollBar(Axis::Columns, 0));
        EXPECT_EQ(turned(a.Box(Axis::Columns)), b.Box(Axis::Rows));
        EXPECT_EQ(turned(a.Box(Axis::Rows)), b.Box(Axis::Columns));
        EXPECT_EQ(turned(a.SplitBar(Axis::Columns)), b.SplitBar(Axis::Rows));
        // Across gives the other axis, so the columns of a are held against the rows of b. With
        // the first column at 250, a drop at 100 means a move to 96; with one pane and no box it
        // means nothing, on both sides alike.
        for (Axis axis : kSplitAxes)
        {
            EXPECT_EQ(a.TrackerLimit(axis), b.TrackerLimit(Across(axis)));
            EXPECT_EQ(a.RoomForTwo(axis), b.RoomForTwo(Across(axis)));
            EXPECT_EQ(a.DropAt(axis, 100, false), b.DropAt(Across(axis), 100, false));
            EXPECT_EQ(a.CanSplit(axis, 40), b.CanSplit(Across(axis), 40));
        }
    }
}

}  // namespace
