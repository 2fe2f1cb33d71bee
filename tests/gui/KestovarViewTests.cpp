#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/core/CmdUI.h"
#include "framework/core/FrameworkIds.h"
#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"

namespace {

using KestovarView = AppFixture;

// The state an update handler gives a command, as a menu item would get it.
CTestCmdUI StateOf(CFrameWnd* pFrame, UINT nID)
{
    CTestCmdUI ui;
    ui.m_nID = nID;
    ui.DoUpdate(pFrame, TRUE);
    return ui;
}

TEST_F(KestovarView, EveryPaintAdvancesTheWorldOnce)
{
    CKestovarView* view = View();
    ASSERT_NE(nullptr, view);
    ::KillTimer(view->m_hWnd, view->m_nTimer);  // no timer paints during the count
    PumpPending();
    const int before = Doc()->m_nYears;
    for (int i = 1; i <= 3; ++i)
    {
        view->InvalidateRect(nullptr, FALSE);
        view->UpdateWindow();
        EXPECT_EQ(before + i, Doc()->m_nYears);
    }
    // A paint of a region only still steps once.
    RECT small = {0, 0, 5, 5};
    view->InvalidateRect(&small, FALSE);
    view->UpdateWindow();
    EXPECT_EQ(before + 4, Doc()->m_nYears);
}

TEST_F(KestovarView, TimerOfAHundredMillisecondsPaintsOncePerTickAndEachPaintStepsOnce)
{
    CKestovarView* view = View();
    // The view started one timer on its own window: id 1, 100 ms, no callback.
    std::vector<TimerRequest> own;
    for (const TimerRequest& r : startupTimers)
        if (r.hWnd == view->m_hWnd)
            own.push_back(r);
    ASSERT_EQ(1u, own.size());
    EXPECT_EQ(1u, own[0].nIDEvent);
    EXPECT_EQ(100u, own[0].nElapse);
    EXPECT_EQ(nullptr, own[0].pfnTimer);
    EXPECT_EQ(1u, own[0].nResult);
    EXPECT_EQ(1u, view->m_nTimer);

    // Each tick the window system delivers brings one paint, without erasing, and each paint one year.
    ViewWatch watch(view);
    const int before = Doc()->m_nYears;
    ASSERT_TRUE(PumpUntil([&] { return watch.ticks >= 20; })) << watch.ticks << " ticks";
    EXPECT_EQ(watch.ticks, watch.paints);
    EXPECT_EQ(0, watch.ticksUnpainted);
    EXPECT_EQ(0, watch.paintsUntimed);
    EXPECT_EQ(0, watch.paintsNotOneYear);
    EXPECT_EQ(0, watch.erases);
    EXPECT_EQ(0, watch.foreignTicks);
    EXPECT_EQ(before + watch.paints, Doc()->m_nYears);
}

TEST_F(KestovarView, RepeatedInitialUpdatesKeepOneTimer)
{
    CKestovarView* view = View();
    const UINT_PTR timer = view->m_nTimer;
    ASSERT_NE(0u, timer);
    {
        SetTimerLog timers;
        ASSERT_TRUE(timers.IsActive());
        for (int i = 0; i < 3; ++i)
            Command(ID_FILE_NEW);
        // The running timer goes on; no other is started, nor the same one again.
        EXPECT_TRUE(timers.For(view->m_hWnd).empty());
    }
    EXPECT_EQ(timer, view->m_nTimer);
    PumpPending();  // the paint that the initial updates asked for
    ViewWatch watch(view);
    const int before = Doc()->m_nYears;
    ASSERT_TRUE(PumpUntil([&] { return watch.ticks >= 10; })) << watch.ticks << " ticks";
    EXPECT_EQ(watch.ticks, watch.paints);
    EXPECT_EQ(0, watch.paintsNotOneYear);
    EXPECT_EQ(0, watch.foreignTicks);
    EXPECT_EQ(before + watch.ticks, Doc()->m_nYears);
}

TEST_F(KestovarView, ViewWithoutDocumentDrawsNothingAndDoesNotStep)
{
    auto* lone = static_cast<CKestovarView*>(RUNTIME_CLASS(CKestovarView)->CreateObject());
    ASSERT_TRUE(lone->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), Frame(), 1234));
    EXPECT_EQ(nullptr, lone->GetDocument());
    const int years = Doc()->m_nYears;
    lone->Invalidate(TRUE);
    lone->UpdateWindow();
    lone->SendMessage(WM_COMMAND, ID_ZOOM_3);
    lone->SendMessage(WM_COMMAND, ID_LIFETIME_UP);
    CTestCmdUI ui;
    ui.m_nID = ID_ZOOM_1;
    lone->OnCmdMsg(ID_ZOOM_1, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_EQ(-1, ui.m_nCheck);
    EXPECT_EQ(years, Doc()->m_nYears);
    EXPECT_EQ(1, Doc()->m_nZoom);
    // The background is still filled.
    EXPECT_EQ(RGB(0, 0, 0x45), PixelOf(lone->m_hWnd, 100, 100));
    lone->DestroyWindow();
}

