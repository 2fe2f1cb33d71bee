// Saving over an existing world file: the file keeps what the system lets it
// keep of itself, and a folder that takes no new files is written in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "framework/core/FilePath.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServices.h"
#include "world/KestovarDoc.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#endif

namespace {

// YearsIn gives -1 for a file of another size, so the tests that compare its result check the
// length of the saved file as well.
constexpr size_t kFileSize = 262154;

// Makes a new document for each call, owned by the returned pointer, so the second save in a test
// comes from another object than the one that made the file.
std::unique_ptr<CKestovarDoc> WorldOfYear(int years)
{
    std::unique_ptr<CKestovarDoc> doc(static_cast<CKestovarDoc*>(RUNTIME_CLASS(CKestovarDoc)->CreateObject()));
    doc->m_nYears = years;
    doc->m_nZoom = 1;
    doc->m_nLifetime = 32;
    return doc;
}

// Year count of a saved world file (bytes 4 to 7, little-endian).
int YearsIn(const CString& path)
{
    const std::vector<std::uint8_t> b = ReadBytes(path);
    // The size check comes before the bytes are indexed, and -1 matches no year count the tests
    // expect.
    if (b.size() != kFileSize)
        return -1;
    return b[4] | (b[5] << 8) | (b[6] << 16) | (b[7] << 24);
}

TEST(SaveIdentity, ANewFileIsWrittenWholeAndLeavesNothingElse)
{
    TempFolder dir;
    RecordingServices services;
    const CString path = dir.File("new.kvr");
    EXPECT_TRUE(WorldOfYear(7)->OnSaveDocument(path));
    EXPECT_EQ(7, YearsIn(path));
    EXPECT_EQ((std::vector<std::string>{"new.kvr"}), dir.Entries());
    EXPECT_TRUE(services.messages.empty());
}

#ifdef _WIN32

DWORD Attributes(const CString& path)
{
    return ::GetFileAttributesW(AfxFullPath(path).GetString());
}

TEST(SaveIdentity, AnExistingFileKeepsItsAttributes)
{
    TempFolder dir;
    RecordingServices services;
    const CString path = dir.File("hidden.kvr");
    ASSERT_TRUE(WorldOfYear(1)->OnSaveDocument(path));
    ASSERT_TRUE(::SetFileAttributesW(AfxFullPath(path).GetString(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    // Checks the starting point: had the hidden bit not taken hold, the check after the second
    // save would prove nothing.
    ASSERT_NE(0u, Attributes(path) & FILE_ATTRIBUTE_HIDDEN);

    EXPECT_TRUE(WorldOfYear(2)->OnSaveDocument(path));
    EXPECT_EQ(2, YearsIn(path));
    EXPECT_NE(0u, Attributes(path) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ((std::vector<std::string>{"hidden.kvr"}), dir.Entries());
    EXPECT_TRUE(services.messages.empty());
}

// A document whose file another program opens, without letting it be
// replaced, while the new contents are written, and lets go shortly after.
class CHeldWhileSavedDoc : public CKestovarDoc
{
public:
    // The join is needed because destroying a joinable std::thread ends the program, and because
    // the thread reads m_hHeld through this. If Serialize never ran there is no thread to wait
    // for.
    ~CHeldWhileSavedDoc() override
    {
        if (m_other.joinable())
            m_other.join();
    }
    // Runs within OnSaveDocument and may run once per document: assigning a new thread to m_other
    // while the old one is joinable would end the program.
    void Serialize(CArchive& ar) override
    {
        CKestovarDoc::Serialize(ar);
        // The share mode leaves out FILE_SHARE_DELETE, so Windows refuses to delete or rename the
        // file while this handle is open.
        m_hHeld = ::CreateFileW(AfxFullPath(m_strHeld).GetString(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
        m_other = std::thread([this] {
            ::Sleep(300);
            ::CloseHandle(m_hHeld);
        });
    }
    CString m_strHeld;
    // Keeps this start value until Serialize has opened the file. The thread closes the handle
    // without resetting it, so afterwards the value is fit for comparing and not for use.
    HANDLE m_hHeld = INVALID_HANDLE_VALUE;
    std::thread m_other;
};

TEST(SaveIdentity, AFileHeldForAMomentByAnotherProgramIsReplacedOnceItIsFree)
{
    TempFolder dir;
    RecordingServices services;
    const CString path = dir.File("held.kvr");
    ASSERT_TRUE(WorldOfYear(1)->OnSaveDocument(path));
    CHeldWhileSavedDoc doc;
    doc.m_nYears = 3;
    doc.m_nZoom = 1;
    doc.m_nLifetime = 32;
    doc.m_strHeld = path;
    const BOOL saved = doc.OnSaveDocument(path);
    // Without a real hold the checks below would pass for the wrong reason, so this one comes
    // first.
    ASSERT_NE(INVALID_HANDLE_VALUE, doc.m_hHeld);
    EXPECT_TRUE(saved);
    EXPECT_EQ(3, YearsIn(path));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ((std::vector<std::string>{"held.kvr"}), dir.Entries());
}

#else

// A file made afresh with mode 0666 under a umask of 022 would end up as 0644, so 0640 shows that
// the old mode was carried over.
TEST(SaveIdentity, AnExistingFileKeepsItsPermissions)
{
    TempFolder dir;
    RecordingServices services;
    const CString path = dir.File("mode.kvr");
    ASSERT_TRUE(WorldOfYear(1)->OnSaveDocument(path));
    ASSERT_EQ(0, ::chmod(ToPath(path).c_str(), 0640));

    EXPECT_TRUE(WorldOfYear(2)->OnSaveDocument(path));
    EXPECT_EQ(2, YearsIn(path));
    struct stat st;
    ASSERT_EQ(0, ::stat(ToPath(path).c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
    EXPECT_TRUE(services.messages.empty());
}

// Lists one level of the folder, a link under its own name, sorted because directory_iterator
// promises no order.
std::vector<std::string> EntriesOf(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveIdentity, AFileOfAnotherOwnerKeepsItsOwnerAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    TempFolder dir;
    RecordingServices services;
    const CString path = dir.File("theirs.kvr");
    ASSERT_TRUE(WorldOfYear(1)->OnSaveDocument(path));
    // Owner and group differ from root's 0, so a replacement left as root made it would fail the
    // checks below.
    ASSERT_EQ(0, ::chown(ToPath(path).c_str(), 65534, 65534));
    ASSERT_EQ(0, ::chmod(ToPath(path).c_str(), 0600));

    EXPECT_TRUE(WorldOfYear(2)->OnSaveDocument(path));
    EXPECT_EQ(2, YearsIn(path));
    struct stat st;
    ASSERT_EQ(0, ::stat(ToPath(path).c_str(), &st));
    EXPECT_EQ(65534u, st.st_uid);
    EXPECT_EQ(65534u, st.st_gid);
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_TRUE(services.messages.empty());
}

TEST(SaveIdentity, ALinkIsSavedThroughToItsTarget)
{
    TempFolder dir;
    RecordingServices services;
    std::filesystem::create_directory(dir.Path() / "worlds");
    const CString real = dir.File("worlds/real.kvr");
    ASSERT_TRUE(WorldOfYear(1)->OnSaveDocument(real));
    std::filesystem::create_symlink("worlds/real.kvr", dir.Path() / "link.kvr");

    EXPECT_TRUE(WorldOfYear(6)->OnSaveDocument(dir.File("link.kvr")));
    // Looks at the link itself: a rename onto the link's path would have left a plain file here.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "link.kvr"));
    EXPECT_EQ(6, YearsIn(real));
    // Both folders are listed, since a leftover could lie beside the link or beside its target.
    EXPECT_EQ((std::vector<std::string>{"link.kvr", "worlds"}), EntriesOf(dir.Path()));
    EXPECT_EQ((std::vector<std::string>{"real.kvr"}), EntriesOf(dir.Path() / "worlds"));
    EXPECT_TRUE(services.messages.empty());
}

// On Linux the character device 1,3 is the null device. It swallows what is written, so the test
// cannot read the world back and checks the node's type and device number instead.
TEST(SaveIdentity, ADeviceIsWrittenAndNotReplacedAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    TempFolder dir;
    RecordingServices services;
    const CString node = dir.File("null");
    ASSERT_EQ(0, ::mknod(ToPath(node).c_str(), S_IFCHR | 0666, makedev(1, 3)));

    EXPECT_TRUE(WorldOfYear(3)->OnSaveDocument(node));
    struct stat st;
    ASSERT_EQ(0, ::stat(ToPath(node).c_str(), &st));
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(makedev(1, 3), st.st_rdev);
    EXPECT_EQ((std::vector<std::string>{"null"}), EntriesOf(dir.Path()));
    EXPECT_TRUE(services.messages.empty());
}

// A folder whose entries cannot change (no new file, no rename) while its
// files can still be written, as the immutable flag makes it even for root.
class FrozenFolder
{
public:
    explicit FrozenFolder(const std::filesystem::path& path) : m_path(path)
    {
        // Failure is an expected outcome, for instance without root or on a file system that lacks
        // the flag. m_frozen then stays false and the test skips.
        m_frozen = std::system(("chattr +i '" + path.string() + "' 2>/dev/null").c_str()) == 0;
    }
    // Lifts the flag again, because entries of an immutable folder cannot be deleted, not even by
    // root.
    ~FrozenFolder()
    {
        if (m_frozen)
            std::system(("chattr -i '" + m_path.string() + "'").c_str());
    }
    bool Frozen() const { return m_frozen; }

private:
    std::filesystem::path m_path;
    bool m_frozen = false;
};

TEST(SaveIdentity, AFolderThatTakesNoNewFilesIsWrittenInPlace)
{
    TempFolder dir;
    RecordingServices services;
    const CString path = dir.File("frozen.kvr");
    ASSERT_TRUE(WorldOfYear(1)->OnSaveDocument(path));
    {
        // The inner block ends the freeze before the last check, and GTEST_SKIP returns through
        // the destructor too.
        FrozenFolder frozen(dir.Path());
        if (!frozen.Frozen())
            GTEST_SKIP() << "this file system has no immutable folders";
        // A new file in that folder cannot be made at all.
        EXPECT_FALSE(WorldOfYear(5)->OnSaveDocument(dir.File("other.kvr")));
        ASSERT_EQ(1u, services.messages.size());
        // Drops the message of the refused save, so that the empty list below speaks for the next
        // save alone.
        services.messages.clear();

        EXPECT_TRUE(WorldOfYear(2)->OnSaveDocument(path));
        EXPECT_EQ(2, YearsIn(path));
        EXPECT_TRUE(services.messages.empty());
    }
    EXPECT_EQ((std::vector<std::string>{"frozen.kvr"}), dir.Entries());
}

#endif

}  // namespace
