// A frame's children against a small site of the test's own, with no frame
// window class behind it: the message line, a view and a bar find the site
// and ask its parts what they ask a frame's. The parts on their own too.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/FrameworkIds.h"
#include "framework/win32/Accelerators.h"
#include "framework/win32/FrameBars.h"
#include "framework/win32/FrameHelp.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/FrameViews.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MessageLine.h"
#include "framework/win32/PreviewSession.h"
#include "framework/win32/StatusBar.h"
#include "framework/win32/View.h"

namespace {

// The site's bars, as the frame's are, but the message line's text is
// recorded instead of shown.
class CRecordingBars : public CFrameBars
{
public:
    using CFrameBars::CFrameBars;
    void ShowMessageText(LPCTSTR pszText) override { m_shown.emplace_back(pszText); }

    std::vector<CString> m_shown;  // what the message bar was given, in order
};

// The site's active view, recording every change.
class CRecordingViews : public CFrameViews
{
public:
    void SetActive(CView* pViewNew, BOOL) override
    {
        m_activations.push_back(pViewNew);
        CFrameViews::SetActive(pViewNew, FALSE);
    }

    std::vector<CView*> m_activations;  // every SetActive
};

// A plain top-level window that is a frame site with parts of the test's own:
// it records what its children ask of its bars and its active view.
class CFakeSite : public CWnd, public CFrameSite
{
public:
    CFakeSite() { SetParts({this, this, &m_views, &m_help, &m_preview, &m_line, &m_keys, &m_bars}); }
    ~CFakeSite() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }

    BOOL CreateHidden(CWnd* pParent = nullptr)
    {
        LPCTSTR cls = AfxRegisterWndClass(0);
        if (pParent != nullptr)
            return CreateEx(0, cls, nullptr, WS_CHILD, CRect(0, 0, 200, 100), pParent, 1);
        return CreateEx(0, cls, L"site", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr);
    }

    CFrameSite* GetFrameSite() override { return this; }
    void OnIdleUpdateCmdUI() override {}

    CRecordingBars m_bars{*this};
    CRecordingViews m_views;
    CMessageLine m_line{m_bars};
    CFrameHelp m_help{*this};
    CPreviewSession m_preview{*this};
    CAccelerators m_keys;
};

class CBareView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

CString Prompt(UINT nID)
{
    return CMessageLine::GetPromptText(nID);
}

TEST(FrameSite, MessageLineIdleTextFollowsHelpModeAndPreview)
{
    struct Case
    {
        const char* what;
        bool bHelpMode;
        bool bPreview;
        CString expected;
    } cases[] = {
        {"neither", false, false, Prompt(AFX_IDS_IDLEMESSAGE)},
        {"preview", false, true, L"Page 3"},
        {"help mode", true, false, Prompt(AFX_IDS_HELPMODEMESSAGE)},
        {"help mode over preview", true, true, Prompt(AFX_IDS_HELPMODEMESSAGE)},
    };
    ASSERT_FALSE(Prompt(AFX_IDS_IDLEMESSAGE).IsEmpty());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFakeSite site;
        site.m_line.SetHelpMode(c.bHelpMode);
        site.m_line.SetPreviewMode(c.bPreview);
        site.m_line.SetPreviewPages(L"Page 3");
        site.m_line.ShowIdle();
        ASSERT_EQ(1u, site.m_bars.m_shown.size());
        EXPECT_EQ(c.expected, site.m_bars.m_shown.back());
        // Tracking the idle prompt shows the same text and tracks nothing.
        site.m_line.Track(AFX_IDS_IDLEMESSAGE, nullptr);
        EXPECT_EQ(c.expected, site.m_bars.m_shown.back());
        EXPECT_EQ(0u, site.m_line.GetTrackedCommand());
    }
}

