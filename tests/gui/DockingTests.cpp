// Dragging the main frame's tool bar with the mouse: floating in a tool window
// of its own, resizing that window, docking again on each edge, and View >
// Toolbar while it floats. The mouse is driven with system input, one event at
// a time, as a user's hand would drive it.

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/CmdUI.h"
#include "framework/win32/MiniFrameWnd.h"
#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/GuiFixtureBars.h"
#include "tests/gui/support/InputWait.h"
#include "tests/gui/support/MouseInput.h"
#include "tests/support/ProgramToolBar.h"

#include <commctrl.h>

namespace {

// Rectangle of a window in the frame's client coordinates.
CRect RectInClient(CWnd* pFrame, HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, pFrame->m_hWnd, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

// Sends queued input from a timer, one step at a time, at the pace of a hand:
// a step goes in only once the one before has been taken from the queue (a
// timer comes only when no input waits), also while a drag or a sizing loop
// runs its own message loop.
class PacedInput
{
public:
    using Step = std::vector<INPUT>;

    static void Play(std::vector<Step> steps)
    {
        s_steps = std::move(steps);
        s_next = 0;
        s_timer = ::SetTimer(nullptr, 0, 20, &PacedInput::Tick);
    }
    // Every step sent and taken.
    static bool Done() { return s_timer == 0; }
    // An entry that presses (or lets go of) Ctrl. Injected modifier keys do not
    // hold on the virtual screen, whose own keyboard state wins, so Ctrl is held
    // in the thread's key state, which is what the program reads.
    static INPUT Control(bool bDown)
    {
        INPUT in = {};
        in.type = INPUT_HARDWARE;
        in.hi.uMsg = bDown ? 1 : 0;
        return in;
    }

    static void HoldControl(bool bDown)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = keys[VK_LCONTROL] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_next < s_steps.size())
        {
            for (INPUT& in : s_steps[s_next++])
            {
                if (in.type == INPUT_HARDWARE)
                    HoldControl(in.hi.uMsg != 0);
                else
                    ::SendInput(1, &in, sizeof(INPUT));
            }
            return;
        }
        ::KillTimer(nullptr, s_timer);
        s_timer = 0;
    }

    static inline std::vector<Step> s_steps;
    static inline size_t s_next = 0;
    static inline UINT_PTR s_timer = 0;
};

