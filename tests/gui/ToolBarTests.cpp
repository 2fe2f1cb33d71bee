// The tool bar over the system's tool bar control, in a frame made like the
// main frame, with the program's own resources.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/win32/MiniFrameWnd.h"
#include "framework/win32/ResourceStrings.h"
#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/GuiFixtureBars.h"
#include "tests/gui/support/InputWait.h"
#include "tests/gui/support/MouseInput.h"
#include "tests/support/ProgramToolBar.h"

#include <commctrl.h>

namespace {

// Rectangle of a child in its parent's client coordinates.
CRect RectInParent(HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

// Where a window's client area begins inside the window.
CPoint ClientOrigin(HWND hWnd)
{
    CRect rcWindow;
    ::GetWindowRect(hWnd, &rcWindow);
    POINT pt = {0, 0};
    ::ClientToScreen(hWnd, &pt);
    return CPoint(pt.x - rcWindow.left, pt.y - rcWindow.top);
}

std::wstring Text(const CString& s)
{
    return std::wstring(s.GetString());
}

class ToolBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ParkMouse();
        m_pFrame = GuiFixtureBarsFrame::Open();
        ASSERT_NE(m_pFrame, nullptr);
    }

    void TearDown() override
    {
        if (m_pFrame != nullptr)
            m_pFrame->Close();
        ParkMouse();
    }

    CToolBar& Bar() { return m_pFrame->m_toolBar; }

    // The mouse away from the test's windows, clear of the screen's edges.
    static void ParkMouse()
    {
        ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 150, ::GetSystemMetrics(SM_CYSCREEN) - 150);
        GuiFixturePump();
    }

    CPoint ButtonCentreOnScreen(UINT nID)
    {
        CRect rc;
        Bar().GetItemRect(Bar().CommandToIndex(nID), &rc);
        POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(Bar().m_hWnd, &pt);
        return CPoint(pt);
    }

    // Puts the mouse on pt and waits until the bar has been told it is there.
    void MoveMouseTo(CPoint pt)
    {
        MouseWatch watch;
        ::SetCursorPos(pt.x, pt.y);
        ASSERT_TRUE(GuiFixturePumpUntil([&] { return watch.SawMoveAt(pt); })) << "no report of the mouse on the bar";
    }

    // Puts the mouse on pt and waits until the bar has been told it is there
    // and done() holds, keeping the mouse there. A window that appears under
    // the pointer (a tool tip) can have Wine report the pointer's earlier place
    // after it has moved on, as a move the bar relays to its tool tip, while
    // the cursor itself comes back to pt without a move; the mouse is then
    // moved again, so that the last move the bar saw is the one to pt.
    bool HoverUntil(CPoint pt, const std::function<bool()>& done)
    {
        MouseWatch watch;
        ::SetCursorPos(pt.x, pt.y);
        return GuiFixturePumpUntil([&] {
            if (watch.LastMoveElsewhere(pt))
            {
                ::SetCursorPos(pt.x + 1, pt.y);
                ::SetCursorPos(pt.x, pt.y);
            }
            return watch.SawMoveAt(pt) && !watch.LastMoveElsewhere(pt) && done();
        });
    }

    // Presses and lets go of the left button at pt; returns once the bar has taken the release.
    void ClickAt(CPoint pt)
    {
        MoveMouseTo(pt);
        MouseWatch watch;
        // The button events carry the place: the screen may report an earlier place of the cursor late.
        const DWORD at = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        INPUT input[2] = {MouseInput(MOUSEEVENTF_LEFTDOWN | at, pt), MouseInput(MOUSEEVENTF_LEFTUP | at, pt)};
        ASSERT_EQ(::SendInput(2, input, sizeof(INPUT)), 2u);
        ASSERT_TRUE(GuiFixturePumpUntil([&] { return watch.Count(WM_LBUTTONUP) > 0; })) << "the click did not arrive";
        GuiFixturePump();
    }

    CString StatusPaneText(int nIndex)
    {
        wchar_t buf[256] = {};
        const LRESULT r = m_pFrame->m_statusBar.SendMessage(SB_GETTEXTLENGTHW, nIndex);
        if (LOWORD(r) < 256)
            m_pFrame->m_statusBar.SendMessage(SB_GETTEXTW, nIndex, reinterpret_cast<LPARAM>(buf));
        return CString(buf);
    }

    // The text the bar's tool tip shows for the button of nID.
    CString TipText(UINT nID)
    {
        HWND hTips = Bar().GetToolTips();
        TOOLINFOW ti = {};
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        ti.hwnd = Bar().m_hWnd;
        ti.uId = nID;
        wchar_t buf[512] = {};
        ti.lpszText = buf;
        ::SendMessageW(hTips, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&ti));
        return CString(buf);
    }

    // Whether the image nImage of the bar's bitmap is drawn, pixel for pixel, inside the button's rectangle.
    bool ShowsImage(const GuiFixturePixels& pixels, UINT nID, int nImage)
    {
        int cx = 0;
        int cy = 0;
        const std::vector<COLORREF> images = GuiFixtureBitmapPixels(Bar().GetImageBitmap(), cx, cy);
        const CSize size = Bar().GetImageSize();
        CRect rc;
        Bar().GetItemRect(Bar().CommandToIndex(nID), &rc);
        rc.OffsetRect(ClientOrigin(Bar().m_hWnd).x, ClientOrigin(Bar().m_hWnd).y);
        for (int dy = 0; dy + size.cy <= rc.Height(); ++dy)
            for (int dx = 0; dx + size.cx <= rc.Width(); ++dx)
            {
                bool same = true;
                for (int y = 0; y < size.cy && same; ++y)
                    for (int x = 0; x < size.cx && same; ++x)
                        same = pixels.At(rc.left + dx + x, rc.top + dy + y) ==
                               images[static_cast<size_t>(y * cx + nImage * size.cx + x)];
                if (same)
                    return true;
            }
        return false;
    }

    GuiFixtureBarsFrame* m_pFrame = nullptr;
};