TEST(FrameSite, MessageLineShowsOnlyThePagesOfThePreviewUnderWay)
{
    CFakeSite site;
    const CString idle = Prompt(AFX_IDS_IDLEMESSAGE);
    site.m_line.SetPreviewMode(true);
    // Until the preview describes its pages, the idle prompt.
    site.m_line.ShowIdle();
    EXPECT_EQ(idle, site.m_bars.m_shown.back());
    site.m_line.SetPreviewPages(L"Page 2");
    site.m_line.ShowIdle();
    EXPECT_EQ(CString(L"Page 2"), site.m_bars.m_shown.back());
    // A description that arrives after the preview ended is not shown.
    site.m_line.SetPreviewMode(false);
    site.m_line.SetPreviewPages(L"Page 3");
    site.m_line.ShowIdle();
    EXPECT_EQ(idle, site.m_bars.m_shown.back());
    // Nor does the next preview begin with the last one's pages.
    site.m_line.SetPreviewMode(true);
    site.m_line.ShowIdle();
    EXPECT_EQ(idle, site.m_bars.m_shown.back());
    EXPECT_TRUE(site.m_line.IsInPreviewMode());
}

TEST(FrameSite, SystemMenuCloseNamesThePreviewsCloseWhileTheSitePreviews)
{
    for (const bool bPreview : {false, true})
    {
        SCOPED_TRACE(bPreview ? "previewing" : "not previewing");
        CFakeSite site;
        site.m_line.SetPreviewMode(bPreview);
        site.m_line.SetPreviewPages(L"Page 3");
        site.m_line.OnMenuSelect(SC_CLOSE, MF_SYSMENU, nullptr);
        const UINT expected = bPreview ? AFX_IDS_PREVIEW_CLOSE : AFX_IDS_SCCLOSE;
        EXPECT_EQ(expected, site.m_line.GetTrackedCommand());
        ASSERT_FALSE(site.m_bars.m_shown.empty());
        EXPECT_EQ(Prompt(expected), site.m_bars.m_shown.back());
        // The menu closing brings the idle text back.
        site.m_line.OnMenuSelect(0, 0xFFFF, nullptr);
        EXPECT_EQ(0u, site.m_line.GetTrackedCommand());
        EXPECT_EQ(bPreview ? CString(L"Page 3") : Prompt(AFX_IDS_IDLEMESSAGE), site.m_bars.m_shown.back());
    }
}

TEST(FrameSite, WindowsFindTheNearestSiteAboveThemAndTheOutermostOne)
{
    CFakeSite outer;
    ASSERT_TRUE(outer.CreateHidden());
    CFakeSite inner;
    ASSERT_TRUE(inner.CreateHidden(&outer));
    // A plain window between the inner site and the child is passed over.
    CWnd middle;
    ASSERT_TRUE(middle.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(0, 0, 50, 50), &inner, 2));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(0, 0, 10, 10), &middle, 3));

    EXPECT_EQ(&inner, child.GetParentFrame());
    EXPECT_EQ(&outer, inner.GetParentFrame());
    EXPECT_EQ(nullptr, outer.GetParentFrame());
    EXPECT_EQ(&outer, child.GetTopLevelFrame());
    EXPECT_EQ(&outer, inner.GetTopLevelFrame());
    EXPECT_EQ(&outer, outer.GetTopLevelFrame());
    // A window with no site above it has no frame.
    CWnd alone;
    ASSERT_TRUE(alone.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, alone.GetParentFrame());
    EXPECT_EQ(nullptr, alone.GetTopLevelFrame());
    child.DestroyWindow();
    middle.DestroyWindow();
    alone.DestroyWindow();
}