TEST_F(KestovarView, ZoomCommandsSetExtentChecksAndErase)
{
    struct Case
    {
        UINT id;
        int zoom;
        int extent, page, line;
    };
    const Case cases[] = {{ID_ZOOM_3, 3, 1536, 153, 15}, {ID_ZOOM_4, 4, 2048, 204, 20}, {ID_ZOOM_2, 2, 1024, 102, 10},
                          {ID_ZOOM_1, 1, 512, 51, 5}};
    const UINT ids[] = {ID_ZOOM_1, ID_ZOOM_2, ID_ZOOM_3, ID_ZOOM_4};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zoom);
        Command(c.id);
        EXPECT_EQ(c.zoom, Doc()->m_nZoom);
        EXPECT_EQ(CSize(c.extent, c.extent), View()->GetTotalSize());
        EXPECT_EQ(CSize(c.page, c.page), View()->GetPageSize());
        EXPECT_EQ(CSize(c.line, c.line), View()->GetLineSize());
        for (UINT id : ids)
            EXPECT_EQ(id == c.id ? 1 : 0, StateOf(Frame(), id).m_nCheck);
        EXPECT_TRUE(StateOf(Frame(), c.id).m_bEnabled);
    }
}

// A client point right of the picture at magnification 1 and inside it at
// magnification 2, on whatever screen the view fills.
CPoint RightOfTheSmallPicture(CKestovarView* view)
{
    CRect rc;
    view->GetClientRect(&rc);
    EXPECT_GT(rc.right, kWorldSize + 8) << "the view is too narrow to show anything beside the picture";
    EXPECT_GT(rc.bottom, 40);
    return CPoint((kWorldSize + std::min<int>(rc.right, 2 * kWorldSize)) / 2, 20);
}

TEST_F(KestovarView, ShrinkingThePictureErasesWhatItLeaves)
{
    CKestovarView* view = View();
    ::KillTimer(view->m_hWnd, view->m_nTimer);
    const CPoint beside = RightOfTheSmallPicture(view);
    Command(ID_ZOOM_2);
    view->UpdateWindow();
    // Beyond 512 pixels the larger picture shows (empty blue or a living cell).
    EXPECT_NE(RGB(0, 0, 0x45), PixelOf(view->m_hWnd, beside.x, beside.y));
    // A repaint at the smaller size without erasing (as the timer's) leaves the old picture there.
    Doc()->m_nZoom = 1;
    view->InvalidateRect(nullptr, FALSE);
    view->UpdateWindow();
    EXPECT_NE(RGB(0, 0, 0x45), PixelOf(view->m_hWnd, beside.x, beside.y));
    // The command erases it.
    Command(ID_ZOOM_1);
    view->UpdateWindow();
    EXPECT_EQ(RGB(0, 0, 0x45), PixelOf(view->m_hWnd, beside.x, beside.y));
    EXPECT_EQ(RGB(0, 0, 0x60), PixelOf(view->m_hWnd, 2, 2));  // row 511 is empty in a new world
}

