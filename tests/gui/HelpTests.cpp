// The program's help: the help window, F1, help mode and the topics that ship
// with the program.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/HelpWindow.h"
#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/MouseInput.h"

#include <commctrl.h>

namespace {

std::string Utf8(const CString& s)
{
    return s.ToUtf8();
}

std::string WindowText(HWND hWnd)
{
    const int n = ::GetWindowTextLengthW(hWnd);
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    ::GetWindowTextW(hWnd, buf.data(), n + 1);
    buf.resize(static_cast<size_t>(n));
    return Utf8(CString(buf.c_str()));
}

// Every command of a menu and its submenus.
void CollectMenuCommands(HMENU hMenu, std::set<UINT>& ids)
{
    for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
    {
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
            CollectMenuCommands(hSub, ids);
        else if (const UINT id = ::GetMenuItemID(hMenu, i); id != 0 && id != static_cast<UINT>(-1))
            ids.insert(id);
    }
}

void CALLBACK EndMenuTimer(HWND, UINT, UINT_PTR, DWORD)
{
    ::EndMenu();
}

class Help : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ::SetForegroundWindow(Frame()->m_hWnd);
        View()->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == Frame()->m_hWnd; }));
    }

    CHelpWindow* Viewer() const { return CHelpWindow::GetExisting(); }

    // The title of the topic the help window shows, empty when it shows none.
    std::string ShownTitle() const
    {
        CHelpWindow* pWnd = Viewer();
        if (pWnd == nullptr || !pWnd->IsWindowVisible() || pWnd->GetCurrentTopic() < 0)
            return {};
        return Utf8(pWnd->GetBook().GetTopics()[static_cast<size_t>(pWnd->GetCurrentTopic())].m_strTitle);
    }

    std::string MessageLine() const
    {
        wchar_t buf[256] = {};
        const LRESULT r = Frame()->m_statusBar.SendMessage(SB_GETTEXTLENGTHW, 0);
        if (LOWORD(r) < 256)
            Frame()->m_statusBar.SendMessage(SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(buf));
        return Utf8(CString(buf));
    }

    // A press and release of the left button at a screen point, then messages until
    // until() holds and both have left the queue; whether that came about.
    bool Click(POINT ptScreen, const std::function<bool()>& until)
    {
        // The press and release carry their place, so they land there whatever the pointer did meanwhile.
        INPUT input[2] = {MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN, ptScreen),
                          MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP, ptScreen)};
        if (::SendInput(2, input, sizeof(INPUT)) != 2u)
            return false;
        return PumpUntil([&] { return HIWORD(::GetQueueStatus(QS_MOUSEBUTTON)) == 0 && until(); });
    }

    // Keys pressed and let go through the system's input queue.
    static void Type(const std::vector<INPUT>& keys)
    {
        ASSERT_EQ(::SendInput(static_cast<UINT>(keys.size()), const_cast<INPUT*>(keys.data()), sizeof(INPUT)),
                  keys.size());
    }

    static INPUT Key(WORD vk, bool bUp)
    {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
        return in;
    }

    // Closes the help window and waits for the main window to have the keyboard again.
    void CloseViewer()
    {
        if (Viewer() != nullptr)
            Viewer()->SendMessage(WM_CLOSE);
        EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == Frame()->m_hWnd; }));
    }

    POINT ButtonCentre(UINT nID) const
    {
        CToolBar& bar = Frame()->m_toolBar;
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nID), &rc);
        POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ::ClientToScreen(bar.m_hWnd, &pt);
        return pt;
    }

    static POINT CentreOf(HWND hWnd)
    {
        RECT rc;
        ::GetWindowRect(hWnd, &rc);
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
};

