// The status bar over the system's status control, in a frame made like the
// main frame, with the program's indicators and strings.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/gui/support/GuiFixtureBars.h"
#include "tests/gui/support/StatusFont.h"

#include <uxtheme.h>

namespace {

// Turns an MFC string into a type that compares by value with a wide literal. The copy ends at the
// first null character.
std::wstring Text(const CString& s)
{
    return std::wstring(s.GetString());
}

// GetWindowRect answers in screen coordinates. The mapping treats the rectangle as two points,
// hence the count of 2, and leaves it in the client coordinates of the window's parent.
CRect RectInParent(HWND hWnd)
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(nullptr, ::GetParent(hWnd), reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

// The pixels of rc, in a window's client coordinates, as the window shows them now.
std::vector<COLORREF> ClientPixels(HWND hWnd, const CRect& rc)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = rc.Width();
    // A negative height makes the bitmap top-down, so the pixel at (x, y) sits at index y * width
    // + x and row 0 is the top row.
    bmi.bmiHeader.biHeight = -rc.Height();
    bmi.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows need no padding, so the whole image can be read as one run of
    // width * height values. They are in the bitmap's own byte order, not that of COLORREF, which
    // does not matter for a test of equality.
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    HDC hdc = ::GetDC(hWnd);
    void* bits = nullptr;
    HBITMAP hbm = ::CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC hdcMem = ::CreateCompatibleDC(hdc);
    // The old bitmap is kept so that it can be selected back. A bitmap must not be deleted while a
    // device context still holds it.
    HGDIOBJ old = ::SelectObject(hdcMem, hbm);
    ::BitBlt(hdcMem, 0, 0, rc.Width(), rc.Height(), hdc, rc.left, rc.top, SRCCOPY);
    ::GdiFlush();
    // The flush has to come before this read: GDI may batch the blit, while bits points straight
    // at the bitmap's memory.
    const auto* p = static_cast<const COLORREF*>(bits);
    // The pixels are copied out here because their memory belongs to the bitmap and goes away with
    // DeleteObject.
    std::vector<COLORREF> pixels(p, p + static_cast<size_t>(rc.Width()) * static_cast<size_t>(rc.Height()));
    ::SelectObject(hdcMem, old);
    ::DeleteDC(hdcMem);
    ::DeleteObject(hbm);
    ::ReleaseDC(hWnd, hdc);
    return pixels;
}

// Counts the positions where two captures differ. Captures of different sizes give -1, so a check
// for 0 fails and the loop cannot run past the shorter one.
int DifferentPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}

// The system's status control with the bar's size, style, font, panes and
// look, above it in the same frame: what the bar has to look like.
class ReferenceBar
{
public:
    // Takes a snapshot of the bar as it is now: size, grip, font and pane edges. Later changes to
    // the bar do not follow, and no texts are copied, so a test has to pass them through SetText.
    explicit ReferenceBar(CStatusBar& bar)
    {
        CRect rc;
        bar.GetClientRect(&rc);
        const CRect rcBar = RectInParent(bar.m_hWnd);
        // Left to itself, a status control moves to the bottom of its parent and picks its own
        // height. These styles keep it at the place and size given. The grip is copied from the
        // bar because it shows in the pixels compared.
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER |
                              (bar.GetStyle() & SBARS_SIZEGRIP);
        // The reference starts three bar heights above the bar, so two bar heights stay free
        // between them. With a bar 20 high at y = 300, it covers 240 to 260.
        m_hWnd = ::CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, dwStyle, 0, rcBar.top - 3 * rc.Height(), rc.Width(),
                                   rc.Height(), ::GetParent(bar.m_hWnd), nullptr, nullptr, nullptr);
        ::SetWindowTheme(m_hWnd, L" ", L" ");
        ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(bar.GetFont()), FALSE);
        // Holds the right edge of each pane. SB_GETPARTS fills at most the 16 entries asked for
        // and returns the number of panes, which SB_SETPARTS needs along with the edges.
        int edges[16] = {};
        const int n = static_cast<int>(bar.SendMessage(SB_GETPARTS, 16, reinterpret_cast<LPARAM>(edges)));
        ::SendMessageW(m_hWnd, SB_SETPARTS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(edges));
    }
    // The window is a child of the frame, so the reference has to go before the frame is closed.
    // As a local of the test body it is destroyed before TearDown runs.
    ~ReferenceBar() { ::DestroyWindow(m_hWnd); }
    // A copy would destroy the same window a second time.
    ReferenceBar(const ReferenceBar&) = delete;
    ReferenceBar& operator=(const ReferenceBar&) = delete;

    // SB_SETTEXTW takes the pane index in the low byte of wParam and the drawing type in the bits
    // above it, so the two are combined with OR.
    void SetText(int nIndex, UINT nType, const wchar_t* text)
    {
        ::SendMessageW(m_hWnd, SB_SETTEXTW, static_cast<WPARAM>(nIndex) | nType, reinterpret_cast<LPARAM>(text));
    }
    HWND m_hWnd = nullptr;
};

