#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "framework/core/BarMargins.h"
#include "framework/core/DockPlacement.h"
#include "framework/core/ToolBarLayout.h"

std::ostream& operator<<(std::ostream& os, const BarSize& size)
{
    return os << size.cx << " x " << size.cy;
}

std::ostream& operator<<(std::ostream& os, const BarInsets& in)
{
    return os << "{" << in.left << ", " << in.top << ", " << in.right << ", " << in.bottom << "}";
}

std::ostream& operator<<(std::ostream& os, const BarRect& rc)
{
    return os << "{" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << "}";
}

namespace {

constexpr unsigned kTop = BarEdgeBit(BarEdge::Top);
constexpr unsigned kBottom = BarEdgeBit(BarEdge::Bottom);
constexpr unsigned kLeft = BarEdgeBit(BarEdge::Left);
constexpr unsigned kRight = BarEdgeBit(BarEdge::Right);
constexpr unsigned kAll = kTop | kBottom | kLeft | kRight;

// The borders differ on every side, so a figure taken from the wrong side shows.
constexpr BarInsets kBorders{1, 3, 5, 7};

BarMargins Margins(unsigned lines, bool bGripper, int padding, BarInsets borders = {})
{
    BarMargins m;
    m.borders = borders;
    m.borderLines = lines;
    m.bGripper = bGripper;
    m.padding = padding;
    return m;
}

TEST(BarMargins, InsetsAddBordersLinesGripperAndPadding)
{
    struct Case
    {
        const char* name;
        BarMargins margins;
        bool bHorz;
        bool bFloating;
        BarInsets expected;
    };
    const Case cases[] = {
        // The program's tool bar at the top: the gripper takes the left's padding, the line is at the bottom.
        {"tool bar at the top", Margins(kBottom, true, 2), true, false, {10, 2, 2, 4}},
        {"tool bar at the left", Margins(kRight, true, 2), false, false, {2, 10, 4, 2}},
        {"floating: no gripper, no line", Margins(kBottom, true, 2), true, true, {2, 2, 2, 2}},
        {"borders stay floating", Margins(kAll, true, 2, kBorders), true, true, {3, 5, 7, 9}},
        {"borders and every line", Margins(kAll, false, 0, kBorders), true, false, {3, 5, 7, 9}},
        {"status bar: gripper without padding", Margins(kTop, true, 0), true, false, {10, 2, 0, 0}},
        {"vertical gripper with borders", Margins(kLeft, true, 2, kBorders), false, false, {5, 13, 7, 9}},
        {"nothing", Margins(0, false, 0), false, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.margins.Insets(c.bHorz, c.bFloating)) << c.name;
}

TEST(BarMargins, TheGripperLiesInsideTheLinesAndBordersAtTheLeadingEdge)
{
    // A window of 400 x 40 whose client leaves 2 at the top and 4 at the bottom.
    constexpr BarRect kWindow{0, 0, 400, 40};
    constexpr BarRect kBarClient{10, 2, 398, 36};
    struct Case
    {
        const char* name;
        BarMargins margins;
        bool bHorz;
        bool bFloating;
        BarRect expected;
    };
    const Case cases[] = {
        {"the program's bar at the top", Margins(kBottom, true, 2), true, false, {0, 2, 10, 36}},
        {"a line on the left", Margins(kLeft | kBottom, true, 2), true, false, {2, 2, 12, 36}},
        // Across, the borders and lines cut it too, where they reach past the client.
        {"borders", Margins(kTop, true, 2, kBorders), true, false, {1, 5, 11, 33}},
        {"vertical", Margins(kRight, true, 2), false, false, {10, 0, 398, 10}},
        {"vertical with a line on top", Margins(kTop | kRight, true, 2), false, false, {10, 2, 398, 12}},
        {"floating", Margins(kBottom, true, 2), true, true, {}},
        {"no gripper", Margins(kBottom, false, 2), true, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.margins.GripperRect(kWindow, kBarClient, c.bHorz, c.bFloating)) << c.name;
}

TEST(BarMargins, TheStandardLineFollowsTheBarToItsNewEdge)
{
    struct Case
    {
        unsigned lines;
        std::optional<BarEdge> from;
        BarEdge to;
        unsigned expected;
    };
    const Case cases[] = {
        {kBottom, BarEdge::Top, BarEdge::Left, kRight},    // the line faces the client on each edge
        {kRight, BarEdge::Left, BarEdge::Bottom, kTop},
        {kTop, BarEdge::Bottom, BarEdge::Right, kLeft},
        {kLeft, BarEdge::Right, BarEdge::Top, kBottom},
        {kBottom, BarEdge::Top, BarEdge::Top, kBottom},    // the same edge
        {kTop, BarEdge::Top, BarEdge::Left, kTop},         // not the standard line: it stays
        {kAll, BarEdge::Top, BarEdge::Left, kAll},
        {0, BarEdge::Top, BarEdge::Left, 0},
        {kBottom, std::nullopt, BarEdge::Left, kBottom},   // no edge before
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, BarMargins::LinesAfterMove(c.lines, c.from, c.to))
            << c.lines << " to " << static_cast<int>(c.to);
}

// The program's tool bar: 13 buttons of 23 x 22 and 4 separators.
constexpr BarSize kButton{23, 22};
const std::vector<bool> kProgramEntries = {false, false, false, true,  false, false, false, true, false,
                                           true,  false, false, false, false, true,  false, false};
constexpr int kProgramRow = 13 * 23 + 4 * 8;

// Three buttons, a separator, two buttons.
const std::vector<bool> kSmall = {false, false, false, true, false, false};

TEST(ToolBarLayout, WrapsButtonsIntoRowsThatFitTheWidth)
{
    struct Case
    {
        const char* name;
        int cxWidth;
        BarSize size;
        std::vector<bool> wraps;
    };
    const CToolBarLayout layout(kButton, kSmall);
    const Case cases[] = {
        {"no width: one row", 0, {5 * 23 + 8, 22}, {false, false, false, false, false, false}},
        {"exactly one row", 5 * 23 + 8, {5 * 23 + 8, 22}, {false, false, false, false, false, false}},
        // The separator does not fit after three buttons: it ends the first row and takes no room.
        {"the separator ends the row", 3 * 23, {3 * 23, 44}, {false, false, false, true, false, false}},
        {"the separator fits, the button not", 3 * 23 + 8, {3 * 23 + 8, 44}, {false, false, false, true, false, false}},
        {"a button starts the next row", 2 * 23, {2 * 23, 66}, {false, true, false, true, false, false}},
        {"narrower than a button: one a row", 5, {23, 5 * 22}, {true, true, false, true, true, false}},
    };
    for (const Case& c : cases)
    {
        const CToolBarLayout::Rows rows = layout.WrapAt(c.cxWidth);
        EXPECT_EQ(c.size, rows.size) << c.name;
        EXPECT_EQ(c.wraps, rows.wraps) << c.name;
    }
}

TEST(ToolBarLayout, AnEmptyBarIsOneButtonWideInRowsAndNothingLongUnwrapped)
{
    const CToolBarLayout empty(kButton, {});
    EXPECT_EQ((BarSize{23, 22}), empty.WrapAt(0).size);
    EXPECT_EQ((BarSize{0, 22}), empty.Line(true));
    EXPECT_EQ((BarSize{23, 0}), empty.Line(false));
}

TEST(ToolBarLayout, LinesPutSeparatorsBetweenTheButtons)
{
    const CToolBarLayout layout(kButton, kProgramEntries);
    EXPECT_EQ((BarSize{kProgramRow, 22}), layout.Line(true));
    EXPECT_EQ((BarSize{23, 13 * 22 + 4 * 8}), layout.Line(false));
}

TEST(ToolBarLayout, FloatingRowsWrapOnlyWhenOneRowDoesNotFit)
{
    const CToolBarLayout layout(kButton, kSmall);
    EXPECT_EQ(0, layout.FloatRowsWidth(1000));
    EXPECT_EQ(0, layout.FloatRowsWidth(5 * 23 + 8));
    // Rows as wide as their widest row, never wider than the room.
    EXPECT_EQ(4 * 23 + 8, layout.FloatRowsWidth(5 * 23 + 7));
    EXPECT_EQ(3 * 23, layout.FloatRowsWidth(3 * 23 + 7));
    // Less room than one button still gives rows one button wide.
    EXPECT_EQ(23, layout.FloatRowsWidth(0));
    EXPECT_EQ(23, layout.FloatRowsWidth(-40));
}

TEST(ToolBarLayout, AHeightGivesTheWidestRowsThatAreAtLeastThatTall)
{
    const CToolBarLayout layout(kButton, kSmall);
    struct Case
    {
        int cyContent;
        int cx;
    };
    const Case cases[] = {
        {0, 5 * 23 + 8}, {22, 5 * 23 + 8}, {23, 4 * 23 + 8}, {44, 4 * 23 + 8},
        {45, 2 * 23 + 8}, {67, 23 + 8}, {500, 23},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.cx, layout.WidthForHeight(c.cyContent)) << c.cyContent;
        EXPECT_GE(layout.WrapAt(c.cx).size.cy, std::min(c.cyContent, 5 * 22)) << c.cyContent;
    }
}

TEST(ToolBarLayout, DragSizesAreTheBarFloatingAndDockedOnEachEdge)
{
    const CToolBarLayout layout(kButton, kProgramEntries);
    // The program's bar: docked at the top, gripper, padding 2, no borders.
    const BarMargins program = Margins(kBottom, true, 2);
    struct Case
    {
        const char* name;
        BarMargins margins;
        BarEdge to;
        BarSize size;
    };
    const Case cases[] = {
        {"top", program, BarEdge::Top, {kProgramRow + 12, 22 + 6}},
        {"bottom", program, BarEdge::Bottom, {kProgramRow + 12, 22 + 6}},
        {"left", program, BarEdge::Left, {23 + 6, 13 * 22 + 4 * 8 + 12}},
        {"right", program, BarEdge::Right, {23 + 6, 13 * 22 + 4 * 8 + 12}},
        // Borders count on every side; a bar without lines has none docked either.
        {"borders", Margins(kBottom, true, 2, kBorders), BarEdge::Left, {23 + 6 + 6, 13 * 22 + 4 * 8 + 12 + 10}},
        {"no lines", Margins(0, false, 2), BarEdge::Top, {kProgramRow + 4, 22 + 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, layout.DockedSize(c.margins, BarEdge::Top, c.to)) << c.name;

    EXPECT_EQ((BarSize{kProgramRow + 4, 22 + 4}), layout.FloatingSize(program, 0));
    const int cxRows = layout.FloatRowsWidth(100);
    EXPECT_EQ((BarSize{cxRows + 4, layout.WrapAt(cxRows).size.cy + 4}), layout.FloatingSize(program, cxRows));
    EXPECT_EQ((BarSize{kProgramRow + 4 + 6, 22 + 4 + 10}), layout.FloatingSize(Margins(kBottom, true, 2, kBorders), 0));
}

// A frame's client on the screen with a status bar along its bottom.
constexpr BarRect kClient{100, 50, 900, 650};
constexpr BarRect kStatus{100, 630, 900, 650};
constexpr BarRect kArea{100, 50, 900, 630};

TEST(DockPlacement, TheDockingAreaEndsAboveTheOuterBars)
{
    EXPECT_EQ(kClient, CDockPlacement::DockingArea(kClient, {}));
    EXPECT_EQ(kArea, CDockPlacement::DockingArea(kClient, {kStatus}));
    // A bar whose top is not inside the area (at its top, or below it) cuts nothing.
    EXPECT_EQ(kClient, CDockPlacement::DockingArea(kClient, {{100, 50, 900, 70}, {100, 650, 900, 670}}));
    // Two outer bars: the one higher up wins, in either order.
    EXPECT_EQ((BarRect{100, 50, 900, 600}), CDockPlacement::DockingArea(kClient, {kStatus, {100, 600, 900, 630}}));
    EXPECT_EQ((BarRect{100, 50, 900, 600}), CDockPlacement::DockingArea(kClient, {{100, 600, 900, 630}, kStatus}));
}

TEST(DockPlacement, ADropDocksOnTheNearestAllowedEdgeWithinTheBand)
{
    struct Case
    {
        const char* name;
        BarPoint pt;
        unsigned allowed;
        int nDepth;
        std::optional<BarEdge> edge;
    };
    const Case cases[] = {
        {"just inside the top", {500, 50}, kAll, 28, BarEdge::Top},
        {"just inside the bottom", {500, 629}, kAll, 28, BarEdge::Bottom},
        {"just inside the left", {100, 300}, kAll, 28, BarEdge::Left},
        {"just inside the right", {899, 300}, kAll, 28, BarEdge::Right},
        {"the band's last pixel", {500, 50 + 27}, kAll, 28, BarEdge::Top},
        {"past the band", {500, 50 + 28}, kAll, 28, std::nullopt},
        {"half the band outside", {500, 50 - 14}, kAll, 28, BarEdge::Top},
        {"further outside", {500, 50 - 15}, kAll, 28, std::nullopt},
        {"outside on the right", {899 + 14, 300}, kAll, 28, BarEdge::Right},
        {"the middle", {500, 340}, kAll, 28, std::nullopt},
        // The top-left corner is as near the top as the left: the top comes first.
        {"a corner tie", {110, 60}, kAll, 28, BarEdge::Top},
        {"nearer the left", {105, 60}, kAll, 28, BarEdge::Left},
        {"the top not allowed", {110, 60}, kLeft | kRight, 28, BarEdge::Left},
        {"no edge allowed", {500, 50}, 0, 28, std::nullopt},
        // A thin bar still docks within the least band.
        {"the least band", {500, 50 + 7}, kAll, 3, BarEdge::Top},
        {"past the least band", {500, 50 + 8}, kAll, 3, std::nullopt},
        {"a thick bar's band", {500, 50 + 60}, kAll, 80, BarEdge::Top},
        // Above the status bar the bottom edge is the docking area's, not the client's.
        {"over the status bar", {500, 643}, kAll, 28, BarEdge::Bottom},
        {"low on the status bar", {500, 644}, kAll, 28, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.edge, CDockPlacement::EdgeAt(kArea, c.nDepth, c.allowed, c.pt)) << c.name;
}

TEST(DockPlacement, TheTrackingFrameKeepsThePointersPlaceAsFarAsItsSizeAllows)
{
    EXPECT_EQ((BarRect{90, 195, 390, 223}), CDockPlacement::TrackRect({100, 200}, {10, 5}, {300, 28}));
    // A shape narrower than where the pointer held the bar: the pointer is on its last pixel.
    EXPECT_EQ((BarRect{72, 195, 101, 540}), CDockPlacement::TrackRect({100, 200}, {40, 5}, {29, 345}));
    EXPECT_EQ((BarRect{61, 173, 101, 201}), CDockPlacement::TrackRect({100, 200}, {40, 50}, {40, 28}));
}

}  // namespace