TEST_F(ToolBarTest, LoadsTheProgramsButtonsSeparatorsAndImages)
{
    ASSERT_EQ(Bar().GetCount(), kProgramToolBarCount);
    ASSERT_EQ(Bar().SendMessage(TB_BUTTONCOUNT), kProgramToolBarCount);
    int nImage = 0;
    for (int i = 0; i < kProgramToolBarCount; ++i)
    {
        SCOPED_TRACE(i);
        TBBUTTON b = {};
        ASSERT_TRUE(Bar().SendMessage(TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b)));
        EXPECT_EQ(Bar().GetItemID(i), kProgramToolBar[i]);
        if (kProgramToolBar[i] == 0)
        {
            EXPECT_TRUE(b.fsStyle & BTNS_SEP);
            continue;
        }
        EXPECT_FALSE(b.fsStyle & BTNS_SEP);
        EXPECT_EQ(static_cast<UINT>(b.idCommand), kProgramToolBar[i]);
        EXPECT_EQ(b.iBitmap, nImage++);
        EXPECT_EQ(Bar().CommandToIndex(kProgramToolBar[i]), i);
        CRect rc;
        Bar().GetItemRect(i, &rc);
        EXPECT_EQ(rc.Width(), 23);
        EXPECT_EQ(rc.Height(), 22);
    }
    EXPECT_EQ(nImage, kProgramToolBarButtons);
    const LRESULT size = Bar().SendMessage(TB_GETBUTTONSIZE);
    EXPECT_EQ(LOWORD(size), 23);
    EXPECT_EQ(HIWORD(size), 22);
    auto hil = reinterpret_cast<HIMAGELIST>(Bar().SendMessage(TB_GETIMAGELIST));
    ASSERT_NE(hil, nullptr);
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(hil, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 15);
    EXPECT_EQ(::ImageList_GetImageCount(hil), kProgramToolBarButtons);
    EXPECT_EQ(Bar().CommandToIndex(ID_FILE_SAVE_AS), -1);
}

TEST_F(ToolBarTest, KeepsBarStylesOutOfTheWindowStyle)
{
    // CBRS_GRIPPER shares its bit with WS_DLGFRAME and the CBRS_ low bits are the control's own styles.
    const DWORD ws = Bar().GetStyle();
    const DWORD wanted = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    EXPECT_EQ(ws & wanted, wanted);
    // CBRS_ALIGN_TOP, CBRS_FLYBY and CBRS_TOOLTIPS would be TBSTYLE_CUSTOMERASE, CCS_ADJUSTABLE and 0x10.
    EXPECT_EQ(ws & (CBRS_ALIGN_TOP | CBRS_FLYBY | CBRS_TOOLTIPS), 0u);
    EXPECT_EQ(ws & WS_DLGFRAME, 0u);
    EXPECT_EQ(ws & (WS_CHILD | WS_VISIBLE), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(Bar().GetBarStyle(),
              CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);

    CStatusBar& status = m_pFrame->m_statusBar;
    const DWORD statusWanted = CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    EXPECT_EQ(status.GetStyle() & statusWanted, statusWanted);
    EXPECT_EQ(status.GetStyle() & (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP), 0u);
    EXPECT_EQ(status.GetBarStyle(), CBRS_BOTTOM);

    EXPECT_EQ(Bar().m_pDockSite, m_pFrame);
    EXPECT_EQ(status.m_pDockSite, m_pFrame);
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_TOOLBAR), &Bar());
    EXPECT_EQ(m_pFrame->GetControlBar(AFX_IDW_STATUS_BAR), &status);
}

