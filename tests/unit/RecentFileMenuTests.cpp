/*
 * Checks what a recent-file list hands to the user interface element that displays it. Two
 * recorders stand in for a menu and for a button by overriding the calls the list makes on them,
 * and the tests read what was recorded. UpdateMenu is called again on the same recorder where
 * state must carry over or change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/CmdUI.h"
#include "framework/core/RecentFileList.h"

namespace {

// A menu element that records the run of items it was given.
class MenuRecorder : public CCmdUI
{
public:
    BOOL SetMenuItems(const std::vector<CString>& texts, UINT nLastID, CString& rPlaceholder) override
    {
        // The placeholder is passed by reference and filled only while empty, so the list can hand
        // the same text back on a later update.
        if (rPlaceholder.IsEmpty())
            rPlaceholder = _T("Recent File");
        items = texts;
        lastID = nLastID;
        placeholder = rPlaceholder;
        ++calls;
        return TRUE;
    }
    std::vector<CString> items;
    UINT lastID = 0;
    CString placeholder;
    int calls = 0;
};

// An element that is no menu, such as a tool-bar button.
class ButtonRecorder : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        enabled = bOn;
    }
    // Starts at -1, which is neither TRUE nor FALSE, so a missing call to Enable is noticed.
    int enabled = -1;
};

constexpr UINT kFirst = 0xE110;

TEST(RecentFileMenu, NumbersTheEntriesAndDoublesAmpersands)
{
    CRecentFileList list(kFirst, _T("Recent File List"), _T("File%d"), 12);
    // Adding from 12 down to 1 leaves f1 newest; the thirteenth name then pushes f12 out of the 12
    // slots.
    for (int i = 12; i >= 1; --i)
    {
        CString name;
        name.Format(_T("/w/f%d.kvr"), i);
        list.Add(name);
    }
    list.Add(_T("/w/a&b.kvr"));
    MenuRecorder menu;
    menu.m_nID = kFirst;
    list.UpdateMenu(&menu, _T("/w"));
    // An ampersand marks the access key, so the tenth entry uses 0 and later ones have none, while
    // a doubled one shows as a single character.
    const std::vector<CString> expected = {
        _T("&1 a&&b.kvr"), _T("&2 f1.kvr"),  _T("&3 f2.kvr"),  _T("&4 f3.kvr"),  _T("&5 f4.kvr"),  _T("&6 f5.kvr"),
        _T("&7 f6.kvr"),   _T("&8 f7.kvr"),  _T("&9 f8.kvr"),  _T("1&0 f9.kvr"), _T("11 f10.kvr"), _T("12 f11.kvr"),
    };
    ASSERT_EQ(expected.size(), menu.items.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_STREQ(expected[i].ToUtf8().c_str(), menu.items[i].ToUtf8().c_str()) << i;
    // Command IDs run on from the first, so twelve entries end at kFirst + 11.
    EXPECT_EQ(kFirst + 11, menu.lastID);
}

TEST(RecentFileMenu, AnEmptyListKeepsTheMenusOwnItemAndAButtonIsEnabledByTheCount)
{
    CRecentFileList list(kFirst, _T("Recent File List"), _T("File%d"), 4);
    MenuRecorder menu;
    list.UpdateMenu(&menu, _T("/w"));
    list.UpdateMenu(&menu, _T("/w"));
    EXPECT_EQ(2, menu.calls);
    EXPECT_TRUE(menu.items.empty());
    EXPECT_STREQ("Recent File", menu.placeholder.ToUtf8().c_str());

    ButtonRecorder button;
    list.UpdateMenu(&button, _T("/w"));
    EXPECT_EQ(FALSE, button.enabled);
    list.Add(_T("/w/one.kvr"));
    list.UpdateMenu(&button, _T("/w"));
    EXPECT_EQ(TRUE, button.enabled);
}

}  // namespace