TEST(FrameSite, AViewBecomesTheSitesActiveViewWhenClickedAndLeavesItWhenDestroyed)
{
    CFakeSite site;
    ASSERT_TRUE(site.CreateHidden());
    auto* pView = new CBareView;  // deletes itself with its window
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &site,
                              AFX_IDW_PANE_FIRST));
    ASSERT_TRUE(site.m_views.m_activations.empty());
    pView->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(site.m_hWnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    ASSERT_EQ(std::vector<CView*>{pView}, site.m_views.m_activations);
    EXPECT_EQ(pView, site.GetViews().GetActive());

    pView->DestroyWindow();
    EXPECT_EQ((std::vector<CView*>{pView, nullptr}), site.m_views.m_activations);
    EXPECT_EQ(nullptr, site.GetViews().GetActive());
}

struct Activation
{
    CView* pView;
    BOOL bActivate;
    CView* pActivated;
    CView* pDeactivated;
    bool operator==(const Activation&) const = default;
};

// A view that logs what it is told of its activation.
class CLoggingView : public CView
{
public:
    explicit CLoggingView(std::vector<Activation>& log) : m_log(log) {}
    void OnDraw(CDC*) override {}
    void OnActivateView(BOOL bActivate, CView* pActivated, CView* pDeactivated) override
    {
        m_log.push_back({this, bActivate, pActivated, pDeactivated});
    }

private:
    std::vector<Activation>& m_log;
};

TEST(FrameSite, TheActiveViewPartTellsTheViewThatLeavesAndTheOneThatComes)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr));
    std::vector<Activation> log;
    auto* pA = new CLoggingView(log);  // each deletes itself with its window
    auto* pB = new CLoggingView(log);
    ASSERT_TRUE(pA->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 50, 50), &parent, 1));
    ASSERT_TRUE(pB->Create(nullptr, nullptr, WS_CHILD, CRect(50, 0, 100, 50), &parent, 2));
    log.clear();

    CFrameViews views;
    views.SetActive(pA);
    EXPECT_EQ((std::vector<Activation>{{pA, TRUE, pA, nullptr}}), log);
    log.clear();
    views.SetActive(pB);
    EXPECT_EQ((std::vector<Activation>{{pA, FALSE, pB, pA}, {pB, TRUE, pB, pA}}), log);
    log.clear();
    // The same view again, or a change without notice, tells nobody.
    views.SetActive(pB);
    views.SetActive(pA, FALSE);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pA, views.GetActive());

    // The first active view: the pane when it is one of the views, else the first of them.
    struct Case
    {
        const char* what;
        const CWnd* pPane;
        CView* expected;
    } cases[] = {
        {"the pane is a view", pB, pB},
        {"the pane is not a view", &parent, pA},
        {"no pane", nullptr, pA},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFrameViews first;
        first.SetFirstActive({pA, pB}, c.pPane);
        EXPECT_EQ(c.expected, first.GetActive());
    }
    CFrameViews none;
    none.SetFirstActive({}, pA);
    EXPECT_EQ(nullptr, none.GetActive());
    EXPECT_TRUE(log.empty());

    pA->DestroyWindow();
    pB->DestroyWindow();
    parent.DestroyWindow();
}

TEST(FrameSite, ABarMadeInASiteJoinsItsBarsAndLeavesThemWhenDestroyed)
{
    CFakeSite site;
    ASSERT_TRUE(site.CreateHidden());
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&site));
    EXPECT_EQ(std::vector<CControlBar*>{&bar}, site.m_bars.GetAll());
    EXPECT_EQ(&site, bar.m_pDockSite);
    // A bar made in a plain window joins no site.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr));
    CStatusBar loose;
    ASSERT_TRUE(loose.Create(&plain));
    EXPECT_EQ(nullptr, loose.m_pDockSite);
    EXPECT_EQ(1u, site.m_bars.GetAll().size());

    bar.DestroyWindow();
    EXPECT_TRUE(site.m_bars.GetAll().empty());
    EXPECT_EQ(nullptr, bar.m_pDockSite);
    // The site lays itself out again once the bar has gone.
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, site.m_hWnd, WM_KV_RECALCPARENT, WM_KV_RECALCPARENT, PM_REMOVE));
    loose.DestroyWindow();
    plain.DestroyWindow();
}

}  // namespace