TEST_F(ToolBarTest, ImagesTakeTheSystemButtonColoursAndKeepTheirOwn)
{
    HBITMAP hRaw = static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME),
                                                     IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(hRaw, nullptr);
    int cxRaw = 0;
    int cyRaw = 0;
    const std::vector<COLORREF> raw = GuiFixtureBitmapPixels(hRaw, cxRaw, cyRaw);
    ::DeleteObject(hRaw);
    int cx = 0;
    int cy = 0;
    ASSERT_NE(Bar().GetImageBitmap(), nullptr);
    const std::vector<COLORREF> mapped = GuiFixtureBitmapPixels(Bar().GetImageBitmap(), cx, cy);
    ASSERT_EQ(cx, 208);
    ASSERT_EQ(cy, 15);
    ASSERT_EQ(cxRaw, cx);
    ASSERT_EQ(cyRaw, cy);

    struct Mapping
    {
        COLORREF from;
        int nSysColor;
    };
    const Mapping mappings[] = {{RGB(0, 0, 0), COLOR_BTNTEXT},
                                {RGB(128, 128, 128), COLOR_BTNSHADOW},
                                {RGB(192, 192, 192), COLOR_BTNFACE},
                                {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};
    int nMapped[4] = {};
    int nKept = 0;
    int nWrong = 0;
    for (size_t i = 0; i < raw.size(); ++i)
    {
        COLORREF expected = raw[i];
        for (int m = 0; m < 4; ++m)
            if (raw[i] == mappings[m].from)
            {
                expected = ::GetSysColor(mappings[m].nSysColor);
                ++nMapped[m];
            }
        if (expected == raw[i])
            ++nKept;
        if (mapped[i] != expected)
            ++nWrong;
    }
    EXPECT_EQ(nWrong, 0);
    // The bitmap has each of the four colours, and pixels of its own that stay.
    for (int m = 0; m < 4; ++m)
        EXPECT_GT(nMapped[m], 0) << "colour " << m;
    EXPECT_GT(nKept, 0);

    // The magnification images are blue tiles with yellow characters, the lifetime ones dark cyan.
    const CRect zoomImages(6 * 16, 0, 10 * 16, 15);
    const CRect lifetimeImages(10 * 16, 0, 13 * 16, 15);
    auto count = [&](const CRect& rc, COLORREF clr) {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += mapped[static_cast<size_t>(y * cx + x)] == clr;
        return n;
    };
    EXPECT_GT(count(zoomImages, RGB(0, 0, 255)), zoomImages.Width() * zoomImages.Height() / 2);
    EXPECT_GT(count(zoomImages, RGB(255, 255, 0)), 0);
    EXPECT_GT(count(lifetimeImages, RGB(0, 128, 128)), lifetimeImages.Width() * lifetimeImages.Height() / 2);
    EXPECT_GT(count(lifetimeImages, RGB(255, 255, 0)), 0);
}

TEST_F(ToolBarTest, EnabledButtonsShowTheirImagesAndDisabledOnesAreGreyed)
{
    m_pFrame->m_enable[ID_ZOOM_1] = TRUE;
    m_pFrame->IdleUpdate();
    {
        const GuiFixturePixels pixels(Bar().m_hWnd);
        EXPECT_TRUE(ShowsImage(pixels, ID_FILE_NEW, 0));
        EXPECT_TRUE(ShowsImage(pixels, ID_ZOOM_1, 6));
        CRect rc;
        Bar().GetItemRect(Bar().CommandToIndex(ID_ZOOM_1), &rc);
        rc.OffsetRect(ClientOrigin(Bar().m_hWnd).x, ClientOrigin(Bar().m_hWnd).y);
        EXPECT_GT(pixels.Count(rc, RGB(0, 0, 255)), 100);
    }

    m_pFrame->m_enable[ID_ZOOM_1] = FALSE;
    m_pFrame->IdleUpdate();
    EXPECT_FALSE(Bar().GetButtonState(Bar().CommandToIndex(ID_ZOOM_1)) & TBSTATE_ENABLED);
    const GuiFixturePixels pixels(Bar().m_hWnd);
    EXPECT_FALSE(ShowsImage(pixels, ID_ZOOM_1, 6));
    CRect rc;
    Bar().GetItemRect(Bar().CommandToIndex(ID_ZOOM_1), &rc);
    rc.OffsetRect(ClientOrigin(Bar().m_hWnd).x, ClientOrigin(Bar().m_hWnd).y);
    EXPECT_EQ(pixels.Count(rc, RGB(0, 0, 255)), 0);
    EXPECT_EQ(pixels.Count(rc, RGB(255, 255, 0)), 0);
}

TEST_F(ToolBarTest, UpdateHandlersEnableAndCheckButtons)
{
    m_pFrame->m_check[ID_ZOOM_2] = 1;
    m_pFrame->m_check[ID_ZOOM_3] = 2;
    m_pFrame->m_check[ID_ZOOM_4] = 0;
    m_pFrame->m_enable[ID_LIFETIME_UP] = FALSE;
    m_pFrame->IdleUpdate();

    struct Case
    {
        UINT nID;
        UINT nState;  // of TBSTATE_ENABLED, TBSTATE_CHECKED and TBSTATE_INDETERMINATE
    };
    const Case cases[] = {
        {ID_FILE_NEW, TBSTATE_ENABLED},  // a command handler, no update handler
        {ID_FILE_OPEN, TBSTATE_ENABLED},
        {ID_FILE_PRINT, 0},  // no handler at all: disabled
        {ID_APP_ABOUT, 0},
        {ID_CONTEXT_HELP, 0},
        {ID_ZOOM_1, TBSTATE_ENABLED},
        {ID_ZOOM_2, TBSTATE_ENABLED | TBSTATE_CHECKED},
        {ID_ZOOM_3, TBSTATE_ENABLED | TBSTATE_INDETERMINATE},
        {ID_ZOOM_4, TBSTATE_ENABLED},
        {ID_LIFETIME_UP, 0},
        {ID_LIFETIME_DOWN, TBSTATE_ENABLED},
    };
    const UINT mask = TBSTATE_ENABLED | TBSTATE_CHECKED | TBSTATE_INDETERMINATE;
    for (const Case& c : cases)
        EXPECT_EQ(Bar().GetButtonState(Bar().CommandToIndex(c.nID)) & mask, c.nState) << c.nID;

    // States follow the handlers back.
    m_pFrame->m_check[ID_ZOOM_2] = 0;
    m_pFrame->m_check[ID_ZOOM_3] = 0;
    m_pFrame->m_enable[ID_LIFETIME_UP] = TRUE;
    m_pFrame->IdleUpdate();
    EXPECT_EQ(Bar().GetButtonState(Bar().CommandToIndex(ID_ZOOM_2)) & mask, TBSTATE_ENABLED);
    EXPECT_EQ(Bar().GetButtonState(Bar().CommandToIndex(ID_ZOOM_3)) & mask, TBSTATE_ENABLED);
    EXPECT_EQ(Bar().GetButtonState(Bar().CommandToIndex(ID_LIFETIME_UP)) & mask, TBSTATE_ENABLED);
}

