#include <gtest/gtest.h>

#include <map>
#include <utility>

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
        value = it->second;
        return true;
    }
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

    static std::string Key(LPCTSTR section, LPCTSTR entry) { return CString(section).ToUtf8() + "|" + CString(entry).ToUtf8(); }
    std::map<std::string, CString> strings;
};

CString Path(const char* name)
{
    return AfxFullPath(CString::FromUtf8(name));
}

TEST(RecentFileList, MostRecentFirstWithoutDuplicatesAndBounded)
{
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 4);
    for (const char* name : {"a.kvr", "b.kvr", "c.kvr", "B.KVR", "d.kvr", "e.kvr"})
        list.Add(CString::FromUtf8(name));
    EXPECT_EQ(4, list.GetCount());
    EXPECT_EQ(Path("e.kvr"), list[0]);
    EXPECT_EQ(Path("d.kvr"), list[1]);
    EXPECT_EQ(Path("B.KVR"), list[2]);
    EXPECT_EQ(Path("c.kvr"), list[3]);
    list.Remove(1);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(Path("B.KVR"), list[1]);
    EXPECT_TRUE(list[3].IsEmpty());
}

TEST(RecentFileList, WritesEntriesInUseFromOneAndReadsThemBack)
{
    MemoryStore store;
    store.strings[MemoryStore::Key(_T("Recent File List"), _T("File5"))] = _T("stale");
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 16);
    list.Add(_T("one.kvr"));
    list.Add(_T("two.kvr"));
    list.WriteList(store);
    EXPECT_EQ(2u, store.strings.size());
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
    store.strings[key(_T("File3"))] = CString(TCHAR('x'), 40000);
    store.strings[key(_T("File4"))] = _T("C:\\w\\fourth.kvr");
    CRecentFileList list(57616, _T("Recent File List"), _T("File%d"), 16);
    list.ReadList(store);
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ(CString(_T("C:\\w\\first.kvr")), list[0]);
    EXPECT_EQ(CString(_T("C:\\w\\fourth.kvr")), list[1]);
}

TEST(RecentFileList, LongPathsAreShortenedInTheMiddle)
{
    struct Case
    {
        const TCHAR* path;
        int max;
        const TCHAR* shown;
    };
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