class Docking : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ::SetForegroundWindow(Frame()->m_hWnd);
        ASSERT_TRUE(Until([&] { return ::GetForegroundWindow() == Frame()->m_hWnd; }));
    }

    void TearDown() override
    {
        ParkMouse();
        AppFixture::TearDown();
    }

    bool Until(const std::function<bool()>& done)
    {
        return PumpRoundsUntil([&] { PumpPending(); }, done);
    }

    CToolBar& Bar() { return Frame()->m_toolBar; }
    CMiniFrameWnd* Mini() { return Bar().GetFloatingFrame(); }

    // The mouse near the screen's bottom-right corner, over the panes of the maximized frame.
    static void ParkMouse()
    {
        ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 80, ::GetSystemMetrics(SM_CYSCREEN) - 80);
    }

    static INPUT KeyInput(WORD vk, bool bUp)
    {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
        return in;
    }

    // Puts the mouse on pt and waits until the program has been told it is there.
    void PlaceMouse(CPoint pt)
    {
        MouseWatch watch;
        ::SetCursorPos(pt.x, pt.y);
        ASSERT_TRUE(Until([&] { return watch.SawMoveAt(pt); })) << "no report of the mouse at " << pt.x << "," << pt.y;
    }

    // Presses the left button at from, moves in steps to to and lets go there;
    // with control the Ctrl key is held, with escape Escape is pressed before the button comes up.
    void Drag(CPoint from, CPoint to, bool control = false, bool escape = false)
    {
        PlaceMouse(from);
        std::vector<PacedInput::Step> steps;
        const DWORD move = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        steps.push_back({MouseInput(move, from)});
        if (control)
            steps.push_back({PacedInput::Control(true)});
        steps.push_back({MouseInput(MOUSEEVENTF_LEFTDOWN | move, from)});
        const int count = 8;
        for (int i = 1; i <= count; ++i)
            steps.push_back({MouseInput(move, CPoint(from.x + (to.x - from.x) * i / count,
                                                     from.y + (to.y - from.y) * i / count))});
        if (escape)
        {
            steps.push_back({KeyInput(VK_ESCAPE, false)});
            steps.push_back({KeyInput(VK_ESCAPE, true)});
        }
        // The buttons go down and up where the moves went: the virtual screen reports
        // the pointer's warps late, and a bare button event could take a stale place.
        steps.push_back({MouseInput(move, to)});
        steps.push_back({MouseInput(MOUSEEVENTF_LEFTUP | move, to)});
        if (control)
            steps.push_back({PacedInput::Control(false)});
        Play(std::move(steps));
    }

    // Plays the steps; returns once all are taken and the drag or sizing loop they ran has ended.
    void Play(std::vector<PacedInput::Step> steps)
    {
        PacedInput::Play(std::move(steps));
        ASSERT_TRUE(Until([] { return PacedInput::Done() && ::GetCapture() == nullptr; })) << "the input was not taken";
        PumpPending();
    }

    void Click(CPoint pt)
    {
        PlaceMouse(pt);
        const DWORD at = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        Play({{MouseInput(at, pt)},
              {MouseInput(MOUSEEVENTF_LEFTDOWN | at, pt)},
              {MouseInput(MOUSEEVENTF_LEFTUP | at, pt)}});
    }

    void DoubleClick(CPoint pt)
    {
        PlaceMouse(pt);
        // Both presses within the double-click time, all in one go.
        const DWORD at = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        Play({{MouseInput(at, pt), MouseInput(MOUSEEVENTF_LEFTDOWN | at, pt), MouseInput(MOUSEEVENTF_LEFTUP | at, pt),
               MouseInput(MOUSEEVENTF_LEFTDOWN | at, pt), MouseInput(MOUSEEVENTF_LEFTUP | at, pt)}});
    }

    // The middle of the gripper of the docked bar, screen coordinates.
    CPoint Gripper()
    {
        CRect rc;
        Bar().GetWindowRect(&rc);
        if (Bar().IsHorizontal())
            return CPoint(rc.left + AFX_CX_GRIPPER_AREA / 2, rc.top + rc.Height() / 2);
        return CPoint(rc.left + rc.Width() / 2, rc.top + AFX_CX_GRIPPER_AREA / 2);
    }

    // A point on the floating window's caption, clear of its close box.
    CPoint Caption()
    {
        CRect rc;
        Mini()->GetWindowRect(&rc);
        const int cyCaption = ::GetSystemMetrics(SM_CYSMCAPTION);
        return CPoint(rc.left + 8, rc.top + ::GetSystemMetrics(SM_CYSIZEFRAME) + cyCaption / 2);
    }

    // The frame's client in screen coordinates.
    CRect ClientOnScreen()
    {
        CRect rc;
        Frame()->GetClientRect(&rc);
        Frame()->ClientToScreen(&rc);
        return rc;
    }

    // Drags the docked bar by its gripper into the upper left part of the frame,
    // far from its edges, where the floating window has the room of its row.
    void FloatByDragging()
    {
        const CRect rc = ClientOnScreen();
        Drag(Gripper(), CPoint(rc.left + rc.Width() / 5, rc.top + rc.Height() / 3));
        ASSERT_TRUE(Bar().IsFloating());
        ASSERT_NE(nullptr, Mini());
    }

    // The distinct tops of the buttons: the rows of the bar.
    std::set<int> ButtonRows()
    {
        std::set<int> rows;
        for (int i = 0; i < Bar().GetCount(); ++i)
            if (Bar().GetItemID(i) != ID_SEPARATOR)
            {
                CRect rc;
                Bar().GetItemRect(i, &rc);
                rows.insert(rc.top);
            }
        return rows;
    }

    // Every button lies inside the bar's client, and no two overlap.
    void ExpectButtonsInsideAndApart()
    {
        CRect rcClient;
        Bar().GetClientRect(&rcClient);
        std::vector<CRect> seen;
        for (int i = 0; i < Bar().GetCount(); ++i)
        {
            if (Bar().GetItemID(i) == ID_SEPARATOR)
                continue;
            CRect rc;
            Bar().GetItemRect(i, &rc);
            EXPECT_GE(rc.left, 0) << i;
            EXPECT_GE(rc.top, 0) << i;
            EXPECT_LE(rc.right, rcClient.right) << i;
            EXPECT_LE(rc.bottom, rcClient.bottom) << i;
            for (const CRect& other : seen)
            {
                CRect both;
                EXPECT_FALSE(::IntersectRect(&both, &rc, &other)) << i;
            }
            seen.push_back(rc);
        }
    }

    bool ViewToolbarChecked()
    {
        CTestCmdUI ui;
        ui.m_nID = ID_VIEW_TOOLBAR;
        ui.DoUpdate(Frame(), TRUE);
        return ui.m_nCheck == 1;
    }

    CRect SplitterRect() { return RectInClient(Frame(), Frame()->m_splitter.m_hWnd); }
};