TEST_F(ToolBarTest, UnchangedStatesLeaveTheButtonsAlone)
{
    const UINT stateMessages[] = {TB_SETSTATE,        TB_ENABLEBUTTON,    TB_CHECKBUTTON, TB_INDETERMINATE,
                                  TB_SETBUTTONINFOW,  TB_SETBUTTONINFOA};
    auto stateChanges = [&](const GuiFixtureMessageSpy& spy) {
        int n = 0;
        for (UINT message : stateMessages)
            n += spy.Count(message);
        return n;
    };
    m_pFrame->m_check[ID_ZOOM_2] = 1;
    m_pFrame->m_enable[ID_ZOOM_3] = FALSE;
    m_pFrame->IdleUpdate();
    GuiFixturePump();
    ::ValidateRect(Bar().m_hWnd, nullptr);
    {
        GuiFixtureMessageSpy spy(Bar().m_hWnd);
        m_pFrame->IdleUpdate();
        m_pFrame->IdleUpdate();
        EXPECT_EQ(stateChanges(spy), 0);
        CRect rcUpdate;
        EXPECT_FALSE(::GetUpdateRect(Bar().m_hWnd, &rcUpdate, FALSE));
    }

    GuiFixtureMessageSpy spy(Bar().m_hWnd);
    m_pFrame->m_enable[ID_FILE_SAVE] = FALSE;
    m_pFrame->IdleUpdate();
    EXPECT_EQ(stateChanges(spy), 1);
    CRect rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(Bar().m_hWnd, &rcUpdate, FALSE));
    CRect rcSave;
    Bar().GetItemRect(Bar().CommandToIndex(ID_FILE_SAVE), &rcSave);
    CRect rcBoth;
    EXPECT_TRUE(::IntersectRect(&rcBoth, &rcUpdate, &rcSave));
}

TEST_F(ToolBarTest, ClickingAnEnabledButtonSendsItsCommandToTheFrame)
{
    m_pFrame->IdleUpdate();
    m_pFrame->m_wmCommands.clear();
    ClickAt(ButtonCentreOnScreen(ID_FILE_NEW));
    ASSERT_EQ(m_pFrame->m_commandsRun, std::vector<UINT>{ID_FILE_NEW});
    ASSERT_EQ(m_pFrame->m_wmCommands.size(), 1u);
    EXPECT_EQ(m_pFrame->m_wmCommands[0].first, MAKEWPARAM(ID_FILE_NEW, BN_CLICKED));
    EXPECT_EQ(m_pFrame->m_wmCommands[0].second, reinterpret_cast<LPARAM>(Bar().m_hWnd));
}

TEST_F(ToolBarTest, ClickingADisabledButtonSendsNothing)
{
    m_pFrame->m_enable[ID_ZOOM_1] = FALSE;
    m_pFrame->IdleUpdate();
    m_pFrame->m_wmCommands.clear();
    ClickAt(ButtonCentreOnScreen(ID_ZOOM_1));
    ClickAt(ButtonCentreOnScreen(ID_FILE_PRINT));  // disabled for want of a handler
    EXPECT_TRUE(m_pFrame->m_commandsRun.empty());
    EXPECT_TRUE(m_pFrame->m_wmCommands.empty());

    // Enabled again, the same button works.
    m_pFrame->m_enable[ID_ZOOM_1] = TRUE;
    m_pFrame->IdleUpdate();
    ClickAt(ButtonCentreOnScreen(ID_ZOOM_1));
    EXPECT_EQ(m_pFrame->m_commandsRun, std::vector<UINT>{ID_ZOOM_1});
}