// Gives each test a newly opened frame and puts the thread's keyboard state back afterwards, since
// the lock indicator test changes it.
class StatusBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 150, ::GetSystemMetrics(SM_CYSCREEN) - 150);
        m_pFrame = GuiFixtureBarsFrame::Open();
        // A fatal failure here keeps the test body from running, so the tests can use m_pFrame and
        // Bar() without a check of their own.
        ASSERT_NE(m_pFrame, nullptr);
        ::GetKeyboardState(m_keys);
    }

    void TearDown() override
    {
        ::SetKeyboardState(m_keys);
        // TearDown runs even when SetUp has failed, so the frame may be null here.
        if (m_pFrame != nullptr)
            m_pFrame->Close();
    }

    CStatusBar& Bar() { return m_pFrame->m_statusBar; }

    // Gives the width the bar stores for a pane, which leaves out the padding that PaneRect
    // includes. For the stretching pane 0 it is the least width, not the present one.
    int PaneWidth(int nIndex)
    {
        UINT nID = 0;
        UINT nStyle = 0;
        int cx = 0;
        Bar().GetPaneInfo(nIndex, nID, nStyle, cx);
        return cx;
    }

    // Gives the pane's whole rectangle as laid out at the moment, in the bar's client coordinates.
    CRect PaneRect(int nIndex)
    {
        CRect rc;
        Bar().GetItemRect(nIndex, &rc);
        return rc;
    }

    // The text the control shows in a pane.
    CString ShownText(int nIndex)
    {
        // SB_GETTEXTW takes no buffer size, so the length is asked for first. It is in the low
        // word of the answer, with the drawing type in the high word. A text of 256 characters or
        // more would leave no room for the null and comes back as an empty string.
        wchar_t buf[256] = {};
        if (LOWORD(Bar().SendMessage(SB_GETTEXTLENGTHW, nIndex)) < 256)
            Bar().SendMessage(SB_GETTEXTW, nIndex, reinterpret_cast<LPARAM>(buf));
        return CString(buf);
    }

    GuiFixtureBarsFrame* m_pFrame = nullptr;
    // The keyboard state from before the test, written back by TearDown.
    BYTE m_keys[256] = {};
};

TEST_F(StatusBarTest, MakesOnePanePerIndicatorWithItsStringAndTextWidth)
{
    // Fatal, because the loops below index panes 0 to 5.
    ASSERT_EQ(Bar().GetCount(), 6);
    struct Case
    {
        UINT nID;
        const wchar_t* text;
    };
    const Case cases[] = {
        {ID_INDICATOR_YEARS, L"Прошло лет"},
        {ID_INDICATOR_LIFETIME, L"Максимальное время возбуждения клетки"},
        {ID_INDICATOR_CAPS, L"CAP"},
        {ID_INDICATOR_NUM, L"NUM"},
        {ID_INDICATOR_SCRL, L"SCRL"},
    };
    // The bar shows its texts in the system's status font.
    ASSERT_TRUE(IsSystemStatusFont(Bar().GetFont()));
    // Negative until the first pane has been measured. That pane's extra width then becomes the
    // value the other four have to match.
    int nPadding = -1;
    for (int i = 1; i < 6; ++i)
    {
        // Pane 0 is the message line and has no entry in the table, so pane i matches case i - 1.
        const Case& c = cases[i - 1];
        SCOPED_TRACE(i);
        EXPECT_EQ(Bar().GetItemID(i), c.nID);
        EXPECT_EQ(Bar().CommandToIndex(c.nID), i);
        EXPECT_EQ(Text(Bar().GetPaneText(i)), c.text);
        EXPECT_EQ(Text(ShownText(i)), c.text);
        EXPECT_EQ(PaneWidth(i), StatusTextWidth(c.text));
        EXPECT_GT(PaneWidth(i), 0);
        // Each pane adds the same few pixels around its text, room for its edges and margins.
        const int nExtra = PaneRect(i).Width() - PaneWidth(i);
        if (nPadding < 0)
            nPadding = nExtra;
        EXPECT_EQ(nExtra, nPadding);
        EXPECT_GE(nExtra, 6);
        EXPECT_LE(nExtra, 16);
    }
    // Panes in order, left to right.
    for (int i = 1; i < 6; ++i)
        EXPECT_GT(PaneRect(i).left, PaneRect(i - 1).left);
}

