/*
 * Checks the arithmetic that places one or two preview pages in a view, at three zoom steps, with
 * its scroll sizes and mouse handling. A case describes view, paper and resolutions; a helper
 * feeds it to a layout, and the tests compare the resulting rectangles with values worked out from
 * the same case. Zooming by click and keeping the point under the mouse are static functions,
 * tested without a layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "framework/core/PreviewLayout.h"

using Layout = CPreviewLayout;

// The three printing operators stand outside the unnamed namespace because GoogleTest finds them
// by argument-dependent lookup, which searches the namespace of CPreviewLayout.
std::ostream& operator<<(std::ostream& os, const CPreviewLayout::Rect& rc)
{
    return os << "{" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << "}";
}

std::ostream& operator<<(std::ostream& os, const CPreviewLayout::Point& pt)
{
    return os << "(" << pt.x << ", " << pt.y << ")";
}

std::ostream& operator<<(std::ostream& os, const CPreviewLayout::Size& size)
{
    return os << size.cx << " x " << size.cy;
}

namespace {

constexpr int kMargin = Layout::kMargin;
constexpr int kGap = Layout::kPageGap;
constexpr int kShadow = Layout::kShadow;

// Members are filled in order from the left, so a case lists only what differs from one letter
// page at 300 dpi on a 96 dpi screen.
struct PreviewCase
{
    Layout::Size client;
    unsigned nPages = 1;
    Layout::Size paper{2550, 3300};  // letter at 300 dpi: 8.5 x 11 inches
    Layout::Size printerDpi{300, 300};
    Layout::Size screenDpi{96, 96};
};

// LayOut runs last because it works from the paper, resolution, page count and zoom set before it.
Layout LaidOut(const PreviewCase& s, unsigned nZoom)
{
    Layout layout;
    layout.SetPaper(s.paper, s.printerDpi);
    layout.SetScreenDpi(s.screenDpi);
    layout.SetPageCount(s.nPages);
    layout.SetZoom(nZoom);
    layout.LayOut(s.client);
    return layout;
}

// The paper's width in inches over its height in inches, as the screen shows it.
double ScreenAspect(const PreviewCase& s)
{
    const double w = static_cast<double>(s.paper.cx) / s.printerDpi.cx;
    // Height is converted into units of the screen's horizontal pixels. With 600 printer dots an
    // inch down, 3300 dots are 5.5 inches and the ratio is 8.5 / 5.5 = 1.55; with a 96 x 120
    // screen, 11 inches count as 13.75 and the ratio is 0.62.
    const double h = static_cast<double>(s.paper.cy) / s.printerDpi.cy * s.screenDpi.cy / s.screenDpi.cx;
    return w / h;
}

TEST(PreviewLayout, WholePagesFitTheViewCentredWithTheirShadowsAndGap)
{
    const PreviewCase cases[] = {
        {{800, 600}, 1},                                     // height decides
        {{800, 600}, 2},                                     // two pages
        {{300, 900}, 1},                                     // width decides
        {{1200, 500}, 2, {3300, 2550}},                      // landscape paper
        {{700, 700}, 1, {2550, 3300}, {300, 600}},           // the printer's dots are not square
        {{900, 700}, 2, {2550, 3300}, {300, 300}, {96, 120}},  // nor the screen's pixels
    };
    for (const PreviewCase& s : cases)
    {
        SCOPED_TRACE(testing::Message() << s.client << ", " << s.nPages << " pages, paper " << s.paper);
        const Layout layout = LaidOut(s, Layout::kZoomOut);
        ASSERT_EQ(layout.ShownPageCount(), s.nPages);
        const Layout::Rect first = layout.Page(0);
        const Layout::Rect last = layout.Page(s.nPages - 1);
        EXPECT_EQ(first.Width(), layout.PageSize().cx);
        EXPECT_EQ(first.Height(), layout.PageSize().cy);
        EXPECT_NEAR(static_cast<double>(first.Width()) / first.Height(), ScreenAspect(s), 0.01);
        if (s.nPages == 2)
        {
            // The second page starts beyond the first one's shadow, so the gap is measured from
            // the shadow and not from the paper's edge.
            EXPECT_EQ(last.left, first.right + kShadow + kGap);
            EXPECT_EQ(last.top, first.top);
            EXPECT_EQ(last.Width(), first.Width());
        }
        else
        {
            EXPECT_EQ(layout.Page(1), Layout::Rect());
        }
        // Inside the margins with the shadows, one way filled and both centred.
        const int spareX = s.client.cx - (last.right + kShadow + kMargin) - (first.left - kMargin);
        const int spareY = s.client.cy - (first.bottom + kShadow + kMargin) - (first.top - kMargin);
        // The spare space is what remains after pages, shadows and margins. Rounding to whole
        // pixels may overdraw it by one, and the direction that decided the size must have at most
        // one pixel left.
        EXPECT_GE(spareX, -1);
        EXPECT_GE(spareY, -1);
        EXPECT_LE(std::min(spareX, spareY), 1);
        // Space before the first page and after the last shadow may differ by one pixel when an
        // odd remainder is halved.
        EXPECT_NEAR(first.left - kMargin, s.client.cx - (last.right + kShadow + kMargin), 1);
        EXPECT_NEAR(first.top - kMargin, s.client.cy - (first.bottom + kShadow + kMargin), 1);
        // Nothing scrolls.
        EXPECT_EQ(layout.ScrollTotal(), Layout::Size());
        EXPECT_EQ(layout.ScrollPage(), Layout::Size());
        EXPECT_EQ(layout.ScrollLine(), Layout::Size());
    }
}

TEST(PreviewLayout, ZoomedInOnePageShowsAtItsRealSizeOrTwiceTheFitAndScrollsFromTheMargin)
{
    struct Case
    {
        PreviewCase setup;
        int cxPage;  // the page's width zoomed in
    };
    // A view 400 pixels high fits 11 inches at under 400 / 11 = 36.4 pixels an inch. Twice that is
    // below 73, so the screen's real 96 is the larger and wins.
    const Case cases[] = {
        // 8.5 inches at 96 pixels an inch, larger than twice the fit.
        {{{800, 400}, 2}, 816},
        {{{800, 400}, 1}, 816},
        // 8.5 inches at 120 pixels an inch across.
        {{{800, 400}, 1, {2550, 3300}, {300, 300}, {120, 96}}, 1020},
    };
    for (const Case& c : cases)
    {
        const PreviewCase& s = c.setup;
        SCOPED_TRACE(testing::Message() << s.client << ", " << s.nPages << " pages, screen " << s.screenDpi);
        const Layout layout = LaidOut(s, Layout::kZoomIn);
        // Even with two pages set, zooming in shows a single one, and the index of the second
        // gives an empty rectangle.
        EXPECT_EQ(layout.ShownPageCount(), 1u);
        EXPECT_EQ(layout.Page(1), Layout::Rect());
        const Layout::Rect page = layout.Page(0);
        EXPECT_EQ(page.Width(), c.cxPage);
        EXPECT_NEAR(static_cast<double>(page.Width()) / page.Height(), ScreenAspect(s), 0.01);
        // Pages 816 or 1020 wide exceed the 800-pixel view, and their height exceeds 400, so there
        // is nothing to centre and the page starts at the margin.
        EXPECT_EQ(page.left, kMargin);
        EXPECT_EQ(page.top, kMargin);
        EXPECT_EQ(layout.ScrollTotal(), (Layout::Size{page.Width() + kShadow + 2 * kMargin,
                                                      page.Height() + kShadow + 2 * kMargin}));
        // For the 800 x 400 view a page step is 720 x 360 and a line step 40 x 20.
        EXPECT_EQ(layout.ScrollPage(), (Layout::Size{s.client.cx * 9 / 10, s.client.cy * 9 / 10}));
        EXPECT_EQ(layout.ScrollLine(), (Layout::Size{s.client.cx / 20, s.client.cy / 20}));
    }

    // A view so large that the fitting page is over half the real size: twice the fit,
    // centred where it fits across.
    const PreviewCase large{{3000, 1000}, 1};
    const Layout fit = LaidOut(large, Layout::kZoomOut);
    const Layout in = LaidOut(large, Layout::kZoomIn);
    // Both heights are rounded to pixels, so doubling one can miss the other by one. The unrounded
    // scales below must agree almost exactly.
    EXPECT_NEAR(in.Page(0).Height(), 2 * fit.Page(0).Height(), 1);
    EXPECT_GT(in.Page(0).left, kMargin);
    EXPECT_NEAR(in.PixelsPerInch(Layout::kZoomIn, large.client), 2 * fit.PixelsPerInch(Layout::kZoomOut, large.client),
                1e-9);
}

TEST(PreviewLayout, TheMiddleStepLiesHalfwayAndTheStepsGrow)
{
    const PreviewCase s{{800, 600}, 2};
    const Layout layout = LaidOut(s, Layout::kZoomOut);
    // PixelsPerInch takes the zoom step as an argument, so one layout answers for all three
    // whatever its own zoom is.
    const double out = layout.PixelsPerInch(Layout::kZoomOut, s.client);
    const double middle = layout.PixelsPerInch(Layout::kZoomMiddle, s.client);
    const double in = layout.PixelsPerInch(Layout::kZoomIn, s.client);
    EXPECT_DOUBLE_EQ(middle, (out + in) / 2);
    // The fit is for two pages side by side: at most 800 / 2 / 8.5 = 47.1 pixels an inch. Twice
    // that is 94.1, so the real size of 96 is used.
    EXPECT_DOUBLE_EQ(in, 96.0);
    const Layout zoomedMiddle = LaidOut(s, Layout::kZoomMiddle);
    EXPECT_EQ(zoomedMiddle.ShownPageCount(), 1u);
    EXPECT_NEAR(zoomedMiddle.PageSize().cx, middle * 8.5, 1);
    // Small scroll steps are at least a pixel.
    const Layout tiny = LaidOut({{15, 15}, 1}, Layout::kZoomIn);
    // 15 * 9 / 10 is 13 in whole numbers, while 15 / 20 would be 0 and is raised to 1, so that a
    // line step still moves.
    EXPECT_EQ(tiny.ScrollPage(), (Layout::Size{13, 13}));
    EXPECT_EQ(tiny.ScrollLine(), (Layout::Size{1, 1}));
}

TEST(PreviewLayout, SettingsOutOfRangeAreBoundedAndNothingDividesByZero)
{
    Layout layout;
    // Page counts are held between 1 and 2, and a zoom beyond the last step becomes the last step.
    layout.SetPageCount(0);
    EXPECT_EQ(layout.PageCount(), 1u);
    layout.SetPageCount(7);
    EXPECT_EQ(layout.PageCount(), 2u);
    layout.SetZoom(9);
    EXPECT_EQ(layout.GetZoom(), static_cast<unsigned>(Layout::kZoomIn));
    // A printer that tells nothing, and a view smaller than the margins.
    layout.SetPaper({0, -4}, {0, 0});
    layout.SetScreenDpi({0, 0});
    layout.SetZoom(Layout::kZoomOut);
    // Zero and negative paper sizes, zero resolutions and a 5 x 5 view come together here; page
    // size and scale must still be positive, because later calculations divide by them.
    layout.LayOut({5, 5});
    EXPECT_GE(layout.PageSize().cx, 1);
    EXPECT_GE(layout.PageSize().cy, 1);
    EXPECT_GT(layout.PixelsPerInch(Layout::kZoomOut, {5, 5}), 0.0);
    // The paper counts as one dot, all of the one-pixel page.
    EXPECT_EQ(layout.PaperToPage({1, 1}), (Layout::Point{1, 1}));
    EXPECT_EQ(layout.Page(2), Layout::Rect());
}

TEST(PreviewLayout, AClickZoomsOneStepInAndFromTheLastBackOut)
{
    const unsigned steps[][2] = {
        {Layout::kZoomOut, Layout::kZoomMiddle},
        {Layout::kZoomMiddle, Layout::kZoomIn},
        {Layout::kZoomIn, Layout::kZoomOut},
    };
    for (const auto& step : steps)
        EXPECT_EQ(Layout::ZoomAfterClick(step[0]), step[1]) << "from " << step[0];
}

TEST(PreviewLayout, ZoomingKeepsThePaperPointUnderTheMouse)
{
    struct Case
    {
        const char* what;
        // Both rectangles are page positions before scrolling, while ptClient is relative to the
        // visible view. The old scroll offset is therefore added to the mouse point before it is
        // compared with the page.
        Layout::Rect before;
        Layout::Point scroll;
        Layout::Rect after;
        Layout::Point ptClient;
        Layout::Point expected;
    };
    // In the first case x = 200 lies 100 into a page 200 wide, so halfway; halfway on the new page
    // is 8 + 400 = 408, and scrolling by 408 - 200 = 208 puts it back under the mouse. Points off
    // the page are moved to its edge first. Results can be negative, as the -12 of the third case
    // shows, so they are not yet limited to the scroll range.
    const Case cases[] = {
        {"the page's middle", {100, 100, 300, 400}, {0, 0}, {8, 8, 808, 1208}, {200, 250}, {8 + 400 - 200, 8 + 600 - 250}},
        {"a quarter in, scrolled before",
         {8, 8, 408, 608},
         {100, 50},
         {8, 8, 808, 1208},
         {8, 108},
         {8 + 200 - 8, 8 + 300 - 108}},
        {"beside the page: its nearest edge", {100, 100, 300, 400}, {0, 0}, {8, 8, 808, 1208}, {20, 900}, {8 - 20, 1208 - 900}},
        {"a page of no size: its middle", {0, 0, 0, 0}, {0, 0}, {8, 8, 808, 1208}, {10, 10}, {408 - 10, 608 - 10}},
        {"back out to a page that fits", {8, 8, 808, 1208}, {300, 400}, {200, 50, 400, 350}, {108, 208}, {200 + 100 - 108, 50 + 150 - 208}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Layout::ScrollKeeping(c.before, c.scroll, c.after, c.ptClient), c.expected);
    }
}

TEST(PreviewLayout, PaperDotsMapOntoThePageToScale)
{
    const PreviewCase s{{800, 400}, 1};
    const Layout layout = LaidOut(s, Layout::kZoomIn);
    const Layout::Size page = layout.PageSize();
    EXPECT_EQ(layout.PaperToPage({0, 0}), (Layout::Point{0, 0}));
    // The paper's far corner must land exactly on the page's far corner, so rounding may not lose
    // a pixel there.
    EXPECT_EQ(layout.PaperToPage({s.paper.cx, s.paper.cy}), (Layout::Point{page.cx, page.cy}));
    // An inch in from the corner is 96 pixels at the real size.
    EXPECT_EQ(layout.PaperToPage({300, 300}), (Layout::Point{96, 96}));
    // Dots outside the paper are scaled too and not cut off: -150 dots are half an inch to the
    // left, or -48 pixels.
    EXPECT_EQ(layout.PaperToPage({-150, 150}), (Layout::Point{-48, 48}));
}

}  // namespace