TEST_F(ToolBarTest, ToolTipsAreTheSecondPartOfTheCommandsPrompt)
{
    struct Case
    {
        UINT nID;
        const wchar_t* tip;
    };
    const Case cases[] = {
        {ID_FILE_NEW, L"New"},      {ID_FILE_OPEN, L"Open"},        {ID_FILE_SAVE, L"Save"},
        {ID_FILE_PRINT, L"Print"},  {ID_APP_ABOUT, L"About"},       {ID_CONTEXT_HELP, L"Help"},
        {ID_ZOOM_1, L""},           {ID_ZOOM_4, L""},               {ID_LIFETIME_UP, L""},
        {ID_LIFETIME_INFINITE, L""},
    };
    ASSERT_NE(Bar().GetToolTips(), nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(Text(TipText(c.nID)), c.tip) << c.nID;
}

bool LongTipLoader(UINT nID, CString& rString)
{
    if (nID == 4000)
    {
        rString = CString(L"A prompt\n") + CString(L'T', 100);
        return true;
    }
    if (nID == 4001)
    {
        rString = CString(L"Only a prompt");
        return true;
    }
    return false;
}

// Strings come from another loader while it lives, from the program's string table again after.
class StringLoaderSwap
{
public:
    explicit StringLoaderSwap(AFX_STRING_LOADER pfnLoader) { AfxSetStringLoader(pfnLoader); }
    ~StringLoaderSwap() { AfxInstallResourceStringLoader(); }
    StringLoaderSwap(const StringLoaderSwap&) = delete;
    StringLoaderSwap& operator=(const StringLoaderSwap&) = delete;
};

TEST_F(ToolBarTest, ToolTipsTakeAtMost80Characters)
{
    const UINT ids[] = {4000, 4001, 4002};
    ASSERT_TRUE(Bar().SetButtons(ids, 3));
    CString longTip;
    CString noTipPart;
    CString noString;
    {
        const StringLoaderSwap swap(LongTipLoader);
        longTip = TipText(4000);
        noTipPart = TipText(4001);
        noString = TipText(4002);
    }
    EXPECT_EQ(Text(longTip), std::wstring(80, L'T'));
    EXPECT_EQ(Text(noTipPart), L"");
    EXPECT_EQ(Text(noString), L"");
}

TEST_F(ToolBarTest, HoveringAButtonShowsItsToolTip)
{
    HWND hTips = Bar().GetToolTips();
    ASSERT_NE(hTips, nullptr);
    ASSERT_TRUE(HoverUntil(ButtonCentreOnScreen(ID_FILE_OPEN), [&] { return ::IsWindowVisible(hTips) != FALSE; }));
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ASSERT_TRUE(::SendMessageW(hTips, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti)));
    EXPECT_EQ(ti.uId, static_cast<UINT_PTR>(ID_FILE_OPEN));
    EXPECT_EQ(Text(TipText(ID_FILE_OPEN)), L"Open");

    // A button without a tool tip shows none: once the tool tip has asked for the
    // button's text, which it does when its time to show comes, it stays hidden.
    GuiFixtureMessageSpy spy(Bar().m_hWnd);
    ASSERT_TRUE(
        HoverUntil(ButtonCentreOnScreen(ID_ZOOM_2), [&] { return spy.Notified(hTips, TTN_GETDISPINFOW, ID_ZOOM_2); }));
    GuiFixturePump();
    EXPECT_FALSE(::IsWindowVisible(hTips));
}

TEST_F(ToolBarTest, ButtonUnderTheMouseShowsItsPromptInTheMessageLine)
{
    // The frame's idle text arrives once the loop runs.
    ASSERT_TRUE(GuiFixturePumpUntil([&] { return StatusPaneText(0) == L"For Help, press F1"; }));

    MoveMouseTo(ButtonCentreOnScreen(ID_FILE_NEW));
    EXPECT_TRUE(GuiFixturePumpUntil([&] { return StatusPaneText(0) == L"Create a new document"; }));
    MoveMouseTo(ButtonCentreOnScreen(ID_APP_ABOUT));
    EXPECT_TRUE(GuiFixturePumpUntil(
        [&] { return StatusPaneText(0) == L"Display program information, version number and copyright"; }));
    // The program's own commands have no prompt: the line is emptied.
    MoveMouseTo(ButtonCentreOnScreen(ID_ZOOM_1));
    EXPECT_TRUE(GuiFixturePumpUntil([&] { return StatusPaneText(0).IsEmpty(); }));
    MoveMouseTo(ButtonCentreOnScreen(ID_FILE_SAVE));
    EXPECT_TRUE(GuiFixturePumpUntil([&] { return StatusPaneText(0) == L"Save the active document"; }));
    // Leaving the bar brings the idle text back.
    ParkMouse();
    EXPECT_TRUE(GuiFixturePumpUntil([&] { return StatusPaneText(0) == L"For Help, press F1"; }));
}

TEST_F(ToolBarTest, DocksAlongTheTopOverTheWholeWidth)
{
    CRect rcClient;
    m_pFrame->GetClientRect(&rcClient);
    const CRect rcBar = RectInParent(Bar().m_hWnd);
    const CRect rcStatus = RectInParent(m_pFrame->m_statusBar.m_hWnd);
    EXPECT_EQ(rcBar.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rcBar.right, rcClient.right);
    EXPECT_EQ(rcStatus.bottom, rcClient.bottom);
    EXPECT_EQ(rcStatus.left, 0);
    EXPECT_EQ(rcStatus.right, rcClient.right);
    EXPECT_EQ(m_pFrame->GetPaneRect(), CRect(0, rcBar.bottom, rcClient.right, rcStatus.top));

    // The buttons fill the client height; the margin holds the gripper and the border line.
    CRect rcBarClient;
    Bar().GetClientRect(&rcBarClient);
    EXPECT_EQ(rcBarClient.Height(), 22);
    EXPECT_GT(rcBar.Height(), 22 + AFX_CX_BAR_BORDER);
    EXPECT_GE(ClientOrigin(Bar().m_hWnd).x, AFX_CX_GRIPPER_AREA);

    // Side by side in one row: buttons 23 wide, separators between.
    int x = 0;
    for (int i = 0; i < Bar().GetCount(); ++i)
    {
        CRect rc;
        Bar().GetItemRect(i, &rc);
        EXPECT_EQ(rc.left, x) << i;
        EXPECT_EQ(rc.top, 0) << i;
        EXPECT_EQ(rc.Width(), Bar().GetItemID(i) == 0 ? CToolBar::kSeparatorWidth : 23) << i;
        x = rc.right;
    }
    EXPECT_LE(x, rcBarClient.Width());
    EXPECT_EQ(Bar().CalcFixedLayout(FALSE, TRUE).cx, x + rcBar.Width() - rcBarClient.Width());
}