TEST_F(Docking, DraggingTheGripperOffTheEdgeFloatsTheBarInAToolWindow)
{
    const CPoint drop = ClientOnScreen().CenterPoint();
    Drag(Gripper(), drop);

    ASSERT_TRUE(Bar().IsFloating());
    CMiniFrameWnd* pMini = Mini();
    ASSERT_NE(nullptr, pMini);
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_EQ(pMini->m_hWnd, ::GetParent(Bar().m_hWnd));
    EXPECT_EQ(Frame()->m_hWnd, ::GetWindow(pMini->m_hWnd, GW_OWNER));
    const DWORD style = pMini->GetStyle();
    EXPECT_EQ(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
              style & (WS_POPUP | WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME));
    EXPECT_TRUE(pMini->GetExStyle() & WS_EX_TOOLWINDOW);
    // The frame stays the active window, so its keys keep working.
    EXPECT_EQ(Frame()->m_hWnd, ::GetActiveWindow());

    // The window lies where the mouse let go, and the bar fills its client in one row.
    CRect rcMini;
    pMini->GetWindowRect(&rcMini);
    EXPECT_TRUE(rcMini.PtInRect(drop));
    CRect rcMiniClient;
    pMini->GetClientRect(&rcMiniClient);
    CRect rcBar;
    Bar().GetWindowRect(&rcBar);
    EXPECT_EQ(rcMiniClient.Size(), rcBar.Size());
    EXPECT_EQ(1u, ButtonRows().size());
    ExpectButtonsInsideAndApart();

    // The frame's panes take the room the bar left at the top.
    CRect rcFrameClient;
    Frame()->GetClientRect(&rcFrameClient);
    EXPECT_EQ(0, SplitterRect().top);
    EXPECT_EQ(RectInClient(Frame(), Frame()->m_statusBar.m_hWnd).top, SplitterRect().bottom);
    EXPECT_EQ(rcFrameClient.Width(), SplitterRect().Width());
    EXPECT_TRUE(ViewToolbarChecked());
}

