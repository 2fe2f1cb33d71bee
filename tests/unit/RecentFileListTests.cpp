/*
 * Checks the list of recently used files: its order and bounds, its round trip through a settings
 * store, and the text shown for an entry. Names are added or read from an in-memory store, and the
 * tests then look at the entries by index, where 0 is the newest. Writing and reading back use
 * separate list objects, so only what reached the store can come back. Paths given in Windows form
 * are first respelled for the platform the tests run on.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/FilePath.h"
#include "framework/core/ProfileStore.h"
#include "framework/core/RecentFileList.h"
#include "tests/support/WorldFixtures.h"

namespace {

// Settings in memory; an entry can also hold a number, as a registry value of the wrong type would.
class MemoryStore : public CProfileStore
{
public:
    bool GetString(LPCTSTR section, LPCTSTR entry, CString& value) override
    {
        auto it = strings.find(Key(section, entry));
        if (it == strings.end())
            return false;
        // The caller's value is assigned only when the entry exists, so a missing entry leaves it
        // untouched and is reported by the result alone.
        value = it->second;
        return true;
    }
    // A null value deletes the entry, which differs from storing an empty string; the write tests
    // count the stored strings and so depend on it.
    bool WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) override
    {
        if (value == nullptr)
            strings.erase(Key(section, entry));
        else
            strings[Key(section, entry)] = value;
        return true;
    }
    bool GetInt(LPCTSTR, LPCTSTR, UINT&) override { return false; }
    bool WriteInt(LPCTSTR, LPCTSTR, UINT) override { return true; }

    // Section and entry are joined into one map key, so tests can plant or inspect an entry under
    // the name the list uses.
    static std::string Key(LPCTSTR section, LPCTSTR entry) { return CString(section).ToUtf8() + "|" + CString(entry).ToUtf8(); }
    std::map<std::string, CString> strings;
};

// The list holds full paths, so expected names pass through the same expansion, which depends on
// the current folder.
CString Path(const char* name)
{
    return AfxFullPath(CString::FromUtf8(name));
}

TEST(RecentFileList, MostRecentFirstWithoutDuplicatesAndBounded)
{
    struct Case
    {
        std::vector<const char*> added;
        std::vector<const char*> listed;
    };
    // Names are compared without regard to case and after "./" is resolved, and the latest
    // spelling replaces the older one. In the row with "B.KVR", the list goes from c, b, a to B,
    // c, a; then d and e push a off the end.
    const Case cases[] = {
        {{"a.kvr"}, {"a.kvr"}},
        // The newest file saved again stays where it is, once.
        {{"a.kvr", "b.kvr", "b.kvr"}, {"b.kvr", "a.kvr"}},
        {{"a.kvr", "b.kvr", "B.KVR"}, {"B.KVR", "a.kvr"}},
        {{"a.kvr", "./a.kvr"}, {"a.kvr"}},
        {{"a.kvr", "b.kvr", "a.kvr"}, {"a.kvr", "b.kvr"}},
        {{"a.kvr", "b.kvr", "c.kvr", "d.kvr", "d.kvr"}, {"d.kvr", "c.kvr", "b.kvr", "a.kvr"}},
        // The oldest falls off a full list; a name further down moves up without losing another.
        {{"a.kvr", "b.kvr", "c.kvr", "d.kvr", "e.kvr"}, {"e.kvr", "d.kvr", "c.kvr", "b.kvr"}},
        {{"a.kvr", "b.kvr", "c.kvr", "B.KVR", "d.kvr", "e.kvr"}, {"e.kvr", "d.kvr", "B.KVR", "c.kvr"}},
        {{"a.kvr", "b.kvr", "c.kvr", "d.kvr", "a.kvr"}, {"a.kvr", "d.kvr", "c.kvr", "b.kvr"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.added));
        CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 4);
        for (const char* name : c.added)
            list.Add(CString::FromUtf8(name));
        std::vector<CString> want, got;
        for (const char* name : c.listed)
            want.push_back(Path(name));
        for (int i = 0; i < list.GetSize(); ++i)
            got.push_back(list[i]);
        // GetSize is the capacity, here 4, while GetCount is the number in use. Padding the
        // expected list with empty strings also checks that unused slots are empty.
        want.resize(static_cast<size_t>(list.GetSize()));
        EXPECT_EQ(want, got);
    }
}

TEST(RecentFileList, RemovedEntryLetsTheRestMoveUp)
{
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 4);
    for (const char* name : {"a.kvr", "b.kvr", "c.kvr", "d.kvr"})
        list.Add(CString::FromUtf8(name));
    // After four additions the order is d, c, b, a, so index 1 is c.
    list.Remove(1);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(Path("d.kvr"), list[0]);
    EXPECT_EQ(Path("b.kvr"), list[1]);
    EXPECT_EQ(Path("a.kvr"), list[2]);
    EXPECT_TRUE(list[3].IsEmpty());
}

TEST(RecentFileList, WritesEntriesInUseFromOneAndReadsThemBack)
{
    MemoryStore store;
    // An entry beyond the two that will be written; WriteList has to delete it, or the store would
    // hold three strings afterwards.
    store.strings[MemoryStore::Key(_T("Recent File List"), _T("File5"))] = _T("stale");
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 16);
    list.Add(_T("one.kvr"));
    list.Add(_T("two.kvr"));
    list.WriteList(store);
    EXPECT_EQ(2u, store.strings.size());
    // Stored numbering starts at 1 while list indexes start at 0, so File1 is list[0].
    EXPECT_EQ(Path("two.kvr"), store.strings[MemoryStore::Key(_T("Recent File List"), _T("File1"))]);
    EXPECT_EQ(Path("one.kvr"), store.strings[MemoryStore::Key(_T("Recent File List"), _T("File2"))]);

    CRecentFileList back(57616, _T("Recent File List"), _T("File%d"), 16);
    back.ReadList(store);
    EXPECT_EQ(2, back.GetCount());
    EXPECT_EQ(Path("two.kvr"), back[0]);
}

TEST(RecentFileList, UnusableStoredValuesArePassedOver)
{
    MemoryStore store;
    auto key = [](const TCHAR* e) { return MemoryStore::Key(_T("Recent File List"), e); };
    store.strings[key(_T("File1"))] = _T("C:\\w\\first.kvr");
    store.strings[key(_T("File2"))] = _T("");
    // 40,000 characters is more than the 32,767 the list accepts for a path.
    store.strings[key(_T("File3"))] = CString(TCHAR('x'), 40000);
    store.strings[key(_T("File4"))] = _T("C:\\w\\fourth.kvr");
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 16);
    list.ReadList(store);
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ(CString(_T("C:\\w\\first.kvr")), list[0]);
    // Skipped values leave no gap: File4 becomes the second entry.
    EXPECT_EQ(CString(_T("C:\\w\\fourth.kvr")), list[1]);
}

// A path given in Windows form ("C:\Worlds\a.kvr") as this platform spells it: unchanged on
// Windows, without the drive and with slashes ("/Worlds/a.kvr") elsewhere.
CString Native(const char* windowsForm)
{
#ifdef _WIN32
    return CString::FromUtf8(windowsForm);
#else
    std::string s(windowsForm);
    // The drive is dropped only where the second character is a colon, so an empty folder string
    // passes through unchanged.
    if (s.size() >= 2 && s[1] == ':')
        s.erase(0, 2);
    for (char& ch : s)
        if (ch == '\\')
            ch = '/';
    return CString::FromUtf8(s.c_str());
#endif
}

TEST(RecentFileList, FileInTheCurrentFolderShowsItsNameAlone)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* shown;
    };
    // The name stands alone only if the file lies directly in the folder, compared without regard
    // to case. "C:\\Worl" matches the start of "C:\\Worlds" but not the whole folder name, so the
    // full path is shown.
    const Case cases[] = {
        {"C:\\Worlds\\glider.kvr", "C:\\Worlds", "glider.kvr"},
        {"C:\\Worlds\\glider.kvr", "C:\\WORLDS", "glider.kvr"},
        {"C:\\glider.kvr", "C:\\", "glider.kvr"},
        {"C:\\Users\\someone\\MyDocuments\\Worlds\\Gliders\\glider.kvr",
         "C:\\Users\\someone\\MyDocuments\\Worlds\\Gliders", "glider.kvr"},
        // Anywhere else the path shows, shortened beyond 40 characters.
        {"C:\\Worlds\\old\\glider.kvr", "C:\\Worlds", "C:\\Worlds\\old\\glider.kvr"},
        {"C:\\Worlds\\glider.kvr", "C:\\Worlds\\old", "C:\\Worlds\\glider.kvr"},
        {"C:\\Worlds\\glider.kvr", "C:\\Worl", "C:\\Worlds\\glider.kvr"},
        {"C:\\Worlds\\glider.kvr", "", "C:\\Worlds\\glider.kvr"},
        {"C:\\Users\\someone\\MyDocuments\\Worlds\\Gliders\\glider.kvr", "C:\\Users",
         "C:\\...\\Worlds\\Gliders\\glider.kvr"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.path) + " in " + c.folder);
        MemoryStore store;
        store.strings[MemoryStore::Key(_T("Recent File List"), _T("File1"))] = Native(c.path);
        CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 4);
        list.ReadList(store);
        ASSERT_EQ(1, list.GetCount());
        const CString folder = Native(c.folder);
        EXPECT_EQ(Native(c.shown), list.GetDisplayName(0, folder));
    }
}

TEST(RecentFileList, ProfileThatNamesAFileTwiceGivesItOnce)
{
    MemoryStore store;
    auto key = [](const TCHAR* e) { return MemoryStore::Key(_T("Recent File List"), e); };
    // File2 and File4 name the same file as File1, by case and by a "." component, and File5
    // repeats File3. The first spelling read is the one kept, which leaves three entries out of
    // six.
    store.strings[key(_T("File1"))] = Native("C:\\Worlds\\a.kvr");
    store.strings[key(_T("File2"))] = Native("C:\\WORLDS\\A.KVR");
    store.strings[key(_T("File3"))] = Native("C:\\Worlds\\b.kvr");
    store.strings[key(_T("File4"))] = Native("C:\\Worlds\\.\\a.kvr");
    store.strings[key(_T("File5"))] = Native("c:\\worlds\\B.kvr");
    store.strings[key(_T("File6"))] = Native("C:\\Worlds\\c.kvr");
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 16);
    list.ReadList(store);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(Native("C:\\Worlds\\a.kvr"), list[0]);
    EXPECT_EQ(Native("C:\\Worlds\\b.kvr"), list[1]);
    EXPECT_EQ(Native("C:\\Worlds\\c.kvr"), list[2]);

    // Adding an entry already present moves it to the front, so the count stays at 3.
    list.Add(Native("C:\\Worlds\\b.kvr"));
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(Native("C:\\Worlds\\b.kvr"), list[0]);
    EXPECT_EQ(Native("C:\\Worlds\\a.kvr"), list[1]);
    EXPECT_EQ(Native("C:\\Worlds\\c.kvr"), list[2]);

    list.WriteList(store);
    // Writing three entries into a store that held six must also delete File4 to File6.
    EXPECT_EQ(3u, store.strings.size());
    EXPECT_EQ(Native("C:\\Worlds\\c.kvr"), store.strings[key(_T("File3"))]);
}

TEST(RecentFileList, PathTooLongToBeReadBackIsNotStored)
{
    const CString root = Native("C:\\");
    const int kLongest = 32767;
    // The root is 3 characters on Windows and 1 elsewhere, so its length is subtracted to make the
    // totals exactly 32,767 and 32,768.
    const CString longest = root + CString(TCHAR('x'), kLongest - root.GetLength());
    const CString tooLong = root + CString(TCHAR('y'), kLongest + 1 - root.GetLength());
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 4);
    list.Add(Native("C:\\Worlds\\a.kvr"));
    // A path one character over the limit is refused when added, and the list keeps what it had.
    list.Add(tooLong);
    // Compared without printing: a failure would show 32,768 characters.
    EXPECT_EQ(1, list.GetCount());
    EXPECT_TRUE(list[0] == Native("C:\\Worlds\\a.kvr"));

    list.Add(longest);
    MemoryStore store;
    list.WriteList(store);
    CRecentFileList back(57616, _T("Recent File List"), _T("File%d"), 4);
    back.ReadList(store);
    EXPECT_EQ(2, back.GetCount());
    // The limit is inclusive: a path of exactly 32,767 characters survives writing and reading.
    EXPECT_EQ(kLongest, back[0].GetLength());
    EXPECT_TRUE(back[0] == longest);
    EXPECT_TRUE(back[1] == Native("C:\\Worlds\\a.kvr"));
}

TEST(RecentFileList, LongPathsAreShortenedInTheMiddle)
{
    struct Case
    {
        const TCHAR* path;
        int max;
        const TCHAR* shown;
    };
    // The root and the file name stay, and as many of the last folders as fit are kept. In the
    // second case keeping "Documents" would give 42 characters against a limit of 40, so 32
    // remain. If even root, dots and name are too long, the name stands alone, though its 33
    // characters exceed the limit of 20. The server path comes to exactly 32, which still fits.
    const Case cases[] = {
        {_T("C:\\w\\a.kvr"), 40, _T("C:\\w\\a.kvr")},
        {_T("C:\\Users\\someone\\Documents\\Worlds\\Gliders\\glider.kvr"), 40, _T("C:\\...\\Worlds\\Gliders\\glider.kvr")},
        {_T("C:\\Users\\someone\\Documents\\Worlds\\Gliders\\glider.kvr"), 20, _T("C:\\...\\glider.kvr")},
        {_T("C:\\Users\\someone\\a-very-long-world-name-indeed.kvr"), 20, _T("a-very-long-world-name-indeed.kvr")},
        {_T("\\\\server\\share\\deep\\deeper\\deepest\\w.kvr"), 32, _T("\\\\server\\share\\...\\deepest\\w.kvr")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.shown), AfxAbbreviatePath(c.path, c.max)) << CString(c.path).ToUtf8();
}

}  // namespace