TEST_F(StatusBarTest, IndicatorsGivenBeforeTheWindowShowOnceItIsMade)
{
    // A second bar, apart from the frame's own. SetIndicators runs while it has no window, so the
    // bar has to keep the list and apply it when Create makes the control.
    CStatusBar bar;
    const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_YEARS};
    ASSERT_TRUE(bar.SetIndicators(ids, 2));
    ASSERT_TRUE(bar.Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 1236));
    wchar_t buf[64] = {};
    // Asked of this bar directly, because the fixture's helpers read the frame's bar.
    bar.SendMessage(SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(buf));
    EXPECT_EQ(std::wstring(buf), L"Прошло лет");
    EXPECT_EQ(bar.SendMessage(SB_GETPARTS), 2);
    UINT nID = 0;
    UINT nStyle = 0;
    int cx = 0;
    bar.GetPaneInfo(1, nID, nStyle, cx);
    // Measured in the system's status font, as the bar draws it once made.
    EXPECT_TRUE(IsSystemStatusFont(bar.GetFont()));
    EXPECT_EQ(cx, StatusTextWidth(L"Прошло лет"));
}

TEST_F(StatusBarTest, MessageLinePaneStretchesOverWhatTheOthersLeave)
{
    // ID_SEPARATOR is 0, so starting from 1 makes the check below fail if GetPaneInfo leaves the
    // value alone.
    UINT nID = 1;
    UINT nStyle = 0;
    int cx = 0;
    Bar().GetPaneInfo(0, nID, nStyle, cx);
    EXPECT_EQ(nID, static_cast<UINT>(ID_SEPARATOR));
    EXPECT_EQ(nStyle, SBPS_NOBORDERS | SBPS_STRETCH);
    // The first width of the message line is a quarter of the screen's width: 480 on a screen 1920
    // wide.
    EXPECT_EQ(cx, ::GetSystemMetrics(SM_CXSCREEN) / 4);

    // Measures panes 1 to 5 anew at each call, so the same lambda serves before and after each
    // resize.
    auto others = [&] {
        std::vector<int> widths;
        for (int i = 1; i < 6; ++i)
            widths.push_back(PaneRect(i).Width());
        return widths;
    };
    const std::vector<int> before = others();
    const int cxPane0 = PaneRect(0).Width();
    const CRect rcFrame = [&] {
        CRect rc;
        m_pFrame->GetWindowRect(&rc);
        return rc;
    }();
    ::SetWindowPos(m_pFrame->m_hWnd, nullptr, 0, 0, rcFrame.Width() + 150, rcFrame.Height(),
                   SWP_NOMOVE | SWP_NOZORDER);
    GuiFixturePump();
    // The whole 150 pixels go to the message line. The other panes keep their widths and just move
    // right.
    EXPECT_EQ(PaneRect(0).Width(), cxPane0 + 150);
    EXPECT_EQ(others(), before);
    // The last pane ends where the size grip begins.
    CRect rcClient;
    Bar().GetClientRect(&rcClient);
    // The grip takes the width of a vertical scroll bar. With a client width of 900 and a scroll
    // bar of 17, the last pane ends at 883.
    EXPECT_EQ(PaneRect(5).right, rcClient.right - ::GetSystemMetrics(SM_CXVSCROLL));

    // Narrower than the panes need: the message line keeps its first width.
    ::SetWindowPos(m_pFrame->m_hWnd, nullptr, 0, 0, 300, rcFrame.Height(), SWP_NOMOVE | SWP_NOZORDER);
    GuiFixturePump();
    // The comparison is not exact because the rectangle also holds the pane's padding. On a screen
    // 1920 wide this pane alone needs 480 pixels, more than the 300 of the frame, so the panes run
    // past the right edge.
    EXPECT_GE(PaneRect(0).Width(), ::GetSystemMetrics(SM_CXSCREEN) / 4);
    EXPECT_EQ(others(), before);
}

