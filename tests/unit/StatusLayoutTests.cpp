/*
 * Checks the layout arithmetic of a status bar without creating a window: widths go in, and the
 * right edges of the panes come out. LayoutOf builds a layout from a list of panes and EdgesOf
 * reduces its answer to a plain vector, so that a table row can be compared directly. The padding
 * is taken from the class itself, so the expected sums follow that constant if it changes. An edge
 * of -1 stands for a part that runs to the end of the bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/StatusLayout.h"

namespace {

constexpr int kPad = CStatusLayout::kPanePadding;

struct PaneSpec
{
    int cxText;
    bool bStretch;
};

// Panes are added in list order, and that order decides both a pane's index and which stretching
// pane counts as the first.
CStatusLayout LayoutOf(const std::vector<PaneSpec>& panes)
{
    CStatusLayout layout;
    for (const PaneSpec& pane : panes)
        layout.Add(pane.cxText, pane.bStretch);
    return layout;
}

std::vector<int> EdgesOf(const CStatusLayout& layout, int cxBar, int cxGrip)
{
    // The edges come with a count beside them; entries past the count are left out of the
    // comparison.
    const CStatusLayout::Edges edges = layout.PaneEdges(cxBar, cxGrip);
    return std::vector<int>(edges.right.begin(), edges.right.begin() + edges.count);
}

TEST(StatusLayout, PaneEdgesGiveTheFirstStretchingPaneWhatTheOthersLeave)
{
    struct Case
    {
        const char* what;
        std::vector<PaneSpec> panes;
        int cxBar;
        int cxGrip;
        std::vector<int> edges;
    };
    // In the row with two indicators the edges follow from the right: 800 - 17 puts the last at
    // 783, and each one before it lies a pane's text and padding further left. In the narrow row
    // 283 less the 150 of the others cannot hold the first pane's 200, so the edges are summed
    // from the left and run past the bar.
    const Case cases[] = {
        {"no panes: one part to the end", {}, 500, 0, {-1}},
        {"one stretching pane fills the bar", {{10, true}}, 500, 0, {500}},
        {"the grip's room is left free", {{10, true}}, 500, 17, {483}},
        {"message line and two indicators",
         {{200, true}, {100, false}, {50, false}},
         800,
         17,
         {800 - 17 - (100 + kPad) - (50 + kPad), 800 - 17 - (50 + kPad), 800 - 17}},
        {"too narrow: the stretching pane keeps its own width",
         {{200, true}, {100, false}, {50, false}},
         300,
         17,
         {200 + kPad, 200 + 100 + 2 * kPad, 200 + 100 + 50 + 3 * kPad}},
        {"a stretching pane in the middle", {{40, false}, {10, true}, {40, false}}, 400, 0, {40 + kPad, 400 - 40 - kPad, 400}},
        {"only the first stretching pane stretches", {{10, true}, {10, true}}, 300, 0, {300 - 10 - kPad, 300}},
        {"no stretching pane: the panes end short of the bar",
         {{40, false}, {60, false}},
         400,
         17,
         {40 + kPad, 40 + 60 + 2 * kPad}},
        {"an empty pane still has its padding", {{0, false}, {0, true}}, 100, 0, {kPad, 100}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EdgesOf(LayoutOf(c.panes), c.cxBar, c.cxGrip), c.edges);
    }
}

TEST(StatusLayout, HoldsAtMostTheControlsPanes)
{
    CStatusLayout layout;
    for (int i = 0; i < CStatusLayout::kMaxPanes + 3; ++i)
        layout.Add(1, false);
    // Nothing stretches here, so the last edge is the plain sum of the panes that were kept; the
    // three added past the limit must not show in it.
    const std::vector<int> edges = EdgesOf(layout, 10000, 0);
    ASSERT_EQ(static_cast<int>(edges.size()), CStatusLayout::kMaxPanes);
    EXPECT_EQ(edges.back(), CStatusLayout::kMaxPanes * (1 + kPad));
}

TEST(StatusLayout, SetTellsWhetherTheEdgesMove)
{
    struct Case
    {
        const char* what;
        int nIndex;
        int cxText;
        bool bStretch;
        bool bMoves;
        int cxAfter;  // the pane's text width afterwards
    };
    // Each case starts from panes of 30 and 40, the second stretching.
    const Case cases[] = {
        {"the same width and stretch", 1, 40, true, false, 40},
        {"a new width", 0, 31, false, true, 31},
        {"the stretch taken away", 1, 40, false, true, 40},
        {"the stretch given to an earlier pane", 0, 30, true, true, 30},
        {"a width below zero is zero", 0, -5, false, true, 0},
        {"no such pane", 2, 99, false, false, 0},
        {"no such pane before the first", -1, 99, false, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CStatusLayout layout = LayoutOf({{30, false}, {40, true}});
        // The edges are taken before and after the change, so what Set returns is held against a
        // real movement and not only against the table.
        const std::vector<int> before = EdgesOf(layout, 300, 0);
        EXPECT_EQ(layout.Set(c.nIndex, c.cxText, c.bStretch), c.bMoves);
        EXPECT_EQ(layout.TextWidth(c.nIndex), c.cxAfter);
        EXPECT_EQ(EdgesOf(layout, 300, 0) != before, c.bMoves);
    }
    // A negative width set again as zero does not move anything.
    CStatusLayout layout = LayoutOf({{0, false}});
    EXPECT_FALSE(layout.Set(0, -3, false));
}

TEST(StatusLayout, NaturalWidthAndHeightHoldEveryPaneAndTheTextsEdges)
{
    EXPECT_EQ(CStatusLayout().NaturalWidth(), 0);
    EXPECT_EQ(LayoutOf({{200, true}, {100, false}, {0, false}}).NaturalWidth(), 300 + 3 * kPad);
    EXPECT_EQ(LayoutOf({{-10, false}}).NaturalWidth(), kPad);
    // Font, then above and below: the control's border, the pane's edge and the text's margin.
    EXPECT_EQ(CStatusLayout::Height(13, 2), 13 + 2 * (2 + 1 + 1));
    EXPECT_EQ(CStatusLayout::Height(16, 0), 16 + 2 * (0 + 1 + 1));
    EXPECT_EQ(CStatusLayout::MessageLineWidth(1600), 400);
    // The message line gets a quarter of the width, rounded down: 1023 / 4 gives 255.
    EXPECT_EQ(CStatusLayout::MessageLineWidth(1023), 255);
}

TEST(StatusLayout, TheGripShowsOnlyWhereItSizesTheFrame)
{
    // The counter's four bits run through all sixteen combinations; 7 sets the first three and
    // leaves maximized off, the one case where the grip shows.
    for (int bits = 0; bits < 16; ++bits)
    {
        CStatusLayout::GripPlace place;
        place.bAlignBottom = (bits & 1) != 0;
        place.bInRightCorner = (bits & 2) != 0;
        place.bFrameSizable = (bits & 4) != 0;
        place.bFrameMaximized = (bits & 8) != 0;
        SCOPED_TRACE(testing::Message() << "bottom " << place.bAlignBottom << ", corner " << place.bInRightCorner
                                        << ", sizable " << place.bFrameSizable << ", maximized "
                                        << place.bFrameMaximized);
        EXPECT_EQ(CStatusLayout::ShowsGrip(place), bits == 7);
    }
}

}  // namespace