TEST_F(ToolBarTest, DrawsAGripperAndAnEtchedBorderLine)
{
    const GuiFixturePixels pixels(Bar().m_hWnd);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const int h = pixels.Height();
    // The border below: a shadow line over a highlight line, the whole width.
    for (int x = 0; x < pixels.Width(); x += 7)
    {
        EXPECT_EQ(pixels.At(x, h - 2), shadow) << x;
        EXPECT_EQ(pixels.At(x, h - 1), light) << x;
    }
    // Two raised ridges at the leading edge, over the height of the buttons.
    const int yTop = ClientOrigin(Bar().m_hWnd).y + 2;
    const int yBottom = ClientOrigin(Bar().m_hWnd).y + 20;
    for (int y = yTop; y < yBottom; ++y)
    {
        SCOPED_TRACE(y);
        EXPECT_EQ(pixels.At(2, y), light);
        EXPECT_EQ(pixels.At(3, y), face);
        EXPECT_EQ(pixels.At(4, y), shadow);
        EXPECT_EQ(pixels.At(5, y), face);
        EXPECT_EQ(pixels.At(6, y), light);
        EXPECT_EQ(pixels.At(8, y), shadow);
        EXPECT_EQ(pixels.At(9, y), face);
    }
}

TEST_F(ToolBarTest, DocksOnASideAsOneColumn)
{
    m_pFrame->DockControlBar(&Bar(), AFX_IDW_DOCKBAR_LEFT);
    GuiFixturePump();
    EXPECT_EQ(Bar().GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY), CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT);
    const CRect rcBar = RectInParent(Bar().m_hWnd);
    const CRect rcStatus = RectInParent(m_pFrame->m_statusBar.m_hWnd);
    CRect rcClient;
    m_pFrame->GetClientRect(&rcClient);
    EXPECT_EQ(rcBar.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rcBar.bottom, rcStatus.top);
    EXPECT_EQ(m_pFrame->GetPaneRect(), CRect(rcBar.right, 0, rcClient.right, rcStatus.top));
    CRect rcBarClient;
    Bar().GetClientRect(&rcBarClient);
    EXPECT_EQ(rcBarClient.Width(), 23);

    // Each entry right below the one before; separators lie across the column.
    int y = 0;
    for (int i = 0; i < Bar().GetCount(); ++i)
    {
        CRect rc;
        Bar().GetItemRect(i, &rc);
        EXPECT_EQ(rc.left, 0) << i;
        EXPECT_EQ(rc.top, y) << i;
        EXPECT_EQ(rc.Width(), 23) << i;
        EXPECT_EQ(rc.Height(), Bar().GetItemID(i) == 0 ? CToolBar::kSeparatorWidth : 22) << i;
        y = rc.bottom;
    }
    EXPECT_EQ(y, 13 * 22 + 4 * CToolBar::kSeparatorWidth);
    EXPECT_LE(y, rcBarClient.Height());
    EXPECT_EQ(Bar().CalcFixedLayout(FALSE, FALSE).cy, y + rcBar.Height() - rcBarClient.Height());

    // The gripper now lies across the top, the border line at the right.
    const GuiFixturePixels pixels(Bar().m_hWnd);
    const int w = pixels.Width();
    EXPECT_EQ(pixels.At(w - 2, 100), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pixels.At(w - 1, 100), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    const int x = ClientOrigin(Bar().m_hWnd).x + 10;
    EXPECT_EQ(pixels.At(x, 2), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(pixels.At(x, 4), ::GetSysColor(COLOR_BTNSHADOW));

    // Back on top: one row again.
    m_pFrame->DockControlBar(&Bar(), AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(Bar().GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY), CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM);
    for (int i = 0; i < Bar().GetCount(); ++i)
    {
        CRect rc;
        Bar().GetItemRect(i, &rc);
        EXPECT_EQ(rc.top, 0) << i;
    }
    EXPECT_EQ(RectInParent(Bar().m_hWnd).Width(), rcClient.Width());
}

TEST_F(ToolBarTest, AHiddenBarTakesNoRoom)
{
    const int cyBar = RectInParent(Bar().m_hWnd).Height();
    EXPECT_EQ(m_pFrame->GetPaneRect().top, cyBar);
    // View > Toolbar.
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Bar().IsVisible());
    EXPECT_EQ(m_pFrame->GetPaneRect().top, 0);
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_EQ(m_pFrame->GetPaneRect().top, cyBar);
}

