/*
 * Checks CAppProfile against the real registry, with a second CRegistryProfile on the same key to
 * prepare values and look at what was stored. Each profile under test either gets the key through
 * SetRegistryKey before it is read, or never gets one. The key is deleted before and after each
 * test, so no stored value carries over.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/core/RecentFileList.h"
#include "framework/win32/AppProfile.h"
#include "framework/win32/RegistryProfile.h"

// The application's registry profile on its own: print preview's page count
// as it is read and written back, and a profile without a registry key.
namespace {

constexpr LPCTSTR kProfileName = L"Profile";

// The process id keeps test runs going on at the same time out of each other's keys.
CString TestKey()
{
    CString key;
    key.Format(L"Kestovar Profile Tests %lu", ::GetCurrentProcessId());
    return key;
}

class AppProfile : public testing::Test
{
protected:
    void SetUp() override { CRegistryProfile(TestKey(), kProfileName).DeleteProfile(); }
    void TearDown() override { CRegistryProfile(TestKey(), kProfileName).DeleteProfile(); }

    // An empty result means the value is missing, which a stored 0 would not show.
    static std::optional<UINT> StoredPages()
    {
        UINT value = 0;
        if (CRegistryProfile(TestKey(), kProfileName).GetInt(L"Settings", L"PreviewPages", value))
            return value;
        return std::nullopt;
    }
};

TEST_F(AppProfile, PreviewPagesAreReadAndWrittenBackOnlyWhenSet)
{
    struct Case
    {
        const char* what;
        std::optional<UINT> stored;  // before the profile is read
        UINT read;                   // what the profile reads
        UINT saved;                  // the count written back
        std::optional<UINT> after;   // what the registry then holds
    };
    const Case cases[] = {
        {"never set, still not set", std::nullopt, 0, 0, std::nullopt},
        {"never set, now two", std::nullopt, 0, 2, 2u},
        {"two, now one", 2u, 2, 1, 1u},
        {"one, and 0 keeps it", 1u, 1, 0, 1u},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases share one key, so the value left by the previous case must go first.
        CRegistryProfile(TestKey(), kProfileName).DeleteProfile();
        if (c.stored)
            CRegistryProfile(TestKey(), kProfileName).WriteInt(L"Settings", L"PreviewPages", *c.stored);
        CAppProfile profile;
        profile.SetRegistryKey(TestKey(), kProfileName);
        EXPECT_EQ(c.read, profile.ReadPreviewPages());
        // A count of 0 writes nothing: in the last case 1 is stored, 0 is saved and 1 remains.
        profile.Save(c.saved);
        EXPECT_EQ(c.after, StoredPages());
    }
}

TEST_F(AppProfile, WithoutARegistryKeyNothingIsReadOrWritten)
{
    // The value lies under a key that the profile is never told of, so a read, write or delete
    // that reached it would show in the checks below.
    CRegistryProfile(TestKey(), kProfileName).WriteInt(L"Settings", L"PreviewPages", 2);
    CAppProfile profile;
    profile.LoadRecentFiles(4);
    ASSERT_NE(nullptr, profile.GetRecentFileList());
    profile.AddToRecentFileList(L"C:\\w\\a.kvr");
    EXPECT_EQ(1, profile.GetRecentFileList()->GetCount());
    EXPECT_EQ(0u, profile.ReadPreviewPages());
    profile.Save(1);
    profile.Delete();
    EXPECT_EQ(std::optional<UINT>(2u), StoredPages());
    EXPECT_EQ(nullptr, profile.GetRegistry());
}

}  // namespace