TEST_F(StatusBarTest, AnIndicatorWithoutAStringFailsTheList)
{
    struct Case
    {
        std::vector<UINT> ids;
        BOOL bResult;
    };
    const Case cases[] = {
        {{ID_SEPARATOR, ID_INDICATOR_YEARS, ID_INDICATOR_LIFETIME}, TRUE},
        {{ID_SEPARATOR, ID_INDICATOR_YEARS, 4242}, FALSE},
        {{4242}, FALSE},
        {{ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}, TRUE},
        {{ID_SEPARATOR, ID_EXCITE_ROW}, FALSE},  // the program's own commands have no strings
        {{ID_SEPARATOR}, TRUE},
    };
    // The lists go to the same bar one after another, so each case also checks that a new list
    // replaces the panes of the one before, whether it is longer or shorter.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ids.size());
        EXPECT_EQ(Bar().SetIndicators(c.ids.data(), static_cast<int>(c.ids.size())), c.bResult);
        // A list that fails still sets the panes: with 4242 in third place the result is FALSE,
        // yet the bar and the control both have three panes.
        EXPECT_EQ(Bar().GetCount(), static_cast<int>(c.ids.size()));
        EXPECT_EQ(Bar().SendMessage(SB_GETPARTS), static_cast<LRESULT>(c.ids.size()));
    }
}

