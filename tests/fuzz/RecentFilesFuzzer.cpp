// The recent-file list over a profile of hostile values: entries absent, of
// the wrong type, empty, longer than a path can be, holding a NUL, or naming
// one file in several spellings (case, "." and ".." components, doubled
// separators). ReadList keeps exactly the usable values in their order, each
// file once at its most recent place; Add puts the full path first and drops
// its other spellings; WriteList then ReadList gives the same list; the menu
// shows every entry ending with its file name, shortened to the display
// length where it can be.

#include <fuzzer/FuzzedDataProvider.h>

#include <map>
#include <optional>
#include <vector>

#include "framework/core/FilePath.h"
#include "framework/core/ProfileStore.h"
#include "framework/core/RecentFileList.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Text = std::basic_string<TCHAR>;

constexpr int kMaxStoredPath = 32767;
const TCHAR kSection[] = _T("Recent File List");

// One section of settings in memory; an entry may hold a number instead of a string.
class MemoryStore : public CProfileStore
{
public:
    struct Value
    {
        std::optional<CString> text;  // none: a number
    };

    bool GetString(LPCTSTR section, LPCTSTR entry, CString& value) override
    {
        FUZZ_CHECK(CString(section) == kSection);
        auto it = entries.find(CString(entry));
        if (it == entries.end() || !it->second.text)
            return false;
        value = *it->second.text;
        return true;
    }
    bool WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) override
    {
        FUZZ_CHECK(CString(section) == kSection);
        if (value == nullptr)
            entries.erase(CString(entry));
        else
            entries[CString(entry)] = Value{CString(value)};
        return true;
    }
    bool GetInt(LPCTSTR, LPCTSTR, UINT&) override { return false; }
    bool WriteInt(LPCTSTR, LPCTSTR, UINT) override { return true; }

    std::map<CString, Value> entries;
};

CString EntryName(int i)
{
    CString name;
    name.Format(_T("File%d"), i + 1);
    return name;
}

bool Usable(const CString& value)
{
    return !value.IsEmpty() && value.GetLength() <= kMaxStoredPath && value.Find(TCHAR(0)) < 0;
}

// A path made of pieces that path code finds awkward.
CString HostilePath(FuzzedDataProvider& in, const std::vector<CString>& earlier)
{
    static const TCHAR* const kPieces[] = {
        _T("/"),     _T("\\"), _T("//"),  _T(".."),  _T("."),     _T("C:"),    _T("a"),
        _T("A"),     _T("kvr"), _T(".kvr"), _T("w.kvr"), _T("\\\\server\\share"), _T("...")};
    const int kind = in.ConsumeIntegralInRange(0, 39);
    if (kind < 4 && !earlier.empty())
    {
        // Another spelling of a path seen before.
        CString s = earlier[in.ConsumeIntegralInRange<std::size_t>(0, earlier.size() - 1)];
        switch (in.ConsumeIntegralInRange(0, 3))
        {
        case 0:
            return s.MakeUpper();
        case 1:
            return s.MakeLower();
        case 2:
        {
            const int slash = s.ReverseFind(TCHAR('/'));
            return slash < 0 ? _T("./") + s : s.Left(slash) + _T("/./") + s.Mid(slash + 1);
        }
        default:
            return s;
        }
    }
    if (kind == 4)
    {
        // Around the longest path kept.
        const int length = kMaxStoredPath - 2 + in.ConsumeIntegralInRange(0, 3);
        return _T("/") + CString(static_cast<TCHAR>('a' + in.ConsumeIntegralInRange(0, 25)), length - 1);
    }
    CString s;
    for (int n = in.ConsumeIntegralInRange(0, 12); n > 0; --n)
    {
        if (in.ConsumeIntegralInRange(0, 3) == 0)
            s += static_cast<TCHAR>(in.ConsumeIntegralInRange(0, 0xFFFF));
        else
            s += kPieces[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
    }
    return s;
}

std::vector<CString> Entries(const CRecentFileList& list)
{
    std::vector<CString> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list[i]);
    // Entries in use come first; the rest are empty.
    for (int i = list.GetCount(); i < list.GetSize(); ++i)
        FUZZ_CHECK(list[i].IsEmpty());
    return names;
}