TEST_F(KestovarView, LifetimeCommandsStayInRangeAndFollowTheInfiniteSwitch)
{
    CKestovarDoc* doc = Doc();
    doc->m_nLifetime = 254;
    PressKey(VK_ADD);
    EXPECT_EQ(255, doc->m_nLifetime);
    EXPECT_FALSE(StateOf(Frame(), ID_LIFETIME_UP).m_bEnabled);
    PressKey(VK_ADD);  // refused: disabled
    EXPECT_EQ(255, doc->m_nLifetime);
    EXPECT_TRUE(StateOf(Frame(), ID_LIFETIME_DOWN).m_bEnabled);

    doc->m_nLifetime = 1;
    PressKey(VK_SUBTRACT);
    EXPECT_EQ(0, doc->m_nLifetime);
    EXPECT_FALSE(StateOf(Frame(), ID_LIFETIME_DOWN).m_bEnabled);
    PressKey(VK_SUBTRACT);
    EXPECT_EQ(0, doc->m_nLifetime);

    // The main keyboard's plus and minus do nothing.
    PressKey(VK_OEM_PLUS);
    PressKey(VK_OEM_PLUS, true);
    EXPECT_EQ(0, doc->m_nLifetime);

    doc->m_nLifetime = 40;
    Command(ID_LIFETIME_INFINITE);
    EXPECT_TRUE(doc->m_bInfinite);
    EXPECT_EQ(1, StateOf(Frame(), ID_LIFETIME_INFINITE).m_nCheck);
    EXPECT_FALSE(StateOf(Frame(), ID_LIFETIME_UP).m_bEnabled);
    EXPECT_FALSE(StateOf(Frame(), ID_LIFETIME_DOWN).m_bEnabled);
    PressKey(VK_ADD);
    Command(ID_LIFETIME_DOWN);  // from the menu: refused too
    EXPECT_EQ(40, doc->m_nLifetime);
    Command(ID_LIFETIME_INFINITE);
    EXPECT_FALSE(doc->m_bInfinite);
    EXPECT_EQ(0, StateOf(Frame(), ID_LIFETIME_INFINITE).m_nCheck);
    PressKey(VK_ADD);
    EXPECT_EQ(41, doc->m_nLifetime);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(KestovarView, SpaceExcitesTheBottomRowAndF5Refreshes)
{
    CKestovarView* view = View();
    ::KillTimer(view->m_hWnd, view->m_nTimer);
    // On a screen lower than the picture, scrolled so that its bottom line shows.
    CRect client;
    view->GetClientRect(&client);
    view->ScrollToPosition(CPoint(0, std::max<int>(0, kWorldSize - client.bottom)));
    PumpPending();
    const CPoint scrolled = view->GetScrollPosition();
    const CPoint bottomLine(100 - scrolled.x, kWorldSize - 1 - scrolled.y);
    const CPoint beside = RightOfTheSmallPicture(view);
    CKestovarDoc* doc = Doc();
    doc->m_nLifetime = 77;
    const int years = doc->m_nYears;
    PressKey(VK_SPACE);
    for (int c = 0; c < kWorldSize; ++c)
        ASSERT_EQ(77, doc->m_cells[c]) << "column " << c;
    EXPECT_EQ(years, doc->m_nYears);  // nothing repainted yet
    // The next paint shows the row at the bottom of the picture.
    view->InvalidateRect(nullptr, FALSE);
    view->UpdateWindow();
    EXPECT_EQ(RGB(255, 255, 0), PixelOf(view->m_hWnd, bottomLine.x, bottomLine.y));

    doc->m_bInfinite = true;
    doc->m_nLifetime = 0;
    PressKey(VK_SPACE);
    for (int c = 0; c < kWorldSize; ++c)
        ASSERT_EQ(0, doc->m_cells[c]);

    // F5 erases what lies around the picture and repaints once.
    HDC hdc = ::GetDC(view->m_hWnd);
    const RECT mark = {beside.x - 4, beside.y - 4, beside.x + 4, beside.y + 4};
    ::FillRect(hdc, &mark, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::ReleaseDC(view->m_hWnd, hdc);
    EXPECT_EQ(RGB(255, 255, 255), PixelOf(view->m_hWnd, beside.x, beside.y));
    const int before = doc->m_nYears;
    PressKey(VK_F5);
    view->UpdateWindow();
    EXPECT_EQ(before + 1, doc->m_nYears);
    EXPECT_EQ(RGB(0, 0, 0x45), PixelOf(view->m_hWnd, beside.x, beside.y));
}

// Whether a menu (with its submenus) has an item for the command.
bool MenuHasCommand(HMENU hMenu, UINT nID)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        if (::GetMenuItemID(hMenu, i) == nID)
            return true;
        if (HMENU sub = ::GetSubMenu(hMenu, i))
            if (MenuHasCommand(sub, nID))
                return true;
    }
    return false;
}

TEST_F(KestovarView, ExciteAndRefreshHaveOnlyTheirKeys)
{
    HMENU menu = ::GetMenu(Frame()->m_hWnd);
    ASSERT_NE(nullptr, menu);
    EXPECT_TRUE(MenuHasCommand(menu, ID_ZOOM_1));
    EXPECT_FALSE(MenuHasCommand(menu, ID_EXCITE_ROW));
    EXPECT_FALSE(MenuHasCommand(menu, ID_REFRESH));
    EXPECT_GE(Frame()->m_toolBar.CommandToIndex(ID_ZOOM_1), 0);
    EXPECT_LT(Frame()->m_toolBar.CommandToIndex(ID_EXCITE_ROW), 0);
    EXPECT_LT(Frame()->m_toolBar.CommandToIndex(ID_REFRESH), 0);
}

TEST_F(KestovarView, EditKeysReachNoHandler)
{
    const UINT ids[] = {ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO};
    for (UINT id : ids)
        EXPECT_FALSE(StateOf(Frame(), id).m_bEnabled) << id;
    CKestovarDoc* doc = Doc();
    doc->m_nLifetime = 50;
    PressKey('C', false, true);
    PressKey(VK_INSERT, false, true);
    PressKey(VK_DELETE, true);
    PressKey('X', false, true);
    PressKey('V', false, true);
    PressKey(VK_INSERT, true);
    PressKey('Z', false, true);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(1, doc->m_nZoom);
    EXPECT_EQ(50, doc->m_nLifetime);
    EXPECT_NE(nullptr, app->m_pMainWnd);
}

}  // namespace