TEST_F(StatusBarTest, LockIndicatorsShowWhileTheirLockIsOn)
{
    struct Case
    {
        UINT nID;
        int vk;
        const wchar_t* text;
    };
    const Case cases[] = {
        {ID_INDICATOR_CAPS, VK_CAPITAL, L"CAP"},
        {ID_INDICATOR_NUM, VK_NUMLOCK, L"NUM"},
        {ID_INDICATOR_SCRL, VK_SCROLL, L"SCRL"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const int nIndex = Bar().CommandToIndex(c.nID);
        // Taken while the pane still has its first layout, to compare with the width once its text
        // is gone.
        const int cxBefore = PaneWidth(nIndex);
        BYTE keys[256];
        ::GetKeyboardState(keys);
        // Bit 0 of a key's state is its toggle, on while the lock is on. The high bit, which says
        // whether the key is down, is left as it was.
        keys[c.vk] |= 1;
        ::SetKeyboardState(keys);
        // The indicators follow the keyboard state through the idle update, so it has to run after
        // each change before the pane is read.
        m_pFrame->IdleUpdate();
        EXPECT_EQ(Text(Bar().GetPaneText(nIndex)), c.text);
        EXPECT_EQ(Text(ShownText(nIndex)), c.text);

        // Clears the toggle bit alone, which turns the lock off.
        keys[c.vk] &= ~1;
        ::SetKeyboardState(keys);
        m_pFrame->IdleUpdate();
        EXPECT_EQ(Text(Bar().GetPaneText(nIndex)), L"");
        EXPECT_EQ(Text(ShownText(nIndex)), L"");
        // The pane keeps the width of its text.
        EXPECT_EQ(PaneWidth(nIndex), cxBefore);
    }
}

TEST_F(StatusBarTest, RepaintsAndLaysOutOnlyWhatChanged)
{
    // Brings the panes up to date first, so that the idle updates counted below have no change
    // left to pass on.
    m_pFrame->IdleUpdate();
    UINT nID = 0;
    UINT nStyle = 0;
    int cx = 0;
    Bar().GetPaneInfo(2, nID, nStyle, cx);
    {
        // The same text, the same width and style: the control is not touched.
        GuiFixtureMessageSpy spy(Bar().m_hWnd);
        // Setting the text a pane already has counts as success, even though nothing is sent to
        // the control.
        EXPECT_TRUE(Bar().SetPaneText(1, Bar().GetPaneText(1)));
        Bar().SetPaneInfo(2, nID, nStyle, cx);
        m_pFrame->IdleUpdate();
        m_pFrame->IdleUpdate();
        EXPECT_EQ(spy.Count(SB_SETTEXTW), 0);
        EXPECT_EQ(spy.Count(SB_SETPARTS), 0);
    }
    {
        // A new text goes to its pane, without a new layout.
        GuiFixtureMessageSpy spy(Bar().m_hWnd);
        EXPECT_TRUE(Bar().SetPaneText(1, L"Прошло лет - 1"));
        EXPECT_EQ(spy.Count(SB_SETTEXTW), 1);
        EXPECT_EQ(spy.Count(SB_SETPARTS), 0);
        EXPECT_EQ(Text(ShownText(1)), L"Прошло лет - 1");
    }
    {
        // A new width: the message line gives up the room, down to its first width.
        GuiFixtureMessageSpy spy(Bar().m_hWnd);
        const CRect rcPane0 = PaneRect(0);
        const CRect rcPane2 = PaneRect(2);
        const CRect rcPane3 = PaneRect(3);
        Bar().SetPaneInfo(2, nID, nStyle, cx + 40);
        // One message carries the edges of all panes, so a single change of width costs a single
        // layout however many panes move.
        EXPECT_EQ(spy.Count(SB_SETPARTS), 1);
        EXPECT_EQ(PaneRect(2).Width(), rcPane2.Width() + 40);
        // The floor is the first width plus the padding, because PaneRect measures the pane with
        // its padding. If the floor were 490, a pane of 600 would shrink to 560, while one of 510
        // would stop at 490.
        const int cxPane0Min = ::GetSystemMetrics(SM_CXSCREEN) / 4 + CStatusBar::kPanePadding;
        EXPECT_EQ(PaneRect(0).Width(), std::max<int>(rcPane0.Width() - 40, cxPane0Min));
        // Pane 3 moves along with the edge of pane 2, so the gap between them does not change.
        EXPECT_EQ(PaneRect(3).left - PaneRect(2).right, rcPane3.left - rcPane2.right);
    }

    // Without an update the text waits for the bar's next paint.
    EXPECT_TRUE(Bar().SetPaneText(1, L"later", FALSE));
    EXPECT_EQ(Text(Bar().GetPaneText(1)), L"later");
    EXPECT_NE(Text(ShownText(1)), L"later");
    // Called without arguments, RedrawWindow invalidates the whole bar and paints it before it
    // returns, so the waiting text has reached the control by the next line.
    Bar().RedrawWindow();
    EXPECT_EQ(Text(ShownText(1)), L"later");

    // The valid indexes are 0 to 5, so 6 is the first one past the end.
    EXPECT_FALSE(Bar().SetPaneText(6, L"no such pane"));
    EXPECT_FALSE(Bar().SetPaneText(-1, L"no such pane"));
}

// A new text is drawn over its pane at once, with no paint of the bar, and the
// bar looks as the system's control looks with the same texts, both after
// such a change and after a paint of the whole bar.
TEST_F(StatusBarTest, DrawsANewTextAtOnceAsTheSystemControlShowsIt)
{
    struct Case
    {
        int nIndex;
        UINT nType;  // as the control is told: the message line has no borders
        const wchar_t* text;
    };
    const Case cases[] = {
        {1, 0, L"Прошло лет - 98765"},
        {1, 0, L"Прошло лет - 7"},  // shorter: the longer text's end is gone
        {0, SBT_NOBORDERS, L"Ready for the next world"},
        {2, 0, L"Время жизни клетки - бесконечно"},
        {3, 0, L"CAP"},
        {0, SBT_NOBORDERS, L""},
        {5, 0, L"SCRL"},
    };
    // Lets paints still pending from the opening of the frame finish, so that they are not taken
    // for an effect of SetPaneText below.
    GuiFixturePump();
    CRect rc;
    Bar().GetClientRect(&rc);
    ReferenceBar reference(Bar());
    ASSERT_NE(reference.m_hWnd, nullptr);
    // Starts the reference with the texts the bar shows now. Each case then changes the same pane
    // in both, so the cases build on one another and their order matters.
    for (int i = 0; i < Bar().GetCount(); ++i)
        reference.SetText(i, i == 0 ? SBT_NOBORDERS : 0u, ShownText(i).GetString());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        int nPaints = 0;
        {
            GuiFixtureMessageSpy spy(Bar().m_hWnd);
            EXPECT_TRUE(Bar().SetPaneText(c.nIndex, c.text));
            // The count is read out here because the spy ends with this block.
            nPaints = spy.Count(WM_PAINT);
        }
        EXPECT_EQ(nPaints, 0);
        // An update region left behind would mean that the text was still waiting for a paint.
        EXPECT_FALSE(::GetUpdateRect(Bar().m_hWnd, nullptr, FALSE));
        // Captured before messages are pumped, so these pixels come from SetPaneText itself and
        // not from a later paint.
        const std::vector<COLORREF> drawn = ClientPixels(Bar().m_hWnd, rc);

        reference.SetText(c.nIndex, c.nType, c.text);
        // The reference shows its new text through an ordinary paint, so it needs the pump before
        // its pixels are read.
        GuiFixturePump();
        // The bar's client rectangle fits here too, because the reference was created with that
        // width and height. Both captures therefore have the same number of pixels.
        const std::vector<COLORREF> expected = ClientPixels(reference.m_hWnd, rc);
        EXPECT_EQ(DifferentPixels(drawn, expected), 0);

        // Erases and paints the whole bar before returning, so the second comparison needs no
        // pump.
        Bar().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_EQ(DifferentPixels(ClientPixels(Bar().m_hWnd, rc), expected), 0);
    }
}

