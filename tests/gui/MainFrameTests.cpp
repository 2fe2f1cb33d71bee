/*
 * Drives a live main frame with commands, window messages and idle passes, and checks what reaches
 * the screen: caption, status panes, bars, split panes and menu states. The usual path is to set
 * fields of the document, let an idle pass or a message carry them to the windows, and read the
 * result back. Tests that choose the year count themselves first kill the view's timer, because
 * its ticks paint and a paint advances the world. The test of the program's own message loop
 * shares a global with a timer callback, which also ends that loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/CmdUI.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameworkMessages.h"
#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/StatusFont.h"

#include <commctrl.h>

namespace {

using MainFrame = AppFixture;

CString Caption(CWnd* pWnd)
{
    return pWnd->GetWindowText();
}

// The width set for the pane, without the margin that the control adds in PaneRect. GetPaneInfo
// fills in all three values, so the id and style are fetched and dropped.
int PaneWidth(CStatusBar& bar, int index)
{
    UINT id = 0, style = 0;
    int cx = 0;
    bar.GetPaneInfo(index, id, style, cx);
    return cx;
}

CRect PaneRect(CStatusBar& bar, int index)
{
    CRect rc;
    bar.GetItemRect(index, &rc);
    return rc;
}

// The text the status control itself holds for a pane.
CString ShownText(CStatusBar& bar, int index)
{
    wchar_t buf[256] = {};
    // SB_GETTEXTW is given no buffer size, so the length is asked for first. It comes in the low
    // word, the high word being the drawing style. A text of 256 characters or more would leave no
    // room for the terminator; it is not fetched, and the result is an empty string.
    if (LOWORD(bar.SendMessage(SB_GETTEXTLENGTHW, index)) < 256)
        bar.SendMessage(SB_GETTEXTW, index, reinterpret_cast<LPARAM>(buf));
    return CString(buf);
}

TEST_F(MainFrame, StyleAndCaption)
{
    CMainFrame* frame = Frame();
    const DWORD style = frame->GetStyle();
    // WS_OVERLAPPEDWINDOW is several bits, so the masked value is compared whole; a plain truth
    // test would pass with just one of them set.
    EXPECT_EQ(WS_OVERLAPPEDWINDOW, style & WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(style & FWS_ADDTOTITLE);
    // Without the prefix style the document's name comes after the program's, as the captions
    // below expect.
    EXPECT_FALSE(style & FWS_PREFIXTITLE);
    EXPECT_TRUE(frame->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(CString(_T("Kestovar - Untitled")), Caption(frame));
    // The caption takes the last part of the path and changes at once, with no idle pass between.
    Doc()->SetPathName(_T("C:\\worlds\\glider.kvr"), FALSE);
    EXPECT_EQ(CString(_T("Kestovar - glider.kvr")), Caption(frame));
    Command(ID_FILE_NEW);
    EXPECT_EQ(CString(_T("Kestovar - Untitled")), Caption(frame));
}

TEST_F(MainFrame, StatusPanesShowYearsAndLifetimeAtTheirTextWidth)
{
    CStatusBar& bar = Frame()->m_statusBar;
    ASSERT_EQ(6, bar.GetCount());
    // The order here gives the pane indexes used below: 1 is the years, 2 the lifetime, and 3 a
    // pane whose text does not change, used as the measure for the margin.
    const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_YEARS, ID_INDICATOR_LIFETIME, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                        ID_INDICATOR_SCRL};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ids[i], bar.GetItemID(i));

    // The infinite flag decides before the number does: lifetime 0 with the flag set gives the
    // infinite text, and without it gives L = 0.
    struct Case
    {
        int years;
        int lifetime;
        bool infinite;
        const TCHAR* yearsText;
        const TCHAR* lifetimeText;
    };
    // The order of the rows matters. The width checks after the loop pick them by index: 1 to 3
    // grow in digits, 4 is L = 255, 5 is infinite and 6 is L = 0. The check after the File New
    // command also relies on the last row leaving L = 0. The smallest int is written as a
    // subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {0, 32, false, _T("Прошло лет - 0"), _T("Время жизни клетки L = 32")},
        {9, 9, false, _T("Прошло лет - 9"), _T("Время жизни клетки L = 9")},
        {10, 10, false, _T("Прошло лет - 10"), _T("Время жизни клетки L = 10")},
        {99999, 100, false, _T("Прошло лет - 99999"), _T("Время жизни клетки L = 100")},
        {-2147483647 - 1, 255, false, _T("Прошло лет - -2147483648"), _T("Время жизни клетки L = 255")},
        {12, 0, true, _T("Прошло лет - 12"), _T("Время жизни клетки - бесконечно")},
        {12, 0, false, _T("Прошло лет - 12"), _T("Время жизни клетки L = 0")},
    };
    ::KillTimer(View()->m_hWnd, View()->m_nTimer);
    // KillTimer does not take back a WM_TIMER already in the queue. It is run off here, or a late
    // tick could paint and add a year to the values set below.
    PumpPending();
    // The panes are measured in the system's status font.
    EXPECT_TRUE(IsSystemStatusFont(bar.GetFont()));
    std::vector<int> yearsWidths, lifetimeWidths;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.yearsText).ToUtf8());
        Doc()->m_nYears = c.years;
        // The cast keeps 0 to 255, so the 255 in the table is the largest lifetime that passes
        // through unchanged.
        Doc()->m_nLifetime = static_cast<std::uint8_t>(c.lifetime);
        Doc()->m_bInfinite = c.infinite;
        // The fields were written directly, so it is this idle pass that brings the texts and
        // widths up to date.
        app->OnIdle(0);
        EXPECT_EQ(CString(c.yearsText), bar.GetPaneText(1));
        EXPECT_EQ(CString(c.lifetimeText), bar.GetPaneText(2));
        // GetPaneText gives what the bar holds and ShownText what the control holds. Comparing
        // both catches a text that was stored but did not reach the control.
        EXPECT_EQ(CString(c.yearsText), ShownText(bar, 1));
        EXPECT_EQ(CString(c.lifetimeText), ShownText(bar, 2));
        EXPECT_EQ(StatusTextWidth(c.yearsText), PaneWidth(bar, 1));
        EXPECT_EQ(StatusTextWidth(c.lifetimeText), PaneWidth(bar, 2));
        // The control lays the panes out again: each keeps the same margin round its text, and
        // the panes to the right move with it.
        const int margin = PaneRect(bar, 3).Width() - PaneWidth(bar, 3);
        EXPECT_EQ(margin, PaneRect(bar, 1).Width() - PaneWidth(bar, 1));
        EXPECT_EQ(margin, PaneRect(bar, 2).Width() - PaneWidth(bar, 2));
        // The gaps on either side of pane 2 must match; a pane that widened without pushing its
        // neighbour along would narrow one of them.
        EXPECT_EQ(PaneRect(bar, 2).left - PaneRect(bar, 1).right, PaneRect(bar, 3).left - PaneRect(bar, 2).right);
        yearsWidths.push_back(PaneWidth(bar, 1));
        lifetimeWidths.push_back(PaneWidth(bar, 2));
    }
    // Each further digit widens the pane; the infinite text is wider than any L text.
    EXPECT_LT(yearsWidths[1], yearsWidths[2]);
    EXPECT_LT(yearsWidths[2], yearsWidths[3]);
    EXPECT_LT(lifetimeWidths[1], lifetimeWidths[2]);
    EXPECT_LT(lifetimeWidths[2], lifetimeWidths[3]);
    EXPECT_GT(lifetimeWidths[5], lifetimeWidths[4]);
    // Going from the infinite text back to L = 0 shows that the pane also shrinks.
    EXPECT_LT(lifetimeWidths[6], lifetimeWidths[5]);
    // A new world starts the count again; the lifetime text stays.
    Command(ID_FILE_NEW);
    app->OnIdle(0);
    EXPECT_EQ(CString(_T("Прошло лет - 0")), bar.GetPaneText(1));
    EXPECT_EQ(CString(_T("Время жизни клетки L = 0")), bar.GetPaneText(2));
}

// What the loop of the program's own message pump is watched for: the years
// pane following a running world, or the end of the wait.
struct LoopWatch
{
    CKestovarDoc* pDoc = nullptr;
    CStatusBar* pBar = nullptr;
    int nYearsWanted = 0;
    // A GetTickCount value, which wraps round; WatchTheLoop compares it with that in mind.
    DWORD nDeadline = 0;
    // Written anew at each tick, so after the loop it holds the verdict of the last one.
    bool bFollowed = false;
};
// A timer procedure is given no pointer of the caller's, so the test hands over its data here.
LoopWatch g_loopWatch;

// The timer belongs to no window; the message loop calls this on its own thread when it dispatches
// WM_TIMER, so the document and the bar are read without a lock.
void CALLBACK WatchTheLoop(HWND, UINT, UINT_PTR, DWORD)
{
    LoopWatch& w = g_loopWatch;
    CString shown;
    shown.Format(_T("Прошло лет - %i"), w.pDoc->m_nYears);
    // Both must hold at the same tick: the world has run far enough, and the pane shows the
    // present count rather than an older one.
    w.bFollowed = w.pDoc->m_nYears >= w.nYearsWanted && w.pBar->GetPaneText(1) == shown;
    // The difference is taken unsigned and read as signed, which works across the wrap of the tick
    // count. With a deadline of 5, a count of 0xFFFFFFFB gives 10, still to come, and a count of 8
    // gives -3, which is past. The quit message is what makes Run return.
    if (w.bFollowed || static_cast<LONG>(w.nDeadline - ::GetTickCount()) <= 0)
        ::PostQuitMessage(0);
}

// CWinApp::Run, as the program runs it: between the paints of the running
// world its idle passes bring the years pane up to date.
TEST_F(MainFrame, TheMessageLoopUpdatesTheStatusPanesBetweenPaints)
{
    // Filled before the loop runs, since the callback follows both pointers at its first tick. The
    // wait is for ten more years, or sixty seconds at most.
    g_loopWatch = {Doc(), &Frame()->m_statusBar, Doc()->m_nYears + 10, ::GetTickCount() + 60000, false};
    // With no window the id passed in is ignored, so the returned one has to be kept for
    // KillTimer.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 15, &WatchTheLoop);
    ASSERT_NE(0u, timer);
    app->Run();
    ::KillTimer(nullptr, timer);
    EXPECT_TRUE(g_loopWatch.bFollowed) << "years " << Doc()->m_nYears << ", pane \""
                                        << Frame()->m_statusBar.GetPaneText(1).ToUtf8() << "\"";
}

TEST_F(MainFrame, HiddenStatusBarIsNotUpdatedAndCatchesUp)
{
    CStatusBar& bar = Frame()->m_statusBar;
    ::KillTimer(View()->m_hWnd, View()->m_nTimer);
    Doc()->m_nYears = 5;
    app->OnIdle(0);
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(bar.IsWindowVisible());
    Doc()->m_nYears = 6;
    app->OnIdle(0);
    // The update is also asked of the bar directly: while hidden it must leave its text alone even
    // then, not just when the idle pass goes by.
    bar.OnUpdateCmdUI(Frame(), FALSE);
    EXPECT_EQ(CString(_T("Прошло лет - 5")), bar.GetPaneText(1));
    EXPECT_EQ(CString(_T("Прошло лет - 5")), ShownText(bar, 1));
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(bar.IsWindowVisible());
    app->OnIdle(0);
    EXPECT_EQ(CString(_T("Прошло лет - 6")), bar.GetPaneText(1));
    EXPECT_EQ(CString(_T("Прошло лет - 6")), ShownText(bar, 1));
}

TEST_F(MainFrame, BarsHideAndShowWithTheirChecks)
{
    struct Case
    {
        UINT id;
        CWnd* bar;
    };
    const Case cases[] = {{ID_VIEW_TOOLBAR, &Frame()->m_toolBar}, {ID_VIEW_STATUS_BAR, &Frame()->m_statusBar}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const CRect before = Frame()->GetPaneRect();
        // Plays the part of the menu item: DoUpdate has the frame's handler set the check, and
        // m_nCheck keeps it.
        CTestCmdUI ui;
        ui.m_nID = c.id;
        ui.DoUpdate(Frame(), TRUE);
        EXPECT_EQ(1, ui.m_nCheck);
        Command(c.id);
        EXPECT_FALSE(c.bar->IsWindowVisible());
        ui.DoUpdate(Frame(), TRUE);
        EXPECT_EQ(0, ui.m_nCheck);
        // The panes take the room the bar left.
        EXPECT_GT(Frame()->GetPaneRect().Height(), before.Height());
        Command(c.id);
        EXPECT_TRUE(c.bar->IsWindowVisible());
        EXPECT_EQ(before, Frame()->GetPaneRect());
    }
}

TEST_F(MainFrame, LayoutPutsToolBarOnTopStatusBarBelowAndPanesBetween)
{
    CRect client, tool, status, pane;
    Frame()->GetClientRect(&client);
    Frame()->m_toolBar.GetWindowRect(&tool);
    // GetWindowRect answers in screen coordinates; all the rectangles are brought into the frame's
    // client area before their edges are compared.
    Frame()->ScreenToClient(&tool);
    Frame()->m_statusBar.GetWindowRect(&status);
    Frame()->ScreenToClient(&status);
    Frame()->m_splitter.GetWindowRect(&pane);
    Frame()->ScreenToClient(&pane);
    EXPECT_EQ(0, tool.top);
    EXPECT_EQ(client.bottom, status.bottom);
    // Equal edges mean neither a gap nor an overlap between the bars and the panes.
    EXPECT_EQ(tool.bottom, pane.top);
    EXPECT_EQ(status.top, pane.bottom);
    EXPECT_EQ(client.Width(), pane.Width());
}

TEST_F(MainFrame, EachOfFourPanesRunsItsOwnTimerAndEveryPaneStepsTheWorld)
{
    CSplitterWnd& splitter = Frame()->m_splitter;
    CKestovarView* first = View();
    // Has to exist before the splits to record the timers they start. The first pane's timer is
    // older, so its list is expected to be empty.
    SetTimerLog timers;
    ASSERT_TRUE(timers.IsActive());
    ASSERT_TRUE(splitter.SplitRow(200));
    ASSERT_TRUE(splitter.SplitColumn(300));
    ASSERT_EQ(2, splitter.GetRowCount());
    ASSERT_EQ(2, splitter.GetColumnCount());
    const auto views = Views();
    ASSERT_EQ(4u, views.size());
    // Each new pane started one timer of its own: id 1, 100 ms; the first pane's runs on.
    for (CKestovarView* v : views)
    {
        SCOPED_TRACE(v == first ? "first pane" : "new pane");
        const std::vector<TimerRequest> own = timers.For(v->m_hWnd);
        if (v == first)
        {
            EXPECT_TRUE(own.empty());
        }
        else
        {
            ASSERT_EQ(1u, own.size());
            EXPECT_EQ(1u, own[0].nIDEvent);
            EXPECT_EQ(100u, own[0].nElapse);
            // With no timer procedure the ticks arrive as WM_TIMER at the pane's own window.
            EXPECT_EQ(nullptr, own[0].pfnTimer);
        }
        EXPECT_EQ(1u, v->m_nTimer);
    }

    // Every tick of every pane paints that pane once, and every paint steps the shared world:
    // with four panes the world takes four steps for each round of ticks.
    PumpPending();  // the new panes' first paints
    // Made after the first paints have run: no tick caused those, and counting them would put the
    // paints ahead of the ticks.
    std::vector<std::unique_ptr<ViewWatch>> watches;
    for (CKestovarView* v : views)
        watches.push_back(std::make_unique<ViewWatch>(v));
    const int start = Doc()->m_nYears;
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(watches.begin(), watches.end(), [](const auto& w) { return w->ticks >= 10; });
    }));
    int paints = 0;
    for (const auto& w : watches)
    {
        EXPECT_EQ(w->ticks, w->paints);
        EXPECT_EQ(0, w->paintsNotOneYear);
        EXPECT_EQ(0, w->paintsUntimed);
        paints += w->paints;
    }
    // The panes need not have ticked equally often, so their paints are summed: 10, 11, 10 and 12
    // paints must put the world 43 years on.
    EXPECT_EQ(start + paints, Doc()->m_nYears);
    app->OnIdle(0);
    CString expected;
    expected.Format(_T("Прошло лет - %i"), Doc()->m_nYears);
    EXPECT_EQ(expected, Frame()->m_statusBar.GetPaneText(1));
}

TEST_F(MainFrame, MessageLineShowsPromptsAndTheIdleText)
{
    CStatusBar& bar = Frame()->m_statusBar;
    ASSERT_TRUE(PumpUntil([&] { return ShownText(bar, 0) == CString(_T("For Help, press F1")); }))
        << "shown: \"" << ShownText(bar, 0).ToUtf8() << "\", held: \"" << bar.GetPaneText(0).ToUtf8() << "\"";
    // What the menus and the tool bar's buttons tell the frame, in turn.
    struct Case
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        const TCHAR* text;
    };
    // The rows build on each other: a "left" row takes away the message set by the row before it.
    // Flags of 0xFFFF with a null menu handle are how Windows reports a closed menu, and the
    // lParam of 0 sent below is that handle.
    const Case cases[] = {
        {"menu item", WM_MENUSELECT, MAKEWPARAM(ID_FILE_NEW, MF_STRING), _T("Create a new document")},
        {"menu item without a prompt", WM_MENUSELECT, MAKEWPARAM(ID_ZOOM_2, MF_STRING), _T("")},
        {"system menu item", WM_MENUSELECT, MAKEWPARAM(SC_MAXIMIZE, MF_STRING | MF_SYSMENU),
         _T("Enlarge the window to full size")},
        {"menu closed", WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), _T("For Help, press F1")},
        {"button", WM_KV_SETMESSAGESTRING, ID_FILE_OPEN, _T("Open an existing document")},
        {"button left", WM_KV_POPMESSAGESTRING, 0, _T("For Help, press F1")},
        {"button without a prompt", WM_KV_SETMESSAGESTRING, ID_LIFETIME_UP, _T("")},
        {"that button left", WM_KV_POPMESSAGESTRING, 0, _T("For Help, press F1")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Frame()->SendMessage(c.message, c.wParam, 0);
        EXPECT_EQ(CString(c.text), bar.GetPaneText(0));
        EXPECT_EQ(CString(c.text), ShownText(bar, 0));
    }
}

TEST_F(MainFrame, MenuItemsTakeTheirStateWhenTheMenuOpens)
{
    HMENU menu = ::GetMenu(Frame()->m_hWnd);
    // Submenus are found by position, so a change to the order of the menus has to be followed
    // here.
    HMENU settings = ::GetSubMenu(menu, 2);
    ASSERT_NE(nullptr, settings);
    HMENU zoom = ::GetSubMenu(settings, 0);
    HMENU life = ::GetSubMenu(settings, 1);
    Doc()->m_nZoom = 3;
    Doc()->m_bInfinite = true;
    // Sent by hand, this updates the items without opening the menu, which would start a modal
    // loop. The lParam is the submenu's position in its parent, here 0 and then 1.
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(zoom), 0);
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(life), 1);
    EXPECT_TRUE(::GetMenuState(zoom, ID_ZOOM_3, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(::GetMenuState(zoom, ID_ZOOM_1, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(::GetMenuState(life, ID_LIFETIME_UP, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(life, ID_LIFETIME_INFINITE, MF_BYCOMMAND) & MF_CHECKED);
    HMENU file = ::GetSubMenu(menu, 0);
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_TRUE(::GetMenuState(file, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(::GetMenuState(file, ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED);
}

}  // namespace
