// A view against a pane site of the test's own, with no splitter behind it:
// what the view asks of the window that holds it as a pane, and when.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/CmdUI.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/PaneSite.h"
#include "framework/win32/View.h"

namespace {

// A top-level window that holds its children as panes of a grid whose counts
// the test sets. It logs what its panes ask and answers with the test's values.
class CFakePaneSite : public CWnd, public CPaneSite
{
public:
    // Destroys the window while m_log and the overrides still exist. A child view goes down with
    // it, and that view holds a reference to the log.
    ~CFakePaneSite() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }

    // Shown from the start, because a child of a hidden window gets no paint. The scroll bar
    // itself stays hidden, as the tests compare just its handle. Fails if either window cannot be
    // made.
    BOOL CreateShown()
    {
        if (!CreateEx(0, AfxRegisterWndClass(0), L"panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                      nullptr, nullptr, nullptr))
            return FALSE;
        m_hBar = ::CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | SBS_VERT, 280, 0, 16, 100, m_hWnd, nullptr,
                                   nullptr, nullptr);
        return m_hBar != nullptr;
    }

    CPaneSite* GetPaneSite() override { return this; }

    int GetRowCount() const override { return m_rows; }
    int GetColumnCount() const override { return m_cols; }
    int GetMaxRowCount() const override { return m_maxRows; }
    int GetMaxColumnCount() const override { return m_maxCols; }
    // This and IsChildPane answer as for an empty grid, whatever the counts say.
    CWnd* GetPane(int, int) const override { return nullptr; }
    BOOL IsChildPane(const CWnd*, int*, int*) const override { return FALSE; }
    // The one shared bar is the vertical one.
    HWND GetScrollBarFor(const CWnd*, int nBar) const override { return nBar == SB_VERT ? m_hBar : nullptr; }
    void OnPanePaint(const CWnd* pPane) override
    {
        // The pane has to be a direct child of this window; a call with some other window or null
        // shows up in the log as "other paint".
        m_log.emplace_back(pPane != nullptr && ::GetParent(pPane->m_hWnd) == m_hWnd ? "pane paint" : "other paint");
    }
    BOOL DoKeyboardSplit() override
    {
        m_log.emplace_back("split");
        return TRUE;
    }
    void ActivateNext(BOOL bPrev) override { m_log.emplace_back(bPrev ? "previous" : "next"); }
    // Logs the question before answering, so a test can see which direction was asked about as
    // well as what came of it.
    BOOL CanActivateNext(BOOL bPrev) override
    {
        m_log.emplace_back(bPrev ? "can previous" : "can next");
        return bPrev ? m_bCanPrev : m_bCanNext;
    }

    // The defaults describe a grid of 1 x 1 that may grow to 2 x 2 with both directions open, so
    // splitting and moving on are possible unless a test says otherwise.
    int m_rows = 1;
    int m_cols = 1;
    int m_maxRows = 2;
    int m_maxCols = 2;
    BOOL m_bCanNext = TRUE;
    BOOL m_bCanPrev = TRUE;
    HWND m_hBar = nullptr;
    std::vector<std::string> m_log;  // what the panes asked, in order
};

// A view that logs its draws in its site's log.
class CLoggingPane : public CView
{
public:
    explicit CLoggingPane(std::vector<std::string>& log) : m_log(log) {}
    void OnDraw(CDC*) override { m_log.emplace_back("draw"); }

private:
    // Not owned; the vector must outlive the view.
    std::vector<std::string>& m_log;
};

// What the view's update handler makes of the command.
BOOL IsEnabled(CView* pView, UINT nID)
{
    CTestCmdUI ui;
    ui.m_nID = nID;
    // Asks for the command's state along the command route without carrying the command out.
    pView->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    // Tells a state that a handler set from one left at its default because nothing handled the
    // command.
    EXPECT_TRUE(ui.m_bEnableChanged) << "no update handler answered " << nID;
    return ui.m_bEnabled;
}

class PaneSite : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site.CreateShown());
        m_pView = new CLoggingPane(m_site.m_log);  // deletes itself with its window
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_site,
                                    AFX_IDW_PANE_FIRST));
        // The first paint is done now and then wiped from the log, so a test starts with an empty
        // log and no paint waiting.
        m_pView->UpdateWindow();
        m_site.m_log.clear();
    }

    // Sent rather than posted: the command has run, and its log entries are there, when this
    // returns.
    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0); }

    CFakePaneSite m_site;
    CLoggingPane* m_pView = nullptr;
};

TEST_F(PaneSite, AViewPaintsBetweenTwoCallsOfItsSiteAndTakesItsSharedScrollBars)
{
    m_pView->Invalidate(FALSE);
    m_pView->UpdateWindow();
    // UpdateWindow paints before it returns, so the log is complete without pumping messages.
    EXPECT_EQ((std::vector<std::string>{"pane paint", "draw", "pane paint"}), m_site.m_log);
    EXPECT_EQ(m_site.m_hBar, m_pView->GetScrollBarCtrl(SB_VERT));
    EXPECT_EQ(nullptr, m_pView->GetScrollBarCtrl(SB_HORZ));
}