TEST_F(StatusBarTest, ADisabledPaneShowsNoText)
{
    m_pFrame->m_bLifetimeEnabled = FALSE;
    m_pFrame->IdleUpdate();
    UINT nID = 0;
    UINT nStyle = 0;
    int cx = 0;
    Bar().GetPaneInfo(2, nID, nStyle, cx);
    EXPECT_TRUE(nStyle & SBPS_DISABLED);
    // The bar keeps the text of a disabled pane and gives the control an empty one, so the two are
    // checked apart. The kept text is what comes back when the pane is enabled again.
    EXPECT_EQ(Text(Bar().GetPaneText(2)), L"Максимальное время возбуждения клетки");
    EXPECT_EQ(Text(ShownText(2)), L"");
    // The width still follows the kept text, so the panes beside it do not shift when this one is
    // disabled.
    EXPECT_EQ(cx, StatusTextWidth(L"Максимальное время возбуждения клетки"));

    m_pFrame->m_bLifetimeEnabled = TRUE;
    m_pFrame->IdleUpdate();
    Bar().GetPaneInfo(2, nID, nStyle, cx);
    EXPECT_FALSE(nStyle & SBPS_DISABLED);
    EXPECT_EQ(Text(ShownText(2)), L"Максимальное время возбуждения клетки");
}

TEST_F(StatusBarTest, SitsAtTheBottomWithASizeGripWhileTheFrameCanBeResized)
{
    CRect rcClient;
    m_pFrame->GetClientRect(&rcClient);
    const CRect rcBar = RectInParent(Bar().m_hWnd);
    // The bar spans the full client width and its bottom edge is the client area's, whatever its
    // own height is.
    EXPECT_EQ(rcBar, CRect(0, rcClient.bottom - rcBar.Height(), rcClient.right, rcClient.bottom));
    // Its text fits: the font's height and the pane edges.
    TEXTMETRICW tm = {};
    HDC hdc = ::GetDC(nullptr);
    // Text metrics belong to the font selected in a device context, so the bar's font is put into
    // the screen's context for the measurement and taken out before the context is released.
    HGDIOBJ old = ::SelectObject(hdc, Bar().GetFont());
    ::GetTextMetricsW(hdc, &tm);
    ::SelectObject(hdc, old);
    ::ReleaseDC(nullptr, hdc);
    EXPECT_GE(PaneRect(1).Height(), tm.tmHeight + 2);
    EXPECT_TRUE(Bar().GetStyle() & SBARS_SIZEGRIP);

    m_pFrame->ShowWindow(SW_MAXIMIZE);
    GuiFixturePump();
    // A maximized frame cannot be dragged larger, so the grip goes and the last pane takes over
    // its room up to the right edge. Restoring the frame brings the grip back.
    EXPECT_FALSE(Bar().GetStyle() & SBARS_SIZEGRIP);
    CRect rcBarClient;
    Bar().GetClientRect(&rcBarClient);
    EXPECT_EQ(PaneRect(5).right, rcBarClient.right);
    m_pFrame->ShowWindow(SW_RESTORE);
    GuiFixturePump();
    EXPECT_TRUE(Bar().GetStyle() & SBARS_SIZEGRIP);
}

// Opens its own frame, because the fixture's has a sizing border. The style here has no
// WS_THICKFRAME, so the bar must be made without a grip.
TEST(StatusBarFrameTest, NoSizeGripOnAFrameOfFixedSize)
{
    GuiFixtureBarsFrame* pFrame = GuiFixtureBarsFrame::Open(900, 400, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_FALSE(pFrame->m_statusBar.GetStyle() & SBARS_SIZEGRIP);
    // The last pane reaches the right edge: no room kept for a grip.
    CRect rcBarClient;
    pFrame->m_statusBar.GetClientRect(&rcBarClient);
    CRect rcLast;
    pFrame->m_statusBar.GetItemRect(5, &rcLast);
    EXPECT_EQ(rcLast.right, rcBarClient.right);
    // With no TearDown to do it, the test closes its frame itself. The checks after the null test
    // are not fatal, so this line is reached even when they fail.
    pFrame->Close();
}

}  // namespace
