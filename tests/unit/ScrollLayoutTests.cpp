/*
 * Checks the arithmetic of a scrolled view with plain numbers and no window. A layout takes its
 * extent and steps from SetSizes, then Fit settles which bars the view needs and what client is
 * left beside them. Bar and Clamp are asked after Fit, whereas Destination and Furthest are asked
 * of a layout that was only sized. The cases stand in tables, and SCOPED_TRACE adds the label or
 * the figures of a case to its failure.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/core/ScrollLayout.h"

// Stands outside the unnamed namespace so that GoogleTest finds it through the argument's type.
// Without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& os, const ScrollBarState& bar)
{
    return os << "{max " << bar.max << ", page " << bar.page << ", pos " << bar.pos << "}";
}

template <class T>
std::ostream& operator<<(std::ostream& os, const ScrollPair<T>& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

namespace {

using Axis = ScrollAxis;
using Pair = ScrollPair<int>;

// The bars differ in thickness, so a figure taken from the wrong axis shows:
// the horizontal bar is 15 high, the vertical one 17 wide.
constexpr Pair kBars{15, 17};

// A page or line left out is zero, which asks SetSizes to work out the step itself. The result has
// not been through Fit.
CScrollLayout Sized(Pair total, Pair page = {}, Pair line = {})
{
    CScrollLayout layout;
    layout.SetSizes(total, page, line);
    return layout;
}

// A missing page is a tenth of the extent and a missing line a tenth of the page: 1999 gives 199
// and then 19, while a given page of 500 gives a line of 50. A step that would round down to 0
// becomes 1, as for an extent of 9, unless there is no extent at all.
TEST(ScrollLayout, StepsNotGivenAreATenthOfTheExtentAndOfThePage)
{
    struct Case
    {
        const char* what;
        Pair total;
        Pair page;
        Pair line;
        Pair wantTotal;
        Pair wantPage;
        Pair wantLine;
    } cases[] = {
        {"tenths, rounded down", {1999, 1050}, {}, {}, {1999, 1050}, {199, 105}, {19, 10}},
        {"a given page, a line a tenth of it", {2048, 2048}, {500, 0}, {}, {2048, 2048}, {500, 204}, {50, 20}},
        {"given steps stand", {2048, 2048}, {300, 400}, {7, 9}, {2048, 2048}, {300, 400}, {7, 9}},
        {"at least a pixel", {9, 95}, {}, {}, {9, 95}, {1, 9}, {1, 1}},
        {"nothing to scroll, no steps", {0, 0}, {}, {}, {0, 0}, {0, 0}, {0, 0}},
        {"a negative extent is none", {-5, 40}, {-3, 0}, {}, {0, 40}, {0, 4}, {0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CScrollLayout layout = Sized(c.total, c.page, c.line);
        EXPECT_EQ(c.wantTotal, layout.Extent());
        EXPECT_EQ(c.wantPage, layout.PageStep());
        EXPECT_EQ(c.wantLine, layout.LineStep());
    }
}

// One bar can bring on the other. At 600 x 401 the height exceeds 400, so the vertical bar takes
// 17 of the width; 600 no longer fits in 583, so the horizontal bar comes too and leaves 385. At
// 583 x 401 the width still fits and the vertical bar stays alone.
TEST(ScrollLayout, OwnBarsShowWhileTheExtentExceedsTheRoomBesideTheOtherBar)
{
    // A client of 600 x 400 with no bar of the view's own showing.
    const Pair client{600, 400};
    struct Case
    {
        const char* what;
        Pair total;
        ScrollPair<bool> shared;
        ScrollPair<bool> own;
        Pair left;  // the client beside the own bars
    } cases[] = {
        {"smaller than the client", {300, 200}, {}, {false, false}, {600, 400}},
        {"exactly the client", {600, 400}, {}, {false, false}, {600, 400}},
        {"one pixel too wide", {601, 100}, {}, {true, false}, {600, 385}},
        {"one pixel too high", {100, 401}, {}, {false, true}, {583, 400}},
        {"larger both ways", {2048, 2048}, {}, {true, true}, {583, 385}},
        {"the vertical bar makes the horizontal one needed", {600, 401}, {}, {true, true}, {583, 385}},
        {"the horizontal bar makes the vertical one needed", {601, 400}, {}, {true, true}, {583, 385}},
        {"fits beside the vertical bar", {583, 401}, {}, {false, true}, {583, 400}},
        {"fits above the horizontal bar", {601, 385}, {}, {true, false}, {600, 385}},
        {"shared bars take no room", {2048, 2048}, {true, true}, {false, false}, {600, 400}},
        {"a shared vertical bar leaves the width", {601, 2048}, {false, true}, {true, false}, {600, 385}},
        {"a shared horizontal bar leaves the height", {2048, 401}, {true, false}, {false, true}, {583, 400}},
        {"a shared bar makes no own bar needed", {600, 2048}, {false, true}, {false, false}, {600, 400}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CScrollLayout layout = Sized(c.total);
        layout.Fit(client, {false, false}, kBars, c.shared);
        EXPECT_EQ(c.own.x, layout.HasOwnBar(Axis::Horz));
        EXPECT_EQ(c.own.y, layout.HasOwnBar(Axis::Vert));
        EXPECT_EQ(c.left, layout.ClientLeft());
        // Each bar shows the extent, and the client as its page.
        EXPECT_EQ((ScrollBarState{c.total.x - 1, c.left.x, 0}), layout.Bar(Axis::Horz, 0));
        // The range includes its maximum, hence extent - 1. The furthest position, max - page + 1,
        // is then 2047 - 385 + 1 = 1663 for an extent of 2048 over 385.
        EXPECT_EQ((ScrollBarState{c.total.y - 1, c.left.y, 0}), layout.Bar(Axis::Vert, 0));
    }
}

TEST(ScrollLayout, TheBarsShowingNowAreTakenOutOfTheClientFirst)
{
    // The window's client is 583 x 385 with both own bars showing, 600 x 400 without.
    struct Case
    {
        const char* what;
        ScrollPair<bool> shown;
        ScrollPair<bool> shared;
        Pair client;
    } cases[] = {
        {"both showing", {true, true}, {}, {583, 385}},
        {"the vertical one", {false, true}, {}, {583, 400}},
        {"the horizontal one", {true, false}, {}, {600, 385}},
        {"none", {false, false}, {}, {600, 400}},
        // A shared bar is not the view's: nothing of it is in the client.
        {"a shared axis's own bar is not counted", {true, true}, {true, true}, {583, 385}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // This extent needs no bar at any of the sizes, so ClientLeft shows just the room given
        // back: 583 + 17 and 385 + 15.
        CScrollLayout layout = Sized({200, 200});
        layout.Fit(c.client, c.shown, kBars, c.shared);
        // x can stand for both axes because the cases share both bars or neither.
        const Pair expected = c.shared.x ? c.client : Pair{600, 400};
        EXPECT_EQ(expected, layout.ClientLeft());
    }
}

// The furthest position is the extent less the client beside the bars. An extent of 2048 x 300
// needs no vertical bar, so the width stays 600 and x stops at 1448.
TEST(ScrollLayout, ThePositionIsKeptWithinTheRange)
{
    struct Case
    {
        Pair total;
        Pair pos;
        Pair clamped;
    } cases[] = {
        {{2048, 2048}, {5000, 5000}, {2048 - 583, 2048 - 385}},
        {{2048, 2048}, {-20, 100}, {0, 100}},
        {{2048, 300}, {1900, 50}, {2048 - 600, 0}},  // all of its height fits
        {{300, 300}, {10, 10}, {0, 0}},
        {{601, 401}, {100, 100}, {601 - 583, 401 - 385}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.total.x << " x " << c.total.y << " at " << c.pos.x << "," << c.pos.y);
        CScrollLayout layout = Sized(c.total);
        layout.Fit({600, 400}, {false, false}, kBars, {});
        EXPECT_EQ(c.clamped, layout.Clamp(c.pos));
        EXPECT_EQ(c.clamped.y, layout.Bar(Axis::Vert, c.clamped.y).pos);
    }
    // Furthest takes the client size as an argument and needs no Fit. A client larger than the
    // extent gives 0, not -200.
    const CScrollLayout layout = Sized({2048, 1000});
    EXPECT_EQ(1448, layout.Furthest(Axis::Horz, 600));
    EXPECT_EQ(0, layout.Furthest(Axis::Vert, 1200));
}

// The view stands at 400 and the thumb at 77. Steps are multiplied by times: 400 + 2 * 204 = 808.
// The result is not held to the range, for the vertical 500 is the whole extent; Clamp does that.
// EndScroll and an unknown code leave the position alone.
TEST(ScrollLayout, ACodeLeadsByLinesPagesOrToTheEnds)
{
    // Lines of 20 and 7, pages of 204 and 50.
    const CScrollLayout layout = Sized({2048, 500}, {0, 50}, {0, 7});
    struct Case
    {
        ScrollCode code;
        int times;
        int horz;
        int vert;
    } cases[] = {
        {ScrollCode::LineBack, 1, 380, 393},
        {ScrollCode::LineForward, 1, 420, 407},
        {ScrollCode::LineForward, 3, 460, 421},
        {ScrollCode::PageBack, 1, 196, 350},
        {ScrollCode::PageForward, 2, 808, 500},
        {ScrollCode::ToStart, 1, 0, 0},
        {ScrollCode::ToEnd, 1, CScrollLayout::kFarEnd, CScrollLayout::kFarEnd},
        {ScrollCode::ThumbTrack, 1, 77, 77},
        {ScrollCode::ThumbPosition, 1, 77, 77},
        {ScrollCode::EndScroll, 1, 400, 400},
        {static_cast<ScrollCode>(99), 1, 400, 400},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "code " << static_cast<int>(c.code) << " times " << c.times);
        EXPECT_EQ(c.horz, layout.Destination(Axis::Horz, c.code, 400, 77, c.times));
        EXPECT_EQ(c.vert, layout.Destination(Axis::Vert, c.code, 400, 77, c.times));
    }
}

}  // namespace