TEST_F(ToolBarTest, ADragShowsTheShapeTheBarTakesWhereItIsDropped)
{
    Bar().EnableDocking(CBRS_ALIGN_ANY);
    // Estimated before the move, from the buttons alone.
    const CSize sizeTop = Bar().CalcDragSize(CBRS_ALIGN_TOP);
    const CSize sizeLeft = Bar().CalcDragSize(CBRS_ALIGN_LEFT);
    const CSize sizeFloat = Bar().CalcDragSize(0);

    // Docked at the top: as deep as the bar, as long as its row.
    EXPECT_EQ(sizeTop.cy, RectInParent(Bar().m_hWnd).Height());
    EXPECT_EQ(sizeTop, Bar().CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(sizeTop, Bar().CalcDragSize(CBRS_ALIGN_BOTTOM));

    m_pFrame->DockControlBar(&Bar(), AFX_IDW_DOCKBAR_LEFT);
    GuiFixturePump();
    EXPECT_EQ(sizeLeft.cx, RectInParent(Bar().m_hWnd).Width());
    EXPECT_EQ(sizeLeft, Bar().CalcFixedLayout(FALSE, FALSE));
    EXPECT_EQ(sizeLeft, Bar().CalcDragSize(CBRS_ALIGN_RIGHT));
    // From the side, the shape at the top is the same as from the top.
    EXPECT_EQ(sizeTop, Bar().CalcDragSize(CBRS_ALIGN_TOP));

    m_pFrame->FloatControlBar(&Bar(), CPoint(200, 200));
    GuiFixturePump();
    ASSERT_NE(nullptr, Bar().GetFloatingFrame());
    CRect rcClient;
    Bar().GetFloatingFrame()->GetClientRect(&rcClient);
    EXPECT_EQ(sizeFloat, rcClient.Size());
    EXPECT_EQ(sizeFloat, Bar().CalcDragSize(0));
}

TEST_F(ToolBarTest, AHiddenBarStaysHiddenWhenItsButtonsAreLaidOutAgain)
{
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    ASSERT_FALSE(Bar().IsVisible());
    // Each lays the control's buttons out again: another edge, other buttons, other colours.
    struct Step
    {
        const char* name;
        std::function<void()> run;
    };
    const UINT ids[] = {ID_FILE_NEW, ID_SEPARATOR, ID_FILE_OPEN};
    const Step steps[] = {
        {"docked on the left", [&] { m_pFrame->DockControlBar(&Bar(), AFX_IDW_DOCKBAR_LEFT); }},
        {"docked on the top", [&] { m_pFrame->DockControlBar(&Bar(), AFX_IDW_DOCKBAR_TOP); }},
        {"new buttons", [&] { ASSERT_TRUE(Bar().SetButtons(ids, 3)); }},
        {"system colours", [&] { Bar().SendMessage(WM_SYSCOLORCHANGE); }},
    };
    for (const Step& step : steps)
    {
        step.run();
        GuiFixturePump();
        EXPECT_FALSE(Bar().IsVisible()) << step.name;
        EXPECT_FALSE(Bar().IsWindowVisible()) << step.name;
        EXPECT_EQ(m_pFrame->GetPaneRect().top, 0) << step.name;
        EXPECT_EQ(m_pFrame->GetPaneRect().left, 0) << step.name;
    }
    // Shown again it lays out as a visible bar does.
    m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Bar().IsVisible());
    EXPECT_EQ(m_pFrame->GetPaneRect().top, RectInParent(Bar().m_hWnd).Height());
}

TEST_F(ToolBarTest, CommandsThatReachTheFloatingWindowTakeTheFramesRoute)
{
    Bar().EnableDocking(CBRS_ALIGN_ANY);
    m_pFrame->FloatControlBar(&Bar(), CPoint(200, 200));
    GuiFixturePump();
    CMiniFrameWnd* pMini = Bar().GetFloatingFrame();
    ASSERT_NE(nullptr, pMini);
    m_pFrame->m_enable[ID_ZOOM_1] = FALSE;
    m_pFrame->m_wmCommands.clear();
    const auto fromBar = [&](UINT nID) {
        pMini->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(Bar().m_hWnd));
    };
    // The frame's handler runs, through its message map: no message is sent on to the frame.
    fromBar(ID_ZOOM_2);
    fromBar(ID_LIFETIME_UP);
    EXPECT_EQ(m_pFrame->m_commandsRun, (std::vector<UINT>{ID_ZOOM_2, ID_LIFETIME_UP}));
    EXPECT_TRUE(m_pFrame->m_wmCommands.empty());
    // Refused while its update handler disables it, as the frame refuses its bars' commands.
    fromBar(ID_ZOOM_1);
    EXPECT_EQ(m_pFrame->m_commandsRun.size(), 2u);
    m_pFrame->m_enable[ID_ZOOM_1] = TRUE;
    fromBar(ID_ZOOM_1);
    EXPECT_EQ(m_pFrame->m_commandsRun.back(), static_cast<UINT>(ID_ZOOM_1));
    // A control's other notifications are not commands.
    pMini->SendMessage(WM_COMMAND, MAKEWPARAM(ID_ZOOM_2, EN_CHANGE), reinterpret_cast<LPARAM>(Bar().m_hWnd));
    EXPECT_EQ(m_pFrame->m_commandsRun.size(), 3u);
}

TEST_F(ToolBarTest, ABarLeavesTheFramesBarsWhenItGoes)
{
    auto inFrame = [&](CControlBar* pBar) {
        const auto& bars = m_pFrame->GetControlBars();
        return std::find(bars.begin(), bars.end(), pBar) != bars.end();
    };
    {
        CToolBar extra;
        ASSERT_TRUE(extra.CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, CRect(0, 0, 0, 0), 1234));
        EXPECT_EQ(extra.m_pDockSite, m_pFrame);
        EXPECT_TRUE(inFrame(&extra));
        // Its window destroyed: out of the frame's bars.
        ::DestroyWindow(extra.m_hWnd);
        EXPECT_FALSE(inFrame(&extra));
    }
    CControlBar* pGone = nullptr;
    HWND hGone = nullptr;
    {
        CStatusBar extra;
        ASSERT_TRUE(extra.Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 1235));
        pGone = &extra;
        hGone = extra.m_hWnd;
        EXPECT_TRUE(inFrame(pGone));
    }
    // The object gone with its window still there: both gone.
    EXPECT_FALSE(inFrame(pGone));
    EXPECT_FALSE(::IsWindow(hGone));
    m_pFrame->RecalcLayout();
    EXPECT_EQ(RectInParent(m_pFrame->m_statusBar.m_hWnd).bottom, [&] {
        CRect rc;
        m_pFrame->GetClientRect(&rc);
        return rc.bottom;
    }());
}