TEST_F(Docking, FloatingButtonsStillCommandTheFrameAndFollowItsState)
{
    FloatByDragging();
    Doc()->m_nZoom = 1;
    PumpPending();
    const int nIndex = Bar().CommandToIndex(ID_ZOOM_3);
    EXPECT_FALSE(Bar().GetButtonState(nIndex) & TBSTATE_CHECKED);

    CRect rc;
    Bar().GetItemRect(nIndex, &rc);
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(Bar().m_hWnd, &pt);
    Click(pt);
    EXPECT_EQ(3, Doc()->m_nZoom);
    // Idle updates reach the floating bar.
    PumpPending();
    EXPECT_TRUE(Bar().GetButtonState(nIndex) & TBSTATE_CHECKED);

    // Tool tips come from the commands' prompts as before.
    HWND hTips = Bar().GetToolTips();
    ASSERT_NE(nullptr, hTips);
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = Bar().m_hWnd;
    ti.uId = ID_FILE_NEW;
    wchar_t buf[512] = {};
    ti.lpszText = buf;
    ::SendMessageW(hTips, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&ti));
    CString tip;
    ASSERT_TRUE(CMessageLine::GetTipText(ID_FILE_NEW, tip));
    EXPECT_EQ(tip, CString(buf));
}

TEST_F(Docking, ResizingTheFloatingWindowWrapsTheButtonsIntoRows)
{
    FloatByDragging();
    CRect rcWide;
    Mini()->GetWindowRect(&rcWide);
    const int cyWide = rcWide.Height();

    // The right border dragged to the left, to about a third of the width.
    const CPoint border(rcWide.right - 2, rcWide.top + rcWide.Height() / 2 + 4);
    Drag(border, CPoint(rcWide.left + rcWide.Width() / 3, border.y));
    CRect rcNarrow;
    Mini()->GetWindowRect(&rcNarrow);
    EXPECT_EQ(rcWide.left, rcNarrow.left);
    EXPECT_LT(rcNarrow.Width(), rcWide.Width() / 2);
    EXPECT_GT(rcNarrow.Height(), cyWide);
    const size_t nRows = ButtonRows().size();
    EXPECT_GE(nRows, 3u);
    ExpectButtonsInsideAndApart();
    // The bar fills the window's client, which is just as tall as the rows.
    CRect rcMiniClient;
    Mini()->GetClientRect(&rcMiniClient);
    CRect rcBar;
    Bar().GetWindowRect(&rcBar);
    EXPECT_EQ(rcMiniClient.Size(), rcBar.Size());
    EXPECT_EQ(rcMiniClient.Height(), Bar().CalcFixedLayout(FALSE, TRUE).cy);

    // The bottom border dragged down: more rows, narrower and taller.
    const CPoint bottom(rcNarrow.left + rcNarrow.Width() / 2, rcNarrow.bottom - 2);
    ASSERT_EQ(HTBOTTOM, ::SendMessageW(Mini()->m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(bottom.x, bottom.y)));
    Drag(bottom, CPoint(bottom.x, bottom.y + 3 * Bar().GetButtonSize().cy));
    CRect rcTaller;
    Mini()->GetWindowRect(&rcTaller);
    EXPECT_EQ(rcNarrow.TopLeft(), rcTaller.TopLeft());
    EXPECT_GT(rcTaller.Height(), rcNarrow.Height());
    EXPECT_LT(rcTaller.Width(), rcNarrow.Width());
    EXPECT_GT(ButtonRows().size(), nRows);
    ExpectButtonsInsideAndApart();

    // Narrower still than one button: one button a row, 13 rows.
    Mini()->SetWindowPos(nullptr, 0, 0, 10, rcNarrow.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpPending();
    EXPECT_EQ(static_cast<size_t>(kProgramToolBarButtons), ButtonRows().size());
    ExpectButtonsInsideAndApart();
    CRect rcColumn;
    Mini()->GetWindowRect(&rcColumn);
    EXPECT_GT(rcColumn.Height(), rcNarrow.Height());

    // Wide again: one row, as tall as at first.
    Mini()->SetWindowPos(nullptr, 0, 0, 1000, 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpPending();
    EXPECT_EQ(1u, ButtonRows().size());
    CRect rcAgain;
    Mini()->GetWindowRect(&rcAgain);
    EXPECT_EQ(rcWide.Size(), rcAgain.Size());
}

TEST_F(Docking, DraggingTheCaptionToAnEdgeDocksTheBarThere)
{
    struct Case
    {
        const char* name;
        DWORD side;
        bool horizontal;
    };
    const Case cases[] = {{"bottom", CBRS_ALIGN_BOTTOM, true},
                          {"left", CBRS_ALIGN_LEFT, false},
                          {"right", CBRS_ALIGN_RIGHT, false},
                          {"top", CBRS_ALIGN_TOP, true}};
    CRect rcFrameClient;
    Frame()->GetClientRect(&rcFrameClient);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (!Bar().IsFloating())
            FloatByDragging();
        ASSERT_NE(nullptr, Mini());
        const CRect rc = ClientOnScreen();
        const CPoint centre = rc.CenterPoint();
        const int cyStatus = RectInClient(Frame(), Frame()->m_statusBar.m_hWnd).Height();
        CPoint target;
        switch (c.side)
        {
        case CBRS_ALIGN_TOP:
            target = CPoint(centre.x, rc.top + 4);
            break;
        case CBRS_ALIGN_BOTTOM:
            target = CPoint(centre.x, rc.bottom - cyStatus - 4);
            break;
        case CBRS_ALIGN_LEFT:
            target = CPoint(rc.left + 4, centre.y);
            break;
        default:
            target = CPoint(rc.right - 4, centre.y);
            break;
        }
        HWND hMini = Mini()->m_hWnd;
        Drag(Caption(), target);

        ASSERT_FALSE(Bar().IsFloating());
        EXPECT_EQ(nullptr, Mini());
        EXPECT_FALSE(::IsWindow(hMini));
        EXPECT_EQ(Frame()->m_hWnd, ::GetParent(Bar().m_hWnd));
        EXPECT_EQ(c.side, Bar().GetBarStyle() & CBRS_ALIGN_ANY);
        EXPECT_TRUE(Bar().IsWindowVisible());

        const CRect rcBar = RectInClient(Frame(), Bar().m_hWnd);
        const CRect rcStatus = RectInClient(Frame(), Frame()->m_statusBar.m_hWnd);
        const CRect rcSplitter = SplitterRect();
        CRect rcRest(0, 0, rcFrameClient.right, rcStatus.top);
        switch (c.side)
        {
        case CBRS_ALIGN_TOP:
            EXPECT_EQ(CRect(0, 0, rcFrameClient.right, rcBar.bottom), rcBar);
            rcRest.top = rcBar.bottom;
            break;
        case CBRS_ALIGN_BOTTOM:
            EXPECT_EQ(CRect(0, rcBar.top, rcFrameClient.right, rcStatus.top), rcBar);
            rcRest.bottom = rcBar.top;
            break;
        case CBRS_ALIGN_LEFT:
            EXPECT_EQ(CRect(0, 0, rcBar.right, rcStatus.top), rcBar);
            rcRest.left = rcBar.right;
            break;
        default:
            EXPECT_EQ(CRect(rcBar.left, 0, rcFrameClient.right, rcStatus.top), rcBar);
            rcRest.right = rcBar.left;
            break;
        }
        EXPECT_EQ(rcRest, rcSplitter);
        EXPECT_EQ(rcRest, Frame()->GetPaneRect());

        // A row along the top and bottom; a column at the sides.
        EXPECT_EQ(c.horizontal, Bar().IsHorizontal() != FALSE);
        if (c.horizontal)
        {
            EXPECT_EQ(1u, ButtonRows().size());
            EXPECT_LT(rcBar.Height(), 40);
        }
        else
        {
            EXPECT_EQ(static_cast<size_t>(kProgramToolBarButtons), ButtonRows().size());
            EXPECT_LT(rcBar.Width(), 40);
        }
        ExpectButtonsInsideAndApart();
    }
}

TEST_F(Docking, DoubleClickingTheCaptionDocksTheBarWhereItWas)
{
    Frame()->DockControlBar(&Bar(), AFX_IDW_DOCKBAR_RIGHT);
    PumpPending();
    FloatByDragging();
    HWND hMini = Mini()->m_hWnd;
    DoubleClick(Caption());
    ASSERT_FALSE(Bar().IsFloating());
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_EQ(CBRS_ALIGN_RIGHT, Bar().GetBarStyle() & CBRS_ALIGN_ANY);
    CRect rcFrameClient;
    Frame()->GetClientRect(&rcFrameClient);
    EXPECT_EQ(rcFrameClient.right, RectInClient(Frame(), Bar().m_hWnd).right);
    EXPECT_EQ(RectInClient(Frame(), Bar().m_hWnd).left, SplitterRect().right);
}

TEST_F(Docking, DoubleClickingTheGripperFloatsTheBarWhereItFloatedLast)
{
    FloatByDragging();
    CRect rcFloat;
    Mini()->GetWindowRect(&rcFloat);
    DoubleClick(Caption());
    ASSERT_FALSE(Bar().IsFloating());

    DoubleClick(Gripper());
    ASSERT_TRUE(Bar().IsFloating());
    ASSERT_NE(nullptr, Mini());
    CRect rcAgain;
    Mini()->GetWindowRect(&rcAgain);
    EXPECT_EQ(rcFloat, rcAgain);
    EXPECT_EQ(0, SplitterRect().top);
}

TEST_F(Docking, EscapeCancelsADragAndCtrlKeepsTheBarFromDocking)
{
    const CRect rcBefore = RectInClient(Frame(), Bar().m_hWnd);
    const CRect rc = ClientOnScreen();
    Drag(Gripper(), rc.CenterPoint(), false, true);
    EXPECT_FALSE(Bar().IsFloating());
    EXPECT_EQ(nullptr, Mini());
    EXPECT_EQ(rcBefore, RectInClient(Frame(), Bar().m_hWnd));
    EXPECT_EQ(CBRS_ALIGN_TOP, Bar().GetBarStyle() & CBRS_ALIGN_ANY);

    // With Ctrl held, a drop on the left edge floats the bar there. The gripper
    // is taken a little lower: a press where the last one was, this soon, would
    // be the second click of a double click.
    const CPoint drop(rc.left + 4, rc.CenterPoint().y);
    const CPoint grab = Gripper();
    Drag(CPoint(grab.x, grab.y + ::GetSystemMetrics(SM_CYDOUBLECLK)), drop, true);
    ASSERT_TRUE(Bar().IsFloating());
    CRect rcMini;
    Mini()->GetWindowRect(&rcMini);
    EXPECT_TRUE(rcMini.PtInRect(drop));
    EXPECT_EQ(0, SplitterRect().left);
    EXPECT_EQ(0, SplitterRect().top);
}

TEST_F(Docking, ViewToolbarAndTheCloseBoxHideTheFloatingBar)
{
    FloatByDragging();
    HWND hMini = Mini()->m_hWnd;
    const CRect rcSplitter = SplitterRect();

    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Bar().IsVisible());
    EXPECT_FALSE(::IsWindowVisible(hMini));
    EXPECT_FALSE(ViewToolbarChecked());
    EXPECT_EQ(rcSplitter, SplitterRect());

    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_TRUE(::IsWindowVisible(hMini));
    EXPECT_TRUE(Bar().IsWindowVisible());
    EXPECT_TRUE(ViewToolbarChecked());
    EXPECT_TRUE(Bar().IsFloating());
    EXPECT_EQ(rcSplitter, SplitterRect());

    // The close box: hidden as by View > Toolbar, still floating, and back where it was.
    CRect rcMini;
    ::GetWindowRect(hMini, &rcMini);
    ::SendMessageW(hMini, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpPending();
    EXPECT_FALSE(Bar().IsVisible());
    EXPECT_FALSE(::IsWindowVisible(hMini));
    EXPECT_FALSE(ViewToolbarChecked());
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(::IsWindowVisible(hMini));
    CRect rcAgain;
    ::GetWindowRect(hMini, &rcAgain);
    EXPECT_EQ(rcMini, rcAgain);
}

TEST_F(Docking, TheFloatingWindowGoesWithTheFrame)
{
    FloatByDragging();
    HWND hMini = Mini()->m_hWnd;
    HWND hBar = Bar().m_hWnd;
    Frame()->DestroyWindow();
    PumpPending();
    EXPECT_FALSE(::IsWindow(hMini));
    EXPECT_FALSE(::IsWindow(hBar));
}

}  // namespace