TEST_F(Help, TopicsCommandsOpenOneViewerAtTheContents)
{
    for (UINT nID : {ID_HELP_FINDER, ID_DEFAULT_HELP})
    {
        SCOPED_TRACE(nID);
        Command(nID);
        PumpPending();
        CHelpWindow* pWnd = Viewer();
        ASSERT_NE(pWnd, nullptr);
        EXPECT_TRUE(pWnd->IsWindowVisible());
        EXPECT_EQ(WindowText(pWnd->m_hWnd), "Kestovar Help");
        EXPECT_EQ(::GetWindow(pWnd->m_hWnd, GW_OWNER), Frame()->m_hWnd);
        EXPECT_EQ(::GetFocus(), pWnd->GetContentsList());

        // The list holds every topic in order; the first is selected and shown.
        const auto& topics = pWnd->GetBook().GetTopics();
        ASSERT_GE(topics.size(), 20u);
        ASSERT_EQ(::SendMessageW(pWnd->GetContentsList(), LB_GETCOUNT, 0, 0), static_cast<LRESULT>(topics.size()));
        for (size_t i = 0; i < topics.size(); ++i)
        {
            wchar_t item[256] = {};
            ::SendMessageW(pWnd->GetContentsList(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(item));
            EXPECT_EQ(Utf8(CString(item)), Utf8(topics[i].m_strTitle));
        }
        EXPECT_EQ(::SendMessageW(pWnd->GetContentsList(), LB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(ShownTitle(), "Welcome to Kestovar");
        EXPECT_EQ(WindowText(pWnd->GetTextBox()),
                  Utf8(topics[0].m_strTitle + _T("\r\n\r\n") + topics[0].m_strText));

        // Picking another topic in the list shows its text.
        ::SendMessageW(pWnd->GetContentsList(), LB_SETCURSEL, 3, 0);
        ::SendMessageW(pWnd->m_hWnd, WM_COMMAND, MAKEWPARAM(1, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(pWnd->GetContentsList()));
        EXPECT_EQ(pWnd->GetCurrentTopic(), 3);
        EXPECT_NE(WindowText(pWnd->GetTextBox()).find(Utf8(topics[3].m_strText).substr(0, 40)), std::string::npos);

        // Tab moves between the list and the text; Escape closes the window.
        ::SetFocus(pWnd->GetContentsList());
        PressKey(VK_TAB);
        EXPECT_EQ(::GetFocus(), pWnd->GetTextBox());
        PressKey(VK_TAB);
        EXPECT_EQ(::GetFocus(), pWnd->GetContentsList());
        PressKey(VK_ESCAPE);
        EXPECT_FALSE(pWnd->IsWindowVisible());

        // Closing only hides the window; the next request brings the same one back.
        const HWND hFirst = pWnd->m_hWnd;
        Command(nID);
        PumpPending();
        pWnd->SendMessage(WM_CLOSE);
        EXPECT_FALSE(::IsWindowVisible(hFirst));
        Command(nID);
        PumpPending();
        ASSERT_EQ(Viewer(), pWnd);
        EXPECT_EQ(Viewer()->m_hWnd, hFirst);
        EXPECT_TRUE(::IsWindowVisible(hFirst));
        EXPECT_EQ(Viewer()->GetCurrentTopic(), 0);
        pWnd->SendMessage(WM_CLOSE);
    }
}

// The topic that context help shows for each command of the menus, the tool
// bar and the keys, and of the help commands the framework knows.
const std::map<UINT, std::string>& CommandTopics()
{
    static const std::map<UINT, std::string> topics = [] {
        std::map<UINT, std::string> t = {
            {ID_FILE_NEW, "File > New"},
            {ID_FILE_OPEN, "File > Open"},
            {ID_FILE_SAVE, "File > Save and Save As"},
            {ID_FILE_SAVE_AS, "File > Save and Save As"},
            {ID_FILE_PRINT, "File > Print and Print Preview"},
            {ID_FILE_PRINT_PREVIEW, "File > Print and Print Preview"},
            {ID_FILE_PRINT_SETUP, "File > Print Setup"},
            {ID_APP_EXIT, "File > Exit"},
            {ID_VIEW_TOOLBAR, "The tool bar"},
            {ID_VIEW_STATUS_BAR, "The status bar"},
            {ID_WINDOW_SPLIT, "Splitting the window"},
            {ID_NEXT_PANE, "Splitting the window"},
            {ID_PREV_PANE, "Splitting the window"},
            {ID_ZOOM_1, "Magnification 1 to 4"},
            {ID_ZOOM_2, "Magnification 1 to 4"},
            {ID_ZOOM_3, "Magnification 1 to 4"},
            {ID_ZOOM_4, "Magnification 1 to 4"},
            {ID_LIFETIME_UP, "Increase and decrease the lifetime"},
            {ID_LIFETIME_DOWN, "Increase and decrease the lifetime"},
            {ID_LIFETIME_INFINITE, "Infinite lifetime"},
            {ID_EXCITE_ROW, "Exciting the bottom row"},
            {ID_REFRESH, "Refreshing the picture"},
            {ID_HELP_FINDER, "Help"},
            {ID_CONTEXT_HELP, "Help"},
            {ID_DEFAULT_HELP, "Help"},
            {ID_HELP, "Keys"},
            {ID_HELP_INDEX, "Welcome to Kestovar"},
            {ID_HELP_USING, "Welcome to Kestovar"},
            {ID_APP_ABOUT, "Help > About Kestovar"},
        };
        for (UINT nID = ID_FILE_MRU_FILE1; nID <= ID_FILE_MRU_FILE16; ++nID)
            t[nID] = "File > Recent files";
        return t;
    }();
    return topics;
}

TEST_F(Help, EveryCommandAndWindowOfTheProgramHasItsOwnTopic)
{
    ASSERT_TRUE(CHelpWindow::ShowHelpContents());
    const CHelpBook& book = Viewer()->GetBook();
    // What the program offers: its menus, tool bar, keys and the recent-file entries.
    std::set<UINT> commands;
    CollectMenuCommands(Frame()->GetMenu(), commands);
    CToolBar& bar = Frame()->m_toolBar;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetItemID(i) != ID_SEPARATOR)
            commands.insert(bar.GetItemID(i));
    ACCEL keys[64];
    const int nKeys = ::CopyAcceleratorTableW(Frame()->m_hAccelTable, keys, 64);
    for (int i = 0; i < nKeys; ++i)
        if (keys[i].cmd != ID_EDIT_COPY && keys[i].cmd != ID_EDIT_CUT && keys[i].cmd != ID_EDIT_PASTE &&
            keys[i].cmd != ID_EDIT_UNDO)  // the editing keys do nothing
            commands.insert(keys[i].cmd);
    for (UINT nID = ID_FILE_MRU_FILE1; nID <= ID_FILE_MRU_FILE16; ++nID)
        commands.insert(nID);
    for (UINT nID : commands)
        EXPECT_EQ(1u, CommandTopics().count(nID)) << "command " << nID << " is missing from the table";

    // Each command's context finds its topic, and asking for it shows that topic.
    for (const auto& [nID, title] : CommandTopics())
    {
        SCOPED_TRACE(testing::Message() << "command " << nID);
        const int nTopic = book.FindContext(HID_BASE_COMMAND + nID);
        ASSERT_GE(nTopic, 0);
        EXPECT_EQ(Utf8(book.GetTopics()[static_cast<size_t>(nTopic)].m_strTitle), title);
        EXPECT_FALSE(book.GetTopics()[static_cast<size_t>(nTopic)].m_strText.IsEmpty());
        EXPECT_TRUE(CHelpWindow::ShowHelpTopic(HID_BASE_COMMAND + nID));
        EXPECT_EQ(ShownTitle(), title);
    }
    struct Window
    {
        UINT nID;
        const char* title;
    };
    for (const Window& w : {Window{IDR_MAINFRAME, "The world window"}, Window{AFX_IDW_TOOLBAR, "The tool bar"},
                            Window{AFX_IDW_STATUS_BAR, "The status bar"},
                            Window{AFX_IDW_PANE_FIRST, "Splitting the window"}})
    {
        SCOPED_TRACE(testing::Message() << "window " << w.nID);
        EXPECT_TRUE(CHelpWindow::ShowHelpTopic(HID_BASE_RESOURCE + w.nID));
        EXPECT_EQ(ShownTitle(), w.title);
    }
    // A context nobody asked for shows the contents.
    EXPECT_TRUE(CHelpWindow::ShowHelpTopic(HID_BASE_COMMAND + 12345));
    EXPECT_EQ(Viewer()->GetCurrentTopic(), 0);
}

TEST_F(Help, HelpModeShowsItsPromptAndCursorUntilEscape)
{
    struct Entry
    {
        const char* name;
        bool byKey;
    };
    for (const Entry& entry : {Entry{"Shift+F1", true}, Entry{"tool-bar command", false}})
    {
        SCOPED_TRACE(entry.name);
        // Help mode starts from the idle text, whatever the start-up left on the line.
        Frame()->ShowIdleMessage();
        ASSERT_TRUE(PumpUntil([&] { return MessageLine() == "For Help, press F1"; })) << MessageLine();
        if (entry.byKey)  // typed on the keyboard, through the system's input queue
            Type({Key(VK_SHIFT, false), Key(VK_F1, false), Key(VK_F1, true), Key(VK_SHIFT, true)});
        else
            Command(ID_CONTEXT_HELP);
        ASSERT_TRUE(PumpUntil([&] { return Frame()->IsInHelpMode() && HIWORD(::GetQueueStatus(QS_KEY)) == 0; }));
        EXPECT_EQ(::GetCapture(), Frame()->m_hWnd);
        EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HELP));
        EXPECT_EQ(MessageLine(), "Select an object on which to get Help");

        // Keys other than Escape wait: keypad plus leaves the lifetime alone and the mode stays.
        Doc()->m_bInfinite = false;
        PressKey(VK_ADD);
        const BYTE lifetime = Doc()->m_nLifetime;
        EXPECT_EQ(lifetime, 32);
        EXPECT_TRUE(Frame()->IsInHelpMode());

        PressKey(VK_ESCAPE);
        EXPECT_FALSE(Frame()->IsInHelpMode());
        EXPECT_NE(::GetCapture(), Frame()->m_hWnd);
        EXPECT_EQ(MessageLine(), "For Help, press F1");
        EXPECT_EQ(Viewer(), nullptr);
    }
}

TEST_F(Help, ClickInHelpModeShowsTheTopicOfWhatWasClicked)
{
    struct Case
    {
        const char* what;
        UINT nButton;  // a tool-bar button, 0 for a window
        HWND hWindow;
        const char* topic;
        const char* message;  // the message line afterwards, with the mouse still there
    };
    const Case cases[] = {
        {"New button", ID_FILE_NEW, nullptr, "File > New", "Create a new document"},
        {"x2 button", ID_ZOOM_2, nullptr, "Magnification 1 to 4", ""},
        {"infinity button", ID_LIFETIME_INFINITE, nullptr, "Infinite lifetime", ""},
        {"the world", 0, View()->m_hWnd, "The world window", "For Help, press F1"},
        {"the status bar", 0, Frame()->m_statusBar.m_hWnd, "The status bar", "For Help, press F1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int zoom = Doc()->m_nZoom;
        const bool infinite = Doc()->m_bInfinite;
        // A count that File New would set back to 0 and that the paints meanwhile cannot reach again.
        constexpr int kYears = 1000000;
        Doc()->m_nYears = kYears;
        // Into help mode through the tool bar's own button, as the user does.
        ASSERT_TRUE(Click(ButtonCentre(ID_CONTEXT_HELP), [&] { return Frame()->IsInHelpMode(); }));
        ASSERT_TRUE(Click(c.nButton != 0 ? ButtonCentre(c.nButton) : CentreOf(c.hWindow),
                          [&] { return !Frame()->IsInHelpMode(); }));
        EXPECT_EQ(ShownTitle(), c.topic);
        // The click named the button; its command did not run.
        EXPECT_EQ(Doc()->m_nZoom, zoom);
        EXPECT_EQ(Doc()->m_bInfinite, infinite);
        EXPECT_GE(Doc()->m_nYears, kYears);
        EXPECT_TRUE(PumpUntil([&] { return MessageLine() == c.message; })) << MessageLine();
        CloseViewer();
    }
}

TEST_F(Help, ClickOutsideTheMainWindowLeavesHelpModeWithoutHelp)
{
    ASSERT_TRUE(CHelpWindow::ShowHelpTopic(HID_BASE_COMMAND + ID_FILE_SAVE));
    const std::string shown = ShownTitle();
    ASSERT_EQ(shown, "File > Save and Save As");
    Frame()->OnContextHelp();
    ASSERT_TRUE(Frame()->IsInHelpMode());
    // The help window lies outside the main window.
    ASSERT_TRUE(Click(CentreOf(Viewer()->GetTextBox()), [&] { return !Frame()->IsInHelpMode(); }));
    EXPECT_NE(::GetCapture(), Frame()->m_hWnd);
    EXPECT_EQ(ShownTitle(), shown);
    EXPECT_EQ(MessageLine(), "For Help, press F1");
}

TEST_F(Help, F1ShowsHelpOnTheCurrentContext)
{
    // In the world window.
    View()->SetFocus();
    PressKey(VK_F1);
    EXPECT_EQ(ShownTitle(), "The world window");
    CloseViewer();

    // On a highlighted menu item, as the menu reports F1 to the frame.
    HMENU hFile = ::GetSubMenu(Frame()->GetMenu(), 0);
    Frame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_FILE_OPEN, MF_HILITE), reinterpret_cast<LPARAM>(hFile));
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_MENUITEM;
    info.iCtrlId = ID_FILE_OPEN;
    info.hItemHandle = hFile;
    Frame()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(ShownTitle(), "File > Open");
    CloseViewer();

    // F1 typed while the mouse rests on a tool-bar button: that button's command.
    Frame()->SendMessage(WM_KV_SETMESSAGESTRING, ID_FILE_PRINT);
    View()->SetFocus();
    Type({Key(VK_F1, false), Key(VK_F1, true)});
    ASSERT_TRUE(PumpUntil([&] { return ShownTitle() == "File > Print and Print Preview"; })) << ShownTitle();
    // F1 in the help window leaves it where it is: the Down key typed after it moves on
    // from that topic to the next one in the list.
    ASSERT_EQ(::GetActiveWindow(), Viewer()->m_hWnd);
    ASSERT_EQ(::GetFocus(), Viewer()->GetContentsList());
    Type({Key(VK_F1, false), Key(VK_F1, true), Key(VK_DOWN, false), Key(VK_DOWN, true)});
    EXPECT_TRUE(PumpUntil([&] { return ShownTitle() != "File > Print and Print Preview"; }));
    EXPECT_EQ(ShownTitle(), "File > Print Setup");
    CloseViewer();

    // F1 while the highlighted item is still tracked.
    Frame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_LIFETIME_UP, MF_HILITE), reinterpret_cast<LPARAM>(hFile));
    Frame()->OnHelp();
    EXPECT_EQ(ShownTitle(), "Increase and decrease the lifetime");
}