TEST_F(ToolBarTest, AFloatingBarThatGoesTakesItsFloatingWindowWithIt)
{
    // Its window destroyed (the object stays), or the object deleted with its window still there.
    for (const bool bObjectGoes : {false, true})
    {
        SCOPED_TRACE(bObjectGoes ? "the object goes" : "its window goes");
        auto pBar = std::make_unique<CToolBar>();
        ASSERT_TRUE(pBar->CreateEx(m_pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), 1234));
        const UINT ids[] = {ID_ZOOM_1, 0, ID_ZOOM_2};
        ASSERT_TRUE(pBar->SetButtons(ids, 3));
        pBar->EnableDocking(CBRS_ALIGN_ANY);
        m_pFrame->FloatControlBar(pBar.get(), CPoint(200, 200));
        GuiFixturePump();
        ASSERT_TRUE(pBar->IsFloating());
        ASSERT_NE(nullptr, pBar->GetFloatingFrame());
        const HWND hMini = pBar->GetFloatingFrame()->m_hWnd;
        const HWND hBar = pBar->m_hWnd;
        const CControlBar* pGone = pBar.get();
        if (bObjectGoes)
            pBar.reset();
        else
            ::DestroyWindow(hBar);
        GuiFixturePump();
        EXPECT_FALSE(::IsWindow(hBar));
        EXPECT_FALSE(::IsWindow(hMini)) << "an empty floating window stays";
        const auto& bars = m_pFrame->GetControlBars();
        EXPECT_EQ(bars.end(), std::find(bars.begin(), bars.end(), pGone));
        EXPECT_EQ(nullptr, m_pFrame->GetControlBar(1234));
        if (pBar != nullptr)
        {
            EXPECT_EQ(nullptr, pBar->GetFloatingFrame());
            EXPECT_EQ(nullptr, pBar->m_pDockSite);
        }
        // The frame's own bars carry on.
        m_pFrame->IdleUpdate();
        m_pFrame->RecalcLayout();
        EXPECT_TRUE(m_pFrame->m_toolBar.IsVisible());
    }
}

}  // namespace

namespace {

// The program's own main frame: its tool bar is made as the frame above makes
// it, and its buttons reach the program's commands.
class MainFrameToolBar : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ::SetForegroundWindow(Frame()->m_hWnd);
        ASSERT_TRUE(PumpRoundsUntil([&] { PumpPending(); }, [&] { return ::GetForegroundWindow() == Frame()->m_hWnd; }));
    }

    // Clicks the button of nID as a hand would; returns once the frame has taken the release.
    void ClickButton(UINT nID)
    {
        CToolBar& bar = Frame()->m_toolBar;
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nID), &rc);
        CPoint pt = rc.CenterPoint();
        bar.ClientToScreen(&pt);
        MouseWatch watch;
        ::SetCursorPos(pt.x, pt.y);
        ASSERT_TRUE(PumpRoundsUntil([&] { PumpPending(); }, [&] { return watch.SawMoveAt(pt); }));
        const DWORD at = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        INPUT input[2] = {MouseInput(MOUSEEVENTF_LEFTDOWN | at, pt), MouseInput(MOUSEEVENTF_LEFTUP | at, pt)};
        ASSERT_EQ(::SendInput(2, input, sizeof(INPUT)), 2u);
        ASSERT_TRUE(PumpRoundsUntil([&] { PumpPending(); }, [&] { return watch.Count(WM_LBUTTONUP) > 0; }));
        PumpPending();
    }
};

TEST_F(MainFrameToolBar, HasTheProgramsButtonsAndStyles)
{
    CToolBar& bar = Frame()->m_toolBar;
    EXPECT_EQ(bar.GetBarStyle(),
              CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    EXPECT_EQ(bar.GetStyle() & (TBSTYLE_FLAT | TBSTYLE_TOOLTIPS), static_cast<DWORD>(TBSTYLE_FLAT | TBSTYLE_TOOLTIPS));
    ASSERT_EQ(bar.GetCount(), kProgramToolBarCount);
    for (int i = 0; i < kProgramToolBarCount; ++i)
        EXPECT_EQ(bar.GetItemID(i), kProgramToolBar[i]) << i;
    EXPECT_EQ(Frame()->GetControlBar(AFX_IDW_TOOLBAR), &bar);
}

TEST_F(MainFrameToolBar, ButtonsRunTheProgramsCommandsWhileTheyAreEnabled)
{
    ::KillTimer(View()->m_hWnd, View()->m_nTimer);
    Doc()->m_nZoom = 1;
    Doc()->m_nLifetime = 32;
    Doc()->m_bInfinite = false;
    PumpPending();

    ClickButton(ID_ZOOM_4);
    EXPECT_EQ(4, Doc()->m_nZoom);
    ClickButton(ID_LIFETIME_UP);
    EXPECT_EQ(33, Doc()->m_nLifetime);
    ClickButton(ID_ZOOM_2);
    EXPECT_EQ(2, Doc()->m_nZoom);
    ClickButton(ID_LIFETIME_DOWN);
    EXPECT_EQ(32, Doc()->m_nLifetime);
    ClickButton(ID_LIFETIME_INFINITE);
    EXPECT_TRUE(Doc()->m_bInfinite);
    // Without ageing the lifetime cannot change: its buttons are disabled and do nothing.
    PumpPending();
    EXPECT_FALSE(Frame()->m_toolBar.GetButtonState(Frame()->m_toolBar.CommandToIndex(ID_LIFETIME_UP)) &
                 TBSTATE_ENABLED);
    ClickButton(ID_LIFETIME_UP);
    EXPECT_EQ(32, Doc()->m_nLifetime);
}

}  // namespace
