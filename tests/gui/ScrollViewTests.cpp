/*
 * Sends a scrolling view the messages of its bars, keys and wheel and checks that the view's own
 * position, the scroll-bar state held by the system and the pixels on the screen agree. The
 * fixture's helpers change the frame or send a message and then pump, so the resulting layout and
 * paints are done before a test reads anything. Tests that set no scroll sizes count on an extent
 * of 2048 x 2048, which gives a page of 204 and a line of 20. Positions run from 0 to the extent
 * less the client area, so tests that check the far end fix the client size first.
 */
#include <gtest/gtest.h>

#include "framework/win32/DC.h"
#include "tests/gui/support/SplitterFixture.h"

namespace {

class ScrollView : public PlainViewFixture
{
protected:
    CCountingView* View() const { return FirstView(); }
    CSize Client() const
    {
        CRect rc;
        View()->GetClientRect(&rc);
        return rc.Size();
    }
    void Resize(int cx, int cy) const
    {
        ::SetWindowPos(m_pFrame->m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE);
        Pump();
    }
    // Sizes the frame so that the view's client area, with the bars it shows now, is cx by cy pixels.
    void SetClient(int cx, int cy) const
    {
        // One pass is not always enough: a new frame size can show or hide a bar, which changes
        // the client area again. Each pass adds what is still lacking, so a client of 500 x 380
        // that should be 600 x 400 makes the frame 100 wider and 20 higher. Four passes bound the
        // loop if the size never settles.
        for (int i = 0; i < 4 && Client() != CSize(cx, cy); ++i)
        {
            CRect rc;
            m_pFrame->GetWindowRect(&rc);
            const CSize client = Client();
            Resize(rc.Width() + cx - client.cx, rc.Height() + cy - client.cy);
        }
        // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs
        // on with the wrong client size.
        ASSERT_EQ(CSize(cx, cy), Client());
    }
    void Bar(UINT message, UINT code, int pos = 0) const
    {
        // The code goes in the low word and the thumb position in the high word, so a position has
        // 16 bits here. The zero lParam says that the message comes from the window's own bar and
        // not from a scroll-bar control.
        View()->SendMessage(message, MAKEWPARAM(code, pos), 0);
        Pump();
    }
    void Wheel(UINT message, int delta, WPARAM keys = 0) const
    {
        // The cast keeps the bits of a negative delta in the high word: -120 travels as 0xFF88 and
        // is read back as a signed short.
        View()->SendMessage(message, MAKEWPARAM(keys, static_cast<WORD>(delta)), 0);
        Pump();
    }
};

// Scroll-bar state as the system holds it.
SCROLLINFO BarInfo(HWND hWnd, int nBar)
{
    SCROLLINFO si = {};
    // The system checks cbSize to know the structure it was handed, so it must be set before the
    // call.
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ::GetScrollInfo(hWnd, nBar, &si);
    return si;
}

TEST_F(ScrollView, DefaultStepsAreATenthOfTheExtentAndOfThePage)
{
    // A frame this small leaves every extent below far larger than the client, so one page and one
    // line of scrolling do not run into the end of the range.
    Resize(400, 300);
    // Each axis on its own, in whole pixels, rounded down.
    struct Case
    {
        CSize extent;
        CSize page;
        // The line is a tenth of the page: 1999 gives a page of 199 and a line of 19, and 1050
        // gives 105 and 10.
        CSize line;
    } cases[] = {
        {{1999, 1050}, {199, 105}, {19, 10}},
        {{1234, 4321}, {123, 432}, {12, 43}},
        {{3000, 2600}, {300, 260}, {30, 26}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.extent.cx << " x " << c.extent.cy);
        View()->SetScrollSizes(MM_TEXT, c.extent, sizeDefault, sizeDefault);
        EXPECT_EQ(c.extent, View()->GetTotalSize());
        EXPECT_EQ(c.page, View()->GetPageSize());
        EXPECT_EQ(c.line, View()->GetLineSize());
        // The bars' track and arrows step by them.
        View()->ScrollToPosition(CPoint(0, 0));
        Bar(WM_VSCROLL, SB_PAGEDOWN);
        Bar(WM_VSCROLL, SB_LINEDOWN);
        Bar(WM_HSCROLL, SB_LINEDOWN);
        // For the first case this is 19 across and 105 + 10 = 115 down.
        EXPECT_EQ(CPoint(c.line.cx, c.page.cy + c.line.cy), View()->GetScrollPosition());
    }
}

TEST_F(ScrollView, SettingTheSizesAgainKeepsThePositionInTheNewRange)
{
    // With both bars, a client of 600 x 400: a picture of 2048 scrolls to 1448 across and 1648 down.
    View()->SetScrollSizes(MM_TEXT, CSize(2048, 2048));
    // The sizes are set before this call so that both bars already show and their width is left
    // out of the 600 x 400.
    SetClient(600, 400);
    struct Case
    {
        int from;
        int to;
        // The extent less the client: 1024 gives 1024 - 600 = 424 across and 1024 - 400 = 624
        // down.
        CPoint atTheEnd;  // the position at the end of the first extent
        CPoint after;     // and in the second
    } cases[] = {
        {2048, 1536, {1448, 1648}, {936, 1136}},
        {2048, 1024, {1448, 1648}, {424, 624}},
        {2048, 700, {1448, 1648}, {100, 300}},
        {2048, 300, {1448, 1648}, {0, 0}},   // all of it fits
        {1024, 2048, {424, 624}, {424, 624}},  // a larger picture keeps the place
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        View()->SetScrollSizes(MM_TEXT, CSize(c.from, c.from));
        Bar(WM_VSCROLL, SB_BOTTOM);
        Bar(WM_HSCROLL, SB_BOTTOM);
        EXPECT_EQ(c.atTheEnd, View()->GetScrollPosition());
        View()->SetScrollSizes(MM_TEXT, CSize(c.to, c.to));
        Pump();
        // The old position is cut to the new range and not scaled. From 2048 to 1536, 1448 becomes
        // 1536 - 600 = 936 and 1648 becomes 1136, while 424 and 624 are inside the range of 2048
        // and stay.
        EXPECT_EQ(c.after, View()->GetScrollPosition());
        EXPECT_EQ(c.after.x, ::GetScrollPos(View()->m_hWnd, SB_HORZ));
        EXPECT_EQ(c.after.y, ::GetScrollPos(View()->m_hWnd, SB_VERT));
    }
}

TEST_F(ScrollView, BarsShowOnlyWhileTheExtentExceedsTheClient)
{
    // An extent of one pixel needs no bars, so the client measured next is the full area that the
    // cases are built from.
    View()->SetScrollSizes(MM_TEXT, CSize(1, 1));
    Pump();
    const CSize full = Client();
    const int cxV = ::GetSystemMetrics(SM_CXVSCROLL);
    struct Case
    {
        const char* what;
        CSize extent;
        bool horz;
        // The axes depend on each other. An extent of exactly full.cx fits across by itself, but
        // one pixel too much in height brings the vertical bar, which leaves full.cx - cxV and so
        // calls for the horizontal bar too. An extent narrower by cxV still fits beside it.
        bool vert;
    } cases[] = {
        {"fits exactly", full, false, false},
        {"one pixel too wide", CSize(full.cx + 1, 10), true, false},
        {"one pixel too high", CSize(10, full.cy + 1), false, true},
        {"both", CSize(full.cx + 1, full.cy + 1), true, true},
        {"the vertical bar takes the width", CSize(full.cx, full.cy + 1), true, true},
        {"fits beside the vertical bar", CSize(full.cx - cxV, full.cy + 1), false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        View()->SetScrollSizes(MM_TEXT, c.extent);
        Pump();
        const DWORD style = View()->GetStyle();
        EXPECT_EQ(c.horz, (style & WS_HSCROLL) != 0);
        EXPECT_EQ(c.vert, (style & WS_VSCROLL) != 0);
        const CSize client = Client();
        EXPECT_EQ(full.cx - (c.vert ? cxV : 0), client.cx);
        if (c.vert)
        {
            const SCROLLINFO si = BarInfo(View()->m_hWnd, SB_VERT);
            EXPECT_EQ(0, si.nMin);
            // The range includes both ends, hence the extent less one. With nPage as the client,
            // the last position the system allows is nMax - nPage + 1, for example 2047 - 400 + 1
            // = 1648, the same as the extent less the client.
            EXPECT_EQ(c.extent.cy - 1, si.nMax);
            EXPECT_EQ(static_cast<UINT>(client.cy), si.nPage);
        }
        if (c.horz)
        {
            const SCROLLINFO si = BarInfo(View()->m_hWnd, SB_HORZ);
            EXPECT_EQ(c.extent.cx - 1, si.nMax);
            EXPECT_EQ(static_cast<UINT>(client.cx), si.nPage);
        }
    }
}

TEST_F(ScrollView, ResizingUpdatesTheBarsAndThePosition)
{
    View()->SetScrollSizes(MM_TEXT, CSize(700, 700));
    Bar(WM_VSCROLL, SB_BOTTOM);
    ASSERT_GT(View()->GetScrollPosition().y, 0);
    Resize(1000, 900);
    // The client now holds all 700 x 700, so both bars go and the position has to return from the
    // bottom to 0.
    EXPECT_EQ(0u, View()->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(CPoint(0, 0), View()->GetScrollPosition());
    Resize(800, 600);
    // At this size the height is below 700 again, but the width still holds 700 beside the
    // vertical bar, so the horizontal one stays away.
    EXPECT_EQ(static_cast<DWORD>(WS_VSCROLL), View()->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(static_cast<UINT>(Client().cy), BarInfo(View()->m_hWnd, SB_VERT).nPage);
}

TEST_F(ScrollView, ViewportOriginFollowsTheScrollPositionExceptInPrint)
{
    View()->ScrollToPosition(CPoint(100, 37));
    EXPECT_EQ(CPoint(100, 37), View()->GetScrollPosition());
    CClientDC dc(View());
    ::SetMapMode(dc.m_hDC, MM_LOENGLISH);
    // The mapping mode was set to another one just before, so the MM_TEXT found below must come
    // from this call.
    View()->OnPrepareDC(&dc);
    POINT org = {};
    ::GetViewportOrgEx(dc.m_hDC, &org);
    // The origin is the negated position, which puts logical (100, 37) at the client's top left
    // corner.
    EXPECT_EQ(CPoint(-100, -37), CPoint(org));
    EXPECT_EQ(MM_TEXT, ::GetMapMode(dc.m_hDC));

    dc.SetPrinting(TRUE);
    // The device context still carries the origin (-100, -37) and the view is still scrolled, so
    // the call has to set the origin back to zero and not merely leave it alone.
    View()->OnPrepareDC(&dc);
    ::GetViewportOrgEx(dc.m_hDC, &org);
    EXPECT_EQ(CPoint(0, 0), CPoint(org));
}

TEST_F(ScrollView, ThePaintShowsThePictureAtTheScrollPosition)
{
    // The marker covers logical (300, 300) to (310, 310).
    View()->ScrollToPosition(CPoint(250, 280));
    Pump();
    // At (250, 280) the marker lies from (50, 20) to (60, 30) in the client. The first point is
    // inside it, the second five pixels to its left.
    EXPECT_EQ(CCountingView::kMarker, ScreenPixel(View()->m_hWnd, CPoint(55, 25)));
    EXPECT_EQ(CCountingView::kPaper, ScreenPixel(View()->m_hWnd, CPoint(45, 25)));
    // Scrolled content moves with the bits; the uncovered strip is painted.
    Bar(WM_VSCROLL, SB_LINEDOWN);
    Bar(WM_HSCROLL, SB_LINEUP);
    const CSize line = View()->GetLineSize();
    // Where the marker's corner is after one line down and one line left. With lines of 20 the
    // position is (230, 300), so the corner is at (70, 0). The points below test inside the
    // marker, under it and left of it, which would show bits that were moved wrongly or left
    // behind.
    const CPoint at(300 - (250 - line.cx), 300 - (280 + line.cy));
    EXPECT_EQ(CCountingView::kMarker, ScreenPixel(View()->m_hWnd, CPoint(at.x + 5, at.y + 5)));
    EXPECT_EQ(CCountingView::kPaper, ScreenPixel(View()->m_hWnd, CPoint(at.x + 5, at.y + 15)));
    EXPECT_EQ(CCountingView::kPaper, ScreenPixel(View()->m_hWnd, CPoint(at.x - 5, at.y + 5)));
}

TEST_F(ScrollView, AScrollPaintsOnceAndAScrollThatMovesNothingNotAtAll)
{
    // The view is at (0, 0), so a line up, a jump to the start and the same sizes again all leave
    // it where it is.
    const int before = View()->m_nDraws;
    Bar(WM_VSCROLL, SB_LINEUP);
    Bar(WM_HSCROLL, SB_TOP);
    View()->SetScrollSizes(MM_TEXT, View()->GetTotalSize());
    Pump();
    EXPECT_EQ(before, View()->m_nDraws);
    Bar(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(before + 1, View()->m_nDraws);
}

TEST_F(ScrollView, BarCodesMoveThePosition)
{
    SetClient(600, 400);
    const CPoint start(400, 400);
    const int maxY = 1648;  // 2048 less the client's 400
    const int maxX = 1448;  // 2048 less 600
    struct Case
    {
        UINT code;
        int pos;
        // The value for the vertical bar, counted from the start at 400: a line is 20 and a page
        // 204, so 420 and 604 going down. The thumb codes take pos as the new position itself, cut
        // to the end when it is 5000.
        int expectY;
    } cases[] = {
        {SB_LINEDOWN, 0, 420},          {SB_LINEUP, 0, 380},       {SB_PAGEDOWN, 0, 604},
        {SB_PAGEUP, 0, 196},            {SB_TOP, 0, 0},            {SB_BOTTOM, 0, maxY},
        {SB_THUMBTRACK, 777, 777},      {SB_THUMBPOSITION, 123, 123}, {SB_THUMBTRACK, 5000, maxY},
        {SB_ENDSCROLL, 0, 400},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " pos " << c.pos);
        View()->ScrollToPosition(start);
        Bar(WM_VSCROLL, c.code, c.pos);
        EXPECT_EQ(CPoint(400, c.expectY), View()->GetScrollPosition());
        EXPECT_EQ(c.expectY, ::GetScrollPos(View()->m_hWnd, SB_VERT));
        View()->ScrollToPosition(start);
        Bar(WM_HSCROLL, c.code, c.pos);
        // The extent is square, so steps and thumb positions are the same across. Only the end
        // differs, because the client is wider than it is high.
        const int expectX = c.expectY == maxY ? maxX : c.expectY;
        EXPECT_EQ(CPoint(expectX, 400), View()->GetScrollPosition());
        EXPECT_EQ(expectX, ::GetScrollPos(View()->m_hWnd, SB_HORZ));
    }
    // Nothing goes past the ends.
    View()->ScrollToPosition(CPoint(5, 5));
    // A page or a line up from 5 would be negative, at -199 and -15, and stops at 0.
    Bar(WM_VSCROLL, SB_PAGEUP);
    Bar(WM_HSCROLL, SB_LINEUP);
    EXPECT_EQ(CPoint(0, 0), View()->GetScrollPosition());
}

TEST_F(ScrollView, KeysScrollByLinesPagesAndToTheEnds)
{
    SetClient(600, 400);
    const CPoint start(400, 400);
    const CPoint max(1448, 1648);  // 2048 less the client's 600 x 400
    struct Case
    {
        const char* what;
        UINT vk;
        // Ctrl turns Page Up, Page Down, Home and End to the horizontal axis. The other axis keeps
        // its 400.
        bool control;
        CPoint expect;
    } cases[] = {
        {"Down", VK_DOWN, false, {400, 420}},
        {"Up", VK_UP, false, {400, 380}},
        {"Right", VK_RIGHT, false, {420, 400}},
        {"Left", VK_LEFT, false, {380, 400}},
        {"Page Down", VK_NEXT, false, {400, 604}},
        {"Page Up", VK_PRIOR, false, {400, 196}},
        {"Ctrl+Page Down", VK_NEXT, true, {604, 400}},
        {"Ctrl+Page Up", VK_PRIOR, true, {196, 400}},
        {"Home", VK_HOME, false, {400, 0}},
        {"End", VK_END, false, {400, max.y}},
        {"Ctrl+Home", VK_HOME, true, {0, 400}},
        {"Ctrl+End", VK_END, true, {max.x, 400}},
        {"another key", 'A', false, {400, 400}},
    };
    View()->SetFocus();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        View()->ScrollToPosition(start);
        Key(c.vk, c.control);
        EXPECT_EQ(c.expect, View()->GetScrollPosition());
    }
}

TEST_F(ScrollView, WheelScrollsBySystemLinesKeepingPartNotches)
{
    // The wheel settings belong to the system and not to this test, so they are saved, fixed to
    // known values and put back at the end. The checks between are EXPECTs, which go on after a
    // failure, so the restoring calls are still reached. An ASSERT here could skip them.
    UINT savedLines = 3;
    UINT savedChars = 3;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &savedLines, 0);
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &savedChars, 0);
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0);
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, 2, nullptr, 0);
    const int line = View()->GetLineSize().cy;  // 20 at 2048

    // A negative delta is the wheel turned towards the user and scrolls down: one notch of 3 lines
    // of 20 is 60 pixels.
    Wheel(WM_MOUSEWHEEL, -WHEEL_DELTA);
    EXPECT_EQ(CPoint(0, 3 * line), View()->GetScrollPosition());
    // Half notches: one line and a half each; the half is kept for the next.
    Wheel(WM_MOUSEWHEEL, -WHEEL_DELTA / 2);
    // One and a half lines are due but only the whole one is scrolled, from 60 to 80. The second
    // half notch adds its one and a half to the kept half, which makes two lines, from 80 to 120.
    EXPECT_EQ(CPoint(0, 4 * line), View()->GetScrollPosition());
    Wheel(WM_MOUSEWHEEL, -WHEEL_DELTA / 2);
    EXPECT_EQ(CPoint(0, 6 * line), View()->GetScrollPosition());
    // Forward scrolls back up.
    Wheel(WM_MOUSEWHEEL, 2 * WHEEL_DELTA);
    EXPECT_EQ(CPoint(0, 0), View()->GetScrollPosition());
    // Shift turns the wheel sideways; the tilt wheel scrolls by characters.
    Wheel(WM_MOUSEWHEEL, -WHEEL_DELTA, MK_SHIFT);
    // Shift changes the axis but not the amount, which is still the 3 lines of the vertical
    // setting and not the 2 characters.
    EXPECT_EQ(CPoint(3 * line, 0), View()->GetScrollPosition());
    Wheel(WM_MOUSEHWHEEL, WHEEL_DELTA);
    // A positive tilt goes right, and a character counts as one line of 20: 60 + 2 * 20 = 100.
    EXPECT_EQ(CPoint(5 * line, 0), View()->GetScrollPosition());
    // A page per notch when the system says so.
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, WHEEL_PAGESCROLL, nullptr, 0);
    Wheel(WM_MOUSEWHEEL, -WHEEL_DELTA);
    // WHEEL_PAGESCROLL is a marker and not a number of lines, so the view moves by one page of 204
    // and leaves the horizontal position alone.
    EXPECT_EQ(CPoint(5 * line, View()->GetPageSize().cy), View()->GetScrollPosition());

    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, savedLines, nullptr, 0);
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLCHARS, savedChars, nullptr, 0);
}

}  // namespace
