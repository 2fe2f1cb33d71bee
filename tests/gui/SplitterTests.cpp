/*
 * Checks a splitter window whose panes are views on one document, by direct calls as well as by
 * mouse, keys and commands. A split creates views, and removing a row or column destroys them, so
 * the tests follow both the pane positions and the document's number of views. Scroll bars are
 * shared: the panes of a row have one vertical bar, those of a column one horizontal bar. Pending
 * messages are pumped after a change, before positions and focus are read. Tests that loop over
 * cases start each pass from a single pane.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/core/FrameworkIds.h"
#include "tests/gui/support/SplitterFixture.h"

namespace {

using SplitterWindow = FrameFixture;

int Edge()
{
    return ::GetSystemMetrics(SM_CXEDGE);
}

TEST_F(SplitterWindow, StartsWithOnePaneOfTheContextsViewClass)
{
    EXPECT_EQ(1, Splitter().GetRowCount());
    EXPECT_EQ(1, Splitter().GetColumnCount());
    CCountingView* view = Pane(0, 0);
    ASSERT_NE(nullptr, view);
    // Positions beyond the current rows and columns yield null, not a neighbouring pane.
    EXPECT_EQ(nullptr, Splitter().GetPane(0, 1));
    EXPECT_EQ(nullptr, Splitter().GetPane(1, 0));
    EXPECT_EQ(AFX_IDW_PANE_FIRST, view->GetDlgCtrlID());
    EXPECT_EQ(m_pDoc.get(), view->GetDocument());
    EXPECT_EQ(1u, m_pDoc->GetViews().size());
    EXPECT_EQ(1, view->m_nInitialUpdates);
    EXPECT_EQ(view, m_pFrame->GetActiveView());

    // The splitter fills the frame's client; the pane fills the splitter but
    // for its edge and the scroll bars at the right and the bottom.
    CRect frameClient;
    m_pFrame->GetClientRect(&frameClient);
    CRect client;
    Splitter().GetClientRect(&client);
    EXPECT_EQ(frameClient.Size(), client.Size());
    // With a client of 800 by 600, an edge of 2 and bars of 17, the pane runs from (2, 2) to (781,
    // 581): no edge is left between pane and bars.
    const CRect pane = InSplitter(view->m_hWnd);
    EXPECT_EQ(CRect(Edge(), Edge(), client.right - Edge() - ::GetSystemMetrics(SM_CXVSCROLL),
                    client.bottom - Edge() - ::GetSystemMetrics(SM_CYHSCROLL)),
              pane);
}

TEST_F(SplitterWindow, SplittingMakesNewViewsOfTheClassOnTheDocument)
{
    CCountingView* first = Pane(0, 0);
    // The given size is that of the first pane's window itself, without its edge, as the height
    // checked below shows.
    ASSERT_TRUE(Splitter().SplitRow(200));
    Pump();
    EXPECT_EQ(2, Splitter().GetRowCount());
    int cy = 0;
    int cyMin = 0;
    Splitter().GetRowInfo(0, cy, cyMin);
    EXPECT_EQ(200, cy);
    EXPECT_EQ(10, cyMin);
    EXPECT_EQ(200, InSplitter(first->m_hWnd).Height());

    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    EXPECT_EQ(2, Splitter().GetColumnCount());
    int cx = 0;
    int cxMin = 0;
    Splitter().GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(300, cx);
    EXPECT_EQ(300, InSplitter(first->m_hWnd).Width());

    // A set drops duplicates, so four members prove that no view serves two positions.
    std::set<CCountingView*> views;
    for (int row = 0; row < 2; ++row)
    {
        for (int col = 0; col < 2; ++col)
        {
            SCOPED_TRACE(testing::Message() << "pane " << row << "," << col);
            CCountingView* view = Pane(row, col);
            ASSERT_NE(nullptr, view);
            views.insert(view);
            EXPECT_EQ(m_pDoc.get(), view->GetDocument());
            EXPECT_EQ(1, view->m_nInitialUpdates);
            // Control IDs are spaced 16 to a row: the lower right pane has the first ID plus 17.
            EXPECT_EQ(AFX_IDW_PANE_FIRST + row * 16 + col, view->GetDlgCtrlID());
            EXPECT_EQ(CSize(2048, 2048), view->GetTotalSize());
        }
    }
    EXPECT_EQ(4u, views.size());
    EXPECT_EQ(first, Pane(0, 0));
    EXPECT_EQ(4u, m_pDoc->GetViews().size());
    // Two rows and two columns are the limit, whatever room is left.
    EXPECT_FALSE(Splitter().SplitRow(100));
    EXPECT_FALSE(Splitter().SplitColumn(100));
}

TEST_F(SplitterWindow, SplitLeavingAPaneBelowTheMinimumIsRefused)
{
    int cyWhole = 0;
    int cxWhole = 0;
    int unused = 0;
    Splitter().GetRowInfo(0, cyWhole, unused);
    Splitter().GetColumnInfo(0, cxWhole, unused);
    // Two panes share what one had, less the second edge and the split bar.
    const int cyBoth = cyWhole - 2 * Edge() - 7;
    const int cxBoth = cxWhole - 2 * Edge() - 7;
    struct Case
    {
        bool row;
        int before;
        bool split;
    } cases[] = {
        {true, 9, false},           {true, 10, true},          {true, cyBoth - 9, false},
        {true, cyBoth - 10, true},  {false, 9, false},         {false, 10, true},
        {false, cxBoth - 9, false}, {false, cxBoth - 10, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.row ? "row " : "column ") << c.before);
        EXPECT_EQ(c.split, c.row ? Splitter().SplitRow(c.before) : Splitter().SplitColumn(c.before));
        Pump();
        EXPECT_EQ(c.split && c.row ? 2 : 1, Splitter().GetRowCount());
        EXPECT_EQ(c.split && !c.row ? 2 : 1, Splitter().GetColumnCount());
        if (c.split)
        {
            // The second pane holds the rest, down to the minimum.
            int cur = 0;
            c.row ? Splitter().GetRowInfo(1, cur, unused) : Splitter().GetColumnInfo(1, cur, unused);
            EXPECT_EQ((c.row ? cyBoth : cxBoth) - c.before, cur);
            // Back to one pane, because the sizes in the table are worked out from an undivided
            // window and a second split would be refused.
            c.row ? Splitter().DeleteRow(1) : Splitter().DeleteColumn(1);
            Pump();
        }
    }
    EXPECT_EQ(1u, m_pDoc->GetViews().size());
}

// Where the split boxes are: above the vertical bar and left of the horizontal one.
CPoint RowBox(const CRect& vbar)
{
    // Three pixels above the bar lies inside the split box, and the middle of the bar's width
    // keeps clear of its sides.
    return CPoint((vbar.left + vbar.right) / 2, vbar.top - 3);
}

TEST_F(SplitterWindow, DraggingASplitBoxSplitsWhereItIsDropped)
{
    for (bool row : {true, false})
    {
        SCOPED_TRACE(row ? "row box" : "column box");
        CCountingView* first = Pane(0, 0);
        const CRect vbar = InSplitter(first->GetScrollBarCtrl(SB_VERT));
        const CRect hbar = InSplitter(first->GetScrollBarCtrl(SB_HORZ));
        const CPoint box = row ? RowBox(vbar) : CPoint(hbar.left - 3, (hbar.top + hbar.bottom) / 2);
        const CPoint drop = row ? CPoint(box.x, 250) : CPoint(300, box.y);
        Drag(box, drop);

        ASSERT_EQ(row ? 2 : 1, Splitter().GetRowCount());
        ASSERT_EQ(row ? 1 : 2, Splitter().GetColumnCount());
        CCountingView* second = row ? Pane(1, 0) : Pane(0, 1);
        ASSERT_NE(nullptr, second);
        EXPECT_NE(first, second);
        EXPECT_EQ(first, Pane(0, 0));
        EXPECT_EQ(1, second->m_nInitialUpdates);
        EXPECT_EQ(m_pDoc.get(), second->GetDocument());
        // The split bar lies under the point of the drop.
        const CRect a = InSplitter(first->m_hWnd);
        const CRect b = InSplitter(second->m_hWnd);
        if (row)
        {
            EXPECT_LT(a.bottom, drop.y);
            EXPECT_GT(b.top, drop.y);
            // The gap is the split bar plus the edge of the pane on either side: 7 + 2 * 2 = 11
            // pixels for an edge of 2.
            EXPECT_EQ(7 + 2 * Edge(), b.top - a.bottom);
        }
        else
        {
            EXPECT_LT(a.right, drop.x);
            EXPECT_GT(b.left, drop.x);
            EXPECT_EQ(7 + 2 * Edge(), b.left - a.right);
        }
        row ? Splitter().DeleteRow(1) : Splitter().DeleteColumn(1);
        Pump();
    }
}

TEST_F(SplitterWindow, ASplitBoxDroppedNearAnEdgeLeavesOnePane)
{
    CRect client;
    Splitter().GetClientRect(&client);
    const CRect vbar = InSplitter(Pane(0, 0)->GetScrollBarCtrl(SB_VERT));
    const CRect hbar = InSplitter(Pane(0, 0)->GetScrollBarCtrl(SB_HORZ));
    const CPoint rowBox = RowBox(vbar);
    const CPoint colBox(hbar.left - 3, (hbar.top + hbar.bottom) / 2);
    // A drop at 12 leaves too little: with an edge of 2 the first pane starts at 2 and would have
    // to end before 12, so it gets at most 9 of the required 10 pixels.
    struct Case
    {
        const char* what;
        CPoint from;
        CPoint to;
    } cases[] = {
        {"row box left in place", rowBox, rowBox},
        {"row box at the top", rowBox, CPoint(rowBox.x, 12)},
        {"row box at the bottom", rowBox, CPoint(rowBox.x, hbar.top - 4)},
        {"column box at the left", colBox, CPoint(12, colBox.y)},
        {"column box at the right", colBox, CPoint(vbar.left - 4, colBox.y)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Drag(c.from, c.to);
        EXPECT_EQ(1, Splitter().GetRowCount());
        EXPECT_EQ(1, Splitter().GetColumnCount());
        // A view made for a pane that is then refused would show up here.
        EXPECT_EQ(1u, m_pDoc->GetViews().size());
    }
}

TEST_F(SplitterWindow, DraggingASplitBarMovesIt)
{
    ASSERT_TRUE(Splitter().SplitRow(200));
    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    // Both rectangles are taken before the drag. The point halfway between their facing corners
    // lies on both bars, so one drag moves both.
    const CRect before = InSplitter(Pane(0, 0)->m_hWnd);
    const CRect lowerRight = InSplitter(Pane(1, 1)->m_hWnd);
    // Grab the crossing of both bars and move it 80 pixels down and 50 to the left.
    const CPoint crossing((before.right + lowerRight.left) / 2, (before.bottom + lowerRight.top) / 2);
    Drag(crossing, CPoint(crossing.x - 50, crossing.y + 80));
    ASSERT_EQ(2, Splitter().GetRowCount());
    ASSERT_EQ(2, Splitter().GetColumnCount());
    const CRect after = InSplitter(Pane(0, 0)->m_hWnd);
    // The first pane goes from 300 by 200 to 250 by 280, and the last one's corner moves by the
    // same amounts, so the gap keeps its size.
    EXPECT_EQ(before.Width() - 50, after.Width());
    EXPECT_EQ(before.Height() + 80, after.Height());
    EXPECT_EQ(lowerRight.left - 50, InSplitter(Pane(1, 1)->m_hWnd).left);
    EXPECT_EQ(lowerRight.top + 80, InSplitter(Pane(1, 1)->m_hWnd).top);
    EXPECT_EQ(4u, m_pDoc->GetViews().size());
}

TEST_F(SplitterWindow, ASplitBarDraggedBelowTheMinimumRemovesThatRowOrColumn)
{
    struct Case
    {
        bool row;
        bool toStart;  // dragged to the top or left edge, else to the bottom or right
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.row ? "row bar to the " : "column bar to the ")
                                        << (c.toStart ? "start" : "end"));
        // This works anew in each pass because the drag of the pass before has left a single pane.
        ASSERT_TRUE(c.row ? Splitter().SplitRow(250) : Splitter().SplitColumn(350));
        Pump();
        CCountingView* first = Pane(0, 0);
        CCountingView* second = c.row ? Pane(1, 0) : Pane(0, 1);
        // One of the two views goes with its pane, so its pointer must not be used after the drag.
        // The window handle can still be asked about.
        const HWND hFirst = first->m_hWnd;
        const HWND hSecond = second->m_hWnd;
        const CRect a = InSplitter(hFirst);
        const CRect b = InSplitter(hSecond);
        CRect client;
        Splitter().GetClientRect(&client);
        CPoint grab;
        CPoint drop;
        if (c.row)
        {
            grab = CPoint(100, (a.bottom + b.top) / 2);
            // Six pixels from the border leave the pane on that side less than its minimum of 10.
            drop = CPoint(100, c.toStart ? 6 : client.bottom - 6);
        }
        else
        {
            grab = CPoint((a.right + b.left) / 2, 100);
            drop = CPoint(c.toStart ? 6 : client.right - 6, 100);
        }
        Drag(grab, drop);

        EXPECT_EQ(1, Splitter().GetRowCount());
        EXPECT_EQ(1, Splitter().GetColumnCount());
        // A bar pushed to the start squeezes out the first pane, and the second moves up to
        // position (0, 0).
        CCountingView* survivor = c.toStart ? second : first;
        const HWND hGone = c.toStart ? hFirst : hSecond;
        EXPECT_EQ(survivor, Pane(0, 0));
        EXPECT_FALSE(::IsWindow(hGone));
        EXPECT_EQ(1u, m_pDoc->GetViews().size());
        // The ID belongs to the position and not to the view: a second pane that is left alone
        // gives up its old ID for the first one.
        EXPECT_EQ(AFX_IDW_PANE_FIRST, survivor->GetDlgCtrlID());
        EXPECT_EQ(survivor, m_pFrame->GetActiveView());
        // The pane that stays takes the whole room again, with the splitter's first bars.
        EXPECT_EQ(CRect(Edge(), Edge(), client.right - Edge() - ::GetSystemMetrics(SM_CXVSCROLL),
                        client.bottom - Edge() - ::GetSystemMetrics(SM_CYHSCROLL)),
                  InSplitter(survivor->m_hWnd));
        EXPECT_EQ(AFX_IDW_VSCROLL_FIRST, ::GetDlgCtrlID(survivor->GetScrollBarCtrl(SB_VERT)));
        EXPECT_EQ(AFX_IDW_HSCROLL_FIRST, ::GetDlgCtrlID(survivor->GetScrollBarCtrl(SB_HORZ)));
    }
}

TEST_F(SplitterWindow, RemovingTheActivePaneActivatesTheOneInItsPlace)
{
    ASSERT_TRUE(Splitter().SplitRow(200));
    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    CCountingView* upperRight = Pane(0, 1);
    m_pFrame->SetActiveView(Pane(1, 1));
    Pump();
    ASSERT_EQ(Pane(1, 1)->m_hWnd, ::GetFocus());

    // The active pane (1, 1) goes with its row, and the one above it in the same column takes
    // over. Deleting column 1 then moves activation to (0, 0).
    Splitter().DeleteRow(1);
    Pump();
    EXPECT_EQ(upperRight, m_pFrame->GetActiveView());
    EXPECT_EQ(upperRight->m_hWnd, ::GetFocus());

    Splitter().DeleteColumn(1);
    Pump();
    EXPECT_EQ(Pane(0, 0), m_pFrame->GetActiveView());
    EXPECT_EQ(Pane(0, 0)->m_hWnd, ::GetFocus());
    EXPECT_EQ(1u, m_pDoc->GetViews().size());
}

TEST_F(SplitterWindow, TrackerIsDrawnOverThePanesWithoutRepaintingThem)
{
    CCountingView* view = Pane(0, 0);
    const CRect vbar = InSplitter(view->GetScrollBarCtrl(SB_VERT));
    const CPoint box = RowBox(vbar);
    // Painting is counted from here: the tracker is drawn onto the pixels on the screen, so moving
    // it must not cause a repaint.
    const int drawsBefore = view->m_nDraws;

    SendMouse(WM_LBUTTONDOWN, box, MK_LBUTTON);
    Pump();
    // The stop at 150 leaves a tracker there that the move to 300 has to take away, which is
    // checked below.
    SendMouse(WM_MOUSEMOVE, CPoint(box.x, 150), MK_LBUTTON);
    Pump();
    SendMouse(WM_MOUSEMOVE, CPoint(box.x, 300), MK_LBUTTON);
    Pump();
    ASSERT_TRUE(Splitter().IsTracking());
    EXPECT_EQ(drawsBefore, view->m_nDraws);

    // The tracker (7 pixels from the grab point up) inverts every other pixel of the white pane.
    const CRect pane = InSplitter(view->m_hWnd);
    const int y = 300 - pane.top;
    // Two neighbours on one line suffice for the pattern: one is inverted, the other untouched.
    // Which is which depends on the position, so the checks accept either.
    auto trackerPixels = [&] {
        return std::make_pair(ScreenPixel(view->m_hWnd, CPoint(100, y)), ScreenPixel(view->m_hWnd, CPoint(101, y)));
    };
    const auto shown = trackerPixels();
    EXPECT_NE(shown.first, shown.second);
    EXPECT_TRUE(shown.first == RGB(0, 0, 0) || shown.second == RGB(0, 0, 0));
    EXPECT_TRUE(shown.first == CCountingView::kPaper || shown.second == CCountingView::kPaper);
    // Where it was before it moved, the pane shows white again.
    EXPECT_EQ(CCountingView::kPaper, ScreenPixel(view->m_hWnd, CPoint(100, 150 - pane.top)));
    EXPECT_EQ(CCountingView::kPaper, ScreenPixel(view->m_hWnd, CPoint(101, 150 - pane.top)));

    // A pane that repaints meanwhile keeps the tracker whole.
    view->Invalidate(FALSE);
    // Painting happens at once and covers the tracker, which then has to be put back over the new
    // picture. Inverting the pixels twice would leave plain white, and the comparison excludes
    // that.
    view->UpdateWindow();
    Pump();
    EXPECT_EQ(drawsBefore + 1, view->m_nDraws);
    EXPECT_EQ(shown, trackerPixels());

    // Escape ends the drag without a split and takes the tracker away.
    Key(VK_ESCAPE);
    EXPECT_FALSE(Splitter().IsTracking());
    EXPECT_EQ(1, Splitter().GetRowCount());
    // White returns without a repaint: inverting the same pixels a second time restores them.
    EXPECT_EQ(std::make_pair(CCountingView::kPaper, CCountingView::kPaper), trackerPixels());
    EXPECT_EQ(drawsBefore + 1, view->m_nDraws);
    EXPECT_EQ(view->m_hWnd, ::GetFocus());
    // The button is still down when Escape ends the drag, so its release arrives late and must not
    // split anything.
    SendMouse(WM_LBUTTONUP, CPoint(box.x, 300), 0);
    Pump();
    EXPECT_EQ(1, Splitter().GetRowCount());
}

TEST_F(SplitterWindow, SplitCommandTracksFromTheKeyboard)
{
    CRect client;
    Splitter().GetClientRect(&client);
    // The trackers start in the middle of the room they move in.
    const int rowTrackerTop = (client.bottom - ::GetSystemMetrics(SM_CYHSCROLL) - 7) / 2;
    // For a client of 800 by 600 and bars of 17 the trackers start at (800 - 17 - 7) / 2 = 388
    // from the left and 288 from the top.
    const int colTrackerLeft = (client.right - ::GetSystemMetrics(SM_CXVSCROLL) - 7) / 2;
    enum class End
    {
        enter,
        escape,
        click
    };
    for (End end : {End::enter, End::escape, End::click})
    {
        SCOPED_TRACE(testing::Message() << "end " << static_cast<int>(end));
        m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WINDOW_SPLIT, 0), 0);
        Pump();
        ASSERT_TRUE(Splitter().IsTracking());
        EXPECT_EQ(Splitter().m_hWnd, ::GetFocus());

        // Arrows move the trackers, 8 pixels a press.
        Key(VK_DOWN);
        Key(VK_DOWN);
        // Two steps down and one to the left make offsets of +16 and -8.
        Key(VK_LEFT);
        // The system reports the places where tracking put the cursor, some of
        // them late; those reports are no moves of the user's. The first place
        // was the middle of the trackers.
        SendMouse(WM_MOUSEMOVE, CPoint(colTrackerLeft + 3, rowTrackerTop + 3), 0);
        // If this stale report counted as a move, the arrows' 16 and 8 pixels would be lost and
        // the positions after Enter would be off.
        Pump();
        CPoint click(300, 200);
        switch (end)
        {
        case End::enter:
            Key(VK_RETURN);
            break;
        case End::escape:
            Key(VK_ESCAPE);
            break;
        case End::click:
            SendMouse(WM_LBUTTONDOWN, click, MK_LBUTTON);
            SendMouse(WM_LBUTTONUP, click, 0);
            Pump();
            break;
        }
        EXPECT_FALSE(Splitter().IsTracking());
        if (end == End::escape)
        {
            EXPECT_EQ(1, Splitter().GetRowCount());
            EXPECT_EQ(1, Splitter().GetColumnCount());
            EXPECT_EQ(Pane(0, 0)->m_hWnd, ::GetFocus());
            continue;
        }
        ASSERT_EQ(2, Splitter().GetRowCount());
        ASSERT_EQ(2, Splitter().GetColumnCount());
        const CRect upperLeft = InSplitter(Pane(0, 0)->m_hWnd);
        const CRect lowerRight = InSplitter(Pane(1, 1)->m_hWnd);
        if (end == End::enter)
        {
            // The first pane ends at the tracker, less its edge.
            EXPECT_EQ(rowTrackerTop + 16 - Edge(), upperLeft.bottom);
            // With a start at (388, 288) and an edge of 2, the pane ends at 388 - 8 - 2 = 378
            // across and 288 + 16 - 2 = 302 down.
            EXPECT_EQ(colTrackerLeft - 8 - Edge(), upperLeft.right);
        }
        else
        {
            // The bars cross where the click was.
            EXPECT_LT(upperLeft.right, click.x);
            EXPECT_GT(lowerRight.left, click.x);
            EXPECT_LT(upperLeft.bottom, click.y);
            EXPECT_GT(lowerRight.top, click.y);
        }
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(1, Pane(row, col)->m_nInitialUpdates);
        EXPECT_EQ(4u, m_pDoc->GetViews().size());
        EXPECT_EQ(Pane(0, 0)->m_hWnd, ::GetFocus());
        // The next pass must start with a single pane, which its Escape case expects to find
        // unchanged.
        Splitter().DeleteRow(1);
        Splitter().DeleteColumn(1);
        Pump();
    }
}

TEST_F(SplitterWindow, PanesOfARowShareAVerticalBarAndOfAColumnAHorizontalOne)
{
    ASSERT_TRUE(Splitter().SplitRow(200));
    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    HWND v[2][2];
    HWND h[2][2];
    for (int row = 0; row < 2; ++row)
    {
        for (int col = 0; col < 2; ++col)
        {
            v[row][col] = Pane(row, col)->GetScrollBarCtrl(SB_VERT);
            h[row][col] = Pane(row, col)->GetScrollBarCtrl(SB_HORZ);
            ASSERT_NE(nullptr, v[row][col]);
            ASSERT_NE(nullptr, h[row][col]);
            EXPECT_EQ(Splitter().m_hWnd, ::GetParent(v[row][col]));
            // The bars are children of the splitter, and a pane has no scroll bar of its own that
            // would take room within it.
            EXPECT_EQ(0u, Pane(row, col)->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
        }
    }
    EXPECT_EQ(v[0][0], v[0][1]);
    EXPECT_EQ(v[1][0], v[1][1]);
    EXPECT_NE(v[0][0], v[1][0]);
    EXPECT_EQ(h[0][0], h[1][0]);
    EXPECT_EQ(h[0][1], h[1][1]);
    EXPECT_NE(h[0][0], h[0][1]);
    // Each bar runs along its row or column, at the right or the bottom.
    for (int i = 0; i < 2; ++i)
    {
        const CRect rowPane = InSplitter(Pane(i, 1)->m_hWnd);
        const CRect vbar = InSplitter(v[i][0]);
        EXPECT_EQ(rowPane.top, vbar.top);
        EXPECT_EQ(rowPane.bottom, vbar.bottom);
        EXPECT_EQ(rowPane.right, vbar.left);
        const CRect colPane = InSplitter(Pane(1, i)->m_hWnd);
        const CRect hbar = InSplitter(h[0][i]);
        EXPECT_EQ(colPane.left, hbar.left);
        EXPECT_EQ(colPane.right, hbar.right);
        EXPECT_EQ(colPane.bottom, hbar.top);
    }
}

TEST_F(SplitterWindow, ScrollingThroughASharedBarMovesThePanesThatShareIt)
{
    ASSERT_TRUE(Splitter().SplitRow(200));
    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    const int page = Pane(0, 0)->GetPageSize().cy;
    ASSERT_EQ(204, page);

    // A click in the lower track of the first row's bar: the control pages and tells the splitter.
    HWND vbar = Pane(0, 0)->GetScrollBarCtrl(SB_VERT);
    CRect rc;
    ::GetClientRect(vbar, &rc);
    // A scroll bar control that gets a button press runs its own message loop until the button is
    // released. The release is therefore posted first; otherwise the press sent after it would not
    // return. The point is 4 pixels above the lower arrow, in the track below the thumb, where a
    // click pages down.
    const CPoint track(rc.right / 2, rc.bottom - ::GetSystemMetrics(SM_CYVSCROLL) - 4);
    ::PostMessageW(vbar, WM_LBUTTONUP, 0, MAKELPARAM(track.x, track.y));
    ::SendMessageW(vbar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(track.x, track.y));
    Pump();
    EXPECT_EQ(CPoint(0, page), Pane(0, 0)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, page), Pane(0, 1)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, 0), Pane(1, 0)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, 0), Pane(1, 1)->GetScrollPosition());
    EXPECT_EQ(page, ::GetScrollPos(vbar, SB_CTL));

    // The thumb of the second column's bar, as the control reports its drag.
    HWND hbar = Pane(0, 1)->GetScrollBarCtrl(SB_HORZ);
    // The position dragged to travels in the upper half of wParam and the bar's window in lParam,
    // which tells the splitter the column.
    Splitter().SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 333), reinterpret_cast<LPARAM>(hbar));
    Pump();
    // Both panes of column 1 move across to 333, and each keeps its own vertical place.
    EXPECT_EQ(CPoint(333, page), Pane(0, 1)->GetScrollPosition());
    EXPECT_EQ(CPoint(333, 0), Pane(1, 1)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, page), Pane(0, 0)->GetScrollPosition());
    EXPECT_EQ(333, ::GetScrollPos(hbar, SB_CTL));

}

TEST_F(SplitterWindow, KeysAndWheelInOnePaneMoveThePanesThatShareItsBars)
{
    ASSERT_TRUE(Splitter().SplitRow(200));
    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    const int page = Pane(0, 0)->GetPageSize().cy;
    const int line = Pane(0, 0)->GetLineSize().cx;
    Pane(0, 0)->SetFocus();
    Key(VK_NEXT);
    EXPECT_EQ(CPoint(0, page), Pane(0, 0)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, page), Pane(0, 1)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, 0), Pane(1, 0)->GetScrollPosition());
    Key(VK_RIGHT);
    EXPECT_EQ(CPoint(line, page), Pane(0, 0)->GetScrollPosition());
    EXPECT_EQ(CPoint(line, 0), Pane(1, 0)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, page), Pane(0, 1)->GetScrollPosition());

    UINT saved = 0;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &saved, 0);
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0);
    // The setting of 3 lines a notch applies to the user's whole session, so it is put back
    // straight after. The message is sent and thus handled in between; a posted one could meet the
    // old value.
    Pane(1, 1)->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, saved, nullptr, 0);
    Pump();
    // A negative turn scrolls down. The shared vertical bar carries pane (1, 0) along, which keeps
    // its horizontal place from the arrow key.
    EXPECT_EQ(CPoint(0, 3 * line), Pane(1, 1)->GetScrollPosition());
    EXPECT_EQ(CPoint(line, 3 * line), Pane(1, 0)->GetScrollPosition());
    EXPECT_EQ(CPoint(0, page), Pane(0, 1)->GetScrollPosition());
}

TEST_F(SplitterWindow, ANewPaneStartsAtThePlaceOfThePaneItWasSplitFrom)
{
    Pane(0, 0)->ScrollToPosition(CPoint(120, 340));
    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    EXPECT_EQ(CPoint(120, 340), Pane(0, 1)->GetScrollPosition());
    EXPECT_EQ(CPoint(120, 340), Pane(0, 0)->GetScrollPosition());
    EXPECT_EQ(340, ::GetScrollPos(Pane(0, 1)->GetScrollBarCtrl(SB_VERT), SB_CTL));
    // This bar is new with the column and has to be set to the pane's place; the vertical one
    // belongs to the row and stood at 340 already.
    EXPECT_EQ(120, ::GetScrollPos(Pane(0, 1)->GetScrollBarCtrl(SB_HORZ), SB_CTL));
}

TEST_F(SplitterWindow, NextAndPreviousPaneCycleInRowOrder)
{
    ASSERT_TRUE(Splitter().SplitRow(200));
    ASSERT_TRUE(Splitter().SplitColumn(300));
    Pump();
    m_pFrame->SetActiveView(Pane(0, 0));
    // A CPoint holds x first, so (1, 0) means column 1 of row 0. Going forward runs through a row
    // before the next one and wraps from the last pane to the first.
    const CPoint forward[] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};  // (col, row)
    for (const CPoint& p : forward)
    {
        Splitter().ActivateNext(FALSE);
        EXPECT_EQ(Pane(p.y, p.x), m_pFrame->GetActiveView());
        EXPECT_EQ(Pane(p.y, p.x)->m_hWnd, ::GetFocus());
    }
    const CPoint back[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
    for (const CPoint& p : back)
    {
        Splitter().ActivateNext(TRUE);
        EXPECT_EQ(Pane(p.y, p.x), m_pFrame->GetActiveView());
    }
    // F6 and Shift+F6 as commands, routed through the active view.
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_NEXT_PANE, 1), 0);
    EXPECT_EQ(Pane(0, 1), m_pFrame->GetActiveView());
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREV_PANE, 1), 0);
    // The first step back returns to (0, 0), the second wraps around to the last pane.
    m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREV_PANE, 1), 0);
    EXPECT_EQ(Pane(1, 1), m_pFrame->GetActiveView());
    EXPECT_EQ(Pane(1, 1)->m_hWnd, ::GetFocus());
}

}  // namespace