TEST_F(PaneSite, SplitIsEnabledWhileARowOrAColumnCanBeAdded)
{
    // Room in one direction is enough: 2 x 1 of 2 x 2 can still gain a column, and 1 x 1 of 1 x 2
    // can gain nothing else. At 2 x 2 of 2 x 2 or 1 x 1 of 1 x 1 both directions are used up.
    struct Case
    {
        int rows, cols, maxRows, maxCols;
        BOOL expected;
    } cases[] = {
        {1, 1, 2, 2, TRUE}, {2, 1, 2, 2, TRUE},  {1, 2, 2, 2, TRUE},
        {2, 2, 2, 2, FALSE}, {1, 1, 1, 2, TRUE}, {1, 1, 1, 1, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.cols << " of " << c.maxRows << " x " << c.maxCols);
        m_site.m_rows = c.rows;
        m_site.m_cols = c.cols;
        m_site.m_maxRows = c.maxRows;
        m_site.m_maxCols = c.maxCols;
        EXPECT_EQ(c.expected, IsEnabled(m_pView, ID_WINDOW_SPLIT));
    }
    Command(ID_WINDOW_SPLIT);
    // The log was not cleared after the loop, so this also shows that the enable checks left no
    // entry in it.
    EXPECT_EQ(std::vector<std::string>{"split"}, m_site.m_log);
}

TEST_F(PaneSite, NextAndPreviousPaneAskTheSiteWhichWay)
{
    // The two answers are opposite in each row, so a view that asked about the wrong direction
    // would get the wrong state.
    struct Case
    {
        UINT nID;
        BOOL bCanNext, bCanPrev;
        const char* asked;
        BOOL expected;
    } cases[] = {
        {ID_NEXT_PANE, TRUE, FALSE, "can next", TRUE},
        {ID_NEXT_PANE, FALSE, TRUE, "can next", FALSE},
        {ID_PREV_PANE, FALSE, TRUE, "can previous", TRUE},
        {ID_PREV_PANE, TRUE, FALSE, "can previous", FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked);
        m_site.m_log.clear();
        m_site.m_bCanNext = c.bCanNext;
        m_site.m_bCanPrev = c.bCanPrev;
        EXPECT_EQ(c.expected, IsEnabled(m_pView, c.nID));
        EXPECT_EQ(std::vector<std::string>{c.asked}, m_site.m_log);
    }
    m_site.m_log.clear();
    Command(ID_NEXT_PANE);
    Command(ID_PREV_PANE);
    // The last row left the way back closed, yet "previous" is logged and no "can" question with
    // it: the commands go straight to ActivateNext.
    EXPECT_EQ((std::vector<std::string>{"next", "previous"}), m_site.m_log);
}

TEST_F(PaneSite, WhileItsWindowIsMinimizedAViewNeitherSplitsNorPassesTheActivationButKeepsItsBars)
{
    // Minimizes without activating the window.
    m_site.ShowWindow(SW_SHOWMINNOACTIVE);
    ASSERT_TRUE(::IsIconic(m_site.m_hWnd));
    EXPECT_FALSE(IsEnabled(m_pView, ID_WINDOW_SPLIT));
    EXPECT_FALSE(IsEnabled(m_pView, ID_NEXT_PANE));
    EXPECT_FALSE(IsEnabled(m_pView, ID_PREV_PANE));
    Command(ID_WINDOW_SPLIT);
    Command(ID_NEXT_PANE);
    Command(ID_PREV_PANE);
    // Neither the state checks nor the commands got through to the site; even the "can" questions
    // were not asked.
    EXPECT_TRUE(m_site.m_log.empty());
    EXPECT_EQ(m_site.m_hBar, m_pView->GetScrollBarCtrl(SB_VERT));

    m_site.ShowWindow(SW_RESTORE);
    EXPECT_TRUE(IsEnabled(m_pView, ID_WINDOW_SPLIT));
    Command(ID_NEXT_PANE);
    // Asking whether a split is possible leaves no entry, and no messages are pumped after the
    // restore, so "next" stands alone.
    EXPECT_EQ(std::vector<std::string>{"next"}, m_site.m_log);
}

TEST(PaneSiteNone, AViewInAWindowThatHoldsNoPanesCannotSplitNorPassTheActivation)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr));
    std::vector<std::string> log;
    auto* pView = new CLoggingPane(log);  // deletes itself with its window
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 100, 50), &parent, AFX_IDW_PANE_FIRST));
    EXPECT_FALSE(IsEnabled(pView, ID_WINDOW_SPLIT));
    EXPECT_FALSE(IsEnabled(pView, ID_NEXT_PANE));
    EXPECT_FALSE(IsEnabled(pView, ID_PREV_PANE));
    EXPECT_EQ(nullptr, pView->GetScrollBarCtrl(SB_VERT));
    // The log is declared after the parent and so is destroyed before it. The view refers to the
    // log, so it is ended by hand while the log still exists.
    pView->DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