// The keys as the user presses them: Alt+F opens the File menu, Down moves to
// its second item, F1 asks for help on it.
TEST_F(Help, F1InAnOpenMenuShowsTheHighlightedCommand)
{
    // Alt+F, then keys pressed and let go one after the other, the last one F1.
    struct Case
    {
        std::vector<WORD> keys;
        const char* title;
    };
    const Case cases[] = {
        {{VK_DOWN}, "File > Open"},
        // The settings menu opens on its first submenu, the magnification.
        {{VK_RIGHT, VK_RIGHT}, "Magnification 1 to 4"},
        {{VK_RIGHT, VK_RIGHT, VK_DOWN}, "Increase and decrease the lifetime"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        // Should the menu not close, a timer ends it so the test cannot hang.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 60000, EndMenuTimer);
        std::vector<INPUT> keys = {Key(VK_MENU, false), Key('F', false), Key('F', true), Key(VK_MENU, true)};
        for (WORD vk : c.keys)
        {
            keys.push_back(Key(vk, false));
            keys.push_back(Key(vk, true));
        }
        keys.push_back(Key(VK_F1, false));
        keys.push_back(Key(VK_F1, true));
        Type(keys);
        // The menu's own loop runs until the help ends it; then the topic shows.
        EXPECT_TRUE(PumpUntil([&] { return !ShownTitle().empty(); }));
        ::KillTimer(nullptr, timer);
        EXPECT_EQ(ShownTitle(), c.title);
        CloseViewer();
    }
}

}  // namespace