void CheckEntries(const CRecentFileList& list)
{
    const std::vector<CString> names = Entries(list);
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        FUZZ_CHECK(Usable(names[i]));
        for (std::size_t k = 0; k < i; ++k)
            FUZZ_CHECK(!AfxSamePath(names[k], names[i]));
    }
}

void CheckRoundTrip(const CRecentFileList& list, int nSize)
{
    MemoryStore store;
    store.entries[EntryName(nSize + 3)] = {CString(_T("/stale.kvr"))};
    list.WriteList(store);
    const std::vector<CString> names = Entries(list);
    for (int i = 0; i < nSize; ++i)
    {
        auto it = store.entries.find(EntryName(i));
        FUZZ_CHECK((it != store.entries.end()) == (static_cast<std::size_t>(i) < names.size()));
    }
    CRecentFileList back(57616, kSection, _T("File%d"), nSize);
    back.ReadList(store);
    FUZZ_CHECK(Entries(back) == names);
}

void CheckDisplay(const CRecentFileList& list, int nMaxDisplay)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CString& path = list[i];
        const CString name = AfxFileNameOf(path);
        const CString shown = list.GetDisplayName(i, nullptr);
        FUZZ_CHECK(shown.GetLength() >= name.GetLength() && shown.Right(name.GetLength()) == name);
        if (path.GetLength() <= nMaxDisplay)
            FUZZ_CHECK(shown == path);
        else
            FUZZ_CHECK(shown.GetLength() <= nMaxDisplay || shown == name);
        const CString folder = AfxFolderOf(path);
        if (!folder.IsEmpty())
            FUZZ_CHECK(list.GetDisplayName(i, folder) == name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int nSize = in.ConsumeIntegralInRange(1, 16);
    const int nMaxDisplay = in.ConsumeIntegralInRange(1, 80);

    // The profile: entries past the list's size too, which are never read.
    MemoryStore store;
    std::vector<CString> values;
    for (int i = 0; i < nSize + 2; ++i)
    {
        switch (in.ConsumeIntegralInRange(0, 7))
        {
        case 0:
            break;
        case 1:
            store.entries[EntryName(i)] = {std::nullopt};
            break;
        case 2:
            store.entries[EntryName(i)] = {CString(_T(""))};
            break;
        case 3:
        {
            CString value = HostilePath(in, values);
            value += TCHAR(0);
            value += HostilePath(in, values);
            store.entries[EntryName(i)] = {value};
            break;
        }
        default:
            values.push_back(HostilePath(in, values));
            store.entries[EntryName(i)] = {values.back()};
            break;
        }
    }

    CRecentFileList list(57616, kSection, _T("File%d"), nSize, nMaxDisplay);
    list.ReadList(store);
    std::vector<CString> want;
    for (int i = 0; i < nSize; ++i)
    {
        CString value;
        if (!store.GetString(kSection, EntryName(i), value) || !Usable(value))
            continue;
        bool seen = false;
        for (const CString& w : want)
            seen = seen || AfxSamePath(w, value);
        if (!seen)
            want.push_back(value);
    }
    FUZZ_CHECK(Entries(list) == want);
    CheckEntries(list);
    CheckRoundTrip(list, nSize);
    CheckDisplay(list, nMaxDisplay);

    for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
    {
        const CString added = HostilePath(in, values);
        values.push_back(added);
        const std::vector<CString> before = Entries(list);
        list.Add(added);
        const CString full = AfxFullPath(added);
        if (full.IsEmpty() || full.GetLength() > kMaxStoredPath)
        {
            FUZZ_CHECK(Entries(list) == before);
            continue;
        }
        std::vector<CString> expected{full};
        for (const CString& b : before)
            if (!AfxSamePath(b, full) && static_cast<int>(expected.size()) < nSize)
                expected.push_back(b);
        FUZZ_CHECK(Entries(list) == expected);
        CheckEntries(list);
    }
    CheckRoundTrip(list, nSize);
    CheckDisplay(list, nMaxDisplay);
    return 0;
}