namespace {

// Where a window's WM_ERASEBKGND messages erased while the spy lives: the
// union of their clip boxes, client coordinates.
class EraseSpy
{
public:
    explicit EraseSpy(HWND hWnd) : m_hWnd(hWnd)
    {
        s_pThis = this;
        m_pfnOld = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EraseSpy::Proc)));
    }
    ~EraseSpy()
    {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
        s_pThis = nullptr;
    }
    EraseSpy(const EraseSpy&) = delete;
    EraseSpy& operator=(const EraseSpy&) = delete;

    CRect erased;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_ERASEBKGND)
        {
            CRect box;
            if (::GetClipBox(reinterpret_cast<HDC>(wParam), &box) != ERROR && !box.IsRectEmpty())
                ::UnionRect(&s_pThis->erased, &s_pThis->erased, &box);
        }
        return ::CallWindowProcW(s_pThis->m_pfnOld, hWnd, message, wParam, lParam);
    }

    HWND m_hWnd;
    WNDPROC m_pfnOld = nullptr;
    static inline EraseSpy* s_pThis = nullptr;
};

TEST_F(Docking, TheStripTheBarLeavesIsRepaintedByTheViewThatTakesIt)
{
    // Four panes removed back to one, as the user had them before floating the bar.
    CSplitterWnd& splitter = Frame()->m_splitter;
    ASSERT_TRUE(splitter.SplitRow(300));
    ASSERT_TRUE(splitter.SplitColumn(400));
    PumpPending();
    splitter.DeleteRow(1);
    splitter.DeleteColumn(1);
    PumpPending();
    ASSERT_EQ(1u, Views().size());
    CKestovarView* view = View();

    CRect strip;
    Bar().GetWindowRect(&strip);
    EraseSpy spy(view->m_hWnd);
    FloatByDragging();
    PumpPending();
    ASSERT_EQ(0, SplitterRect().top);

    // The strip in the view's client, which now reaches over it.
    view->ScreenToClient(&strip);
    CRect rcView;
    view->GetClientRect(&rcView);
    ::IntersectRect(&strip, &strip, &rcView);
    ASSERT_GT(strip.Height(), 8);
    ASSERT_GT(strip.Width(), kWorldSize + 8);
    // The view erased all of it, so nothing of the bar stays beside the picture.
    CRect covered;
    ::IntersectRect(&covered, &spy.erased, &strip);
    EXPECT_EQ(strip, covered) << "erased " << spy.erased.left << "," << spy.erased.top << "-" << spy.erased.right
                              << "," << spy.erased.bottom;

    // Its pixels, read back from the view's window, are the picture's or the background's.
    HDC hdc = ::GetDC(view->m_hWnd);
    int foreign = 0;
    for (int y = strip.top; y < strip.bottom; ++y)
        for (int x = strip.left; x < strip.right; ++x)
        {
            const COLORREF c = ::GetPixel(hdc, x, y);
            if (c != RGB(0, 0, 0x45) && c != RGB(0, 0, 0x60) && c != RGB(255, 255, 0))
                ++foreign;
        }
    ::ReleaseDC(view->m_hWnd, hdc);
    EXPECT_EQ(0, foreign);
}

}  // namespace
