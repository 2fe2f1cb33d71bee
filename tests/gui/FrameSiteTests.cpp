// A frame's children against a small site of the test's own, with no frame
// window class behind it: the message line, a view and a bar find the site
// and ask it what they ask a frame.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MessageLine.h"
#include "framework/win32/StatusBar.h"
#include "framework/win32/View.h"

namespace {

// A plain top-level window that is a frame site: it records what its children
// ask and answers the help and preview questions as a test sets them.
class CFakeSite : public CWnd, public CFrameSite
{
public:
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
    CWnd& GetSiteWnd() override { return *this; }
    CCmdTarget& GetCmdTarget() override { return *this; }
    void OnIdleUpdateCmdUI() override {}
    CView* GetActiveView() const override { return m_pActive; }
    void SetActiveView(CView* pViewNew, BOOL) override
    {
        m_pActive = pViewNew;
        m_activations.push_back(pViewNew);
    }
    void RecalcLayout(BOOL) override { ++m_nLayouts; }
    void DockControlBar(CControlBar*, UINT, LPCRECT) override {}
    void FloatControlBar(CControlBar*, CPoint) override {}
    void ShowControlBar(CControlBar*, BOOL, BOOL) override {}
    void AddControlBar(CControlBar* pBar) override
    {
        if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end())
            m_bars.push_back(pBar);
        pBar->m_pDockSite = this;
    }
    void RemoveControlBar(CControlBar* pBar) override { std::erase(m_bars, pBar); }
    CControlBar* GetControlBar(UINT) const override { return nullptr; }
    const std::vector<CControlBar*>& GetControlBars() const override { return m_bars; }
    DWORD GetDockSites() const override { return 0; }
    CMessageLine& GetMessageLine() override { return m_line; }
    void ShowMessageBarText(LPCTSTR pszText) override { m_shown.emplace_back(pszText); }
    BOOL IsInHelpMode() const override { return m_bHelpMode; }
    BOOL IsInPreviewMode() const override { return m_bPreview; }
    BOOL BeginPrintPreview(CView*, CPrintInfo*, const CRuntimeClass*) override { return FALSE; }
    bool GetPreviewPageText(CString& rText) const override
    {
        if (m_bPreview)
            rText = m_strPages;
        return m_bPreview;
    }
    void EnableAccelerators(BOOL) override {}

    CMessageLine m_line{*this};
    std::vector<CString> m_shown;        // what the message bar was given, in order
    std::vector<CView*> m_activations;   // every SetActiveView
    std::vector<CControlBar*> m_bars;
    CView* m_pActive = nullptr;
    int m_nLayouts = 0;
    bool m_bHelpMode = false;
    bool m_bPreview = false;
    CString m_strPages = L"Page 3";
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

TEST(FrameSite, MessageLineIdleTextFollowsTheSitesHelpAndPreview)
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
        site.m_bHelpMode = c.bHelpMode;
        site.m_bPreview = c.bPreview;
        site.m_line.ShowIdle();
        ASSERT_EQ(1u, site.m_shown.size());
        EXPECT_EQ(c.expected, site.m_shown.back());
        // Tracking the idle prompt shows the same text and tracks nothing.
        site.m_line.Track(AFX_IDS_IDLEMESSAGE, nullptr);
        EXPECT_EQ(c.expected, site.m_shown.back());
        EXPECT_EQ(0u, site.m_line.GetTrackedCommand());
    }
}

TEST(FrameSite, SystemMenuCloseNamesThePreviewsCloseWhileTheSitePreviews)
{
    for (const bool bPreview : {false, true})
    {
        SCOPED_TRACE(bPreview ? "previewing" : "not previewing");
        CFakeSite site;
        site.m_bPreview = bPreview;
        site.m_line.OnMenuSelect(SC_CLOSE, MF_SYSMENU, nullptr);
        const UINT expected = bPreview ? AFX_IDS_PREVIEW_CLOSE : AFX_IDS_SCCLOSE;
        EXPECT_EQ(expected, site.m_line.GetTrackedCommand());
        ASSERT_FALSE(site.m_shown.empty());
        EXPECT_EQ(Prompt(expected), site.m_shown.back());
        // The menu closing brings the idle text back.
        site.m_line.OnMenuSelect(0, 0xFFFF, nullptr);
        EXPECT_EQ(0u, site.m_line.GetTrackedCommand());
        EXPECT_EQ(bPreview ? CString(L"Page 3") : Prompt(AFX_IDS_IDLEMESSAGE), site.m_shown.back());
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
    ASSERT_TRUE(site.m_activations.empty());
    pView->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(site.m_hWnd), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    ASSERT_EQ(std::vector<CView*>{pView}, site.m_activations);
    EXPECT_EQ(pView, site.GetActiveView());

    pView->DestroyWindow();
    EXPECT_EQ((std::vector<CView*>{pView, nullptr}), site.m_activations);
    EXPECT_EQ(nullptr, site.GetActiveView());
}

TEST(FrameSite, ABarMadeInASiteJoinsItsBarsAndLeavesThemWhenDestroyed)
{
    CFakeSite site;
    ASSERT_TRUE(site.CreateHidden());
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&site));
    EXPECT_EQ(std::vector<CControlBar*>{&bar}, site.m_bars);
    EXPECT_EQ(&site, bar.m_pDockSite);
    // A bar made in a plain window joins no site.
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr));
    CStatusBar loose;
    ASSERT_TRUE(loose.Create(&plain));
    EXPECT_EQ(nullptr, loose.m_pDockSite);
    EXPECT_EQ(1u, site.m_bars.size());

    bar.DestroyWindow();
    EXPECT_TRUE(site.m_bars.empty());
    EXPECT_EQ(nullptr, bar.m_pDockSite);
    // The site lays itself out again once the bar has gone.
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, site.m_hWnd, WM_KV_RECALCPARENT, WM_KV_RECALCPARENT, PM_REMOVE));
    loose.DestroyWindow();
    plain.DestroyWindow();
}

}  // namespace
