// What kvrtool writes over keeps what it is: its mode and owner (attributes on
// Windows), a link stays a link, a device stays a device; and an output that
// is the input itself is refused, however it is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/kvrtool/ToolTestSupport.h"
#include "tests/support/TempFolder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

// Directory iteration has no fixed order, so listings are sorted before they are compared.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Gives a pattern and a world a second name each through hard links, and keeps their contents and
// the folder listing from before the tool runs, for the tests to compare with afterwards.
class KvrtoolSameFile : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteText(m_dir, "glider.rle", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
        m_pattern = ReadText(m_dir, "glider.rle");
        // A hard link is the same file under another name, with no link to follow: comparing path
        // texts, even resolved ones, cannot tell that the two are one.
        std::filesystem::create_hard_link(m_dir.Path() / "glider.rle", m_dir.Path() / "hard.rle");
        WorldBytes world;
        world.years = 4;
        world.field.at(10, 10) = 32;
        WriteWorldFile(m_dir, "w.kvr", world);
        m_world = ReadBytes(m_dir.File("w.kvr"));
        std::filesystem::create_hard_link(m_dir.Path() / "w.kvr", m_dir.Path() / "w-too.png");
        // Taken last, so that the listing holds both hard links; a file left behind by a run then
        // shows up as a difference.
        m_before = Sorted(m_dir.Entries());
    }

    std::string In(const char* name) const { return PathIn(m_dir, name); }

    TempFolder m_dir;
    std::string m_pattern;
    std::vector<std::uint8_t> m_world;
    std::vector<std::string> m_before;
};

TEST_F(KvrtoolSameFile, AnOutputThatIsTheInputIsRefusedHoweverItIsNamed)
{
    // The folder path must end in a separator here, as "./glider.rle" is appended to it directly.
    // That makes a different text for the same file.
    const std::string folder = PathIn(m_dir, "");
    const struct
    {
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        {{"import", In("glider.rle"), "-o", In("glider.rle")}, In("glider.rle")},
        {{"import", In("glider.rle"), "-o", folder + "./glider.rle"}, folder + "./glider.rle"},
        {{"import", In("glider.rle"), "-o", In("hard.rle")}, In("hard.rle")},
        {{"export", In("w.kvr"), "-o", In("w-too.png")}, In("w-too.png")},
    };
    for (const auto& c : cases)
    {
        const ToolResult result = RunKvrtool(c.args);
        EXPECT_EQ(1, result.status) << c.output;
        // The message repeats both paths as they were given on the command line, so the "./"
        // spelling is expected unchanged.
        EXPECT_EQ("kvrtool: " + c.output + " is the " + (c.args[0] == "import" ? "pattern file " : "world file ") +
                      c.args[1] + " itself; give another output file\n",
                  result.err);
        // Both inputs are compared after each case: a refusal that came after the output was
        // opened for writing would already have emptied the input.
        EXPECT_EQ(m_pattern, ReadText(m_dir, "glider.rle"));
        EXPECT_EQ(m_world, ReadBytes(m_dir.File("w.kvr")));
        EXPECT_EQ(m_before, Sorted(m_dir.Entries()));
    }
}

TEST_F(KvrtoolSameFile, RunningIntoTheWorldItselfIsRunningInPlace)
{
    ASSERT_EQ(0, RunKvrtool({"run", In("w.kvr"), "-n", "3", "-o", In("w.kvr")}).status);
    // The fixture's world starts at year 4, and 3 more years make 7.
    EXPECT_EQ(7, ReadWorldFile(m_dir, "w.kvr").years);
    EXPECT_EQ(m_before, Sorted(m_dir.Entries()));
}

#ifdef _WIN32

DWORD Attributes(const TempFolder& dir, const char* name)
{
    return ::GetFileAttributesW(dir.File(name).GetString());
}

TEST(KvrtoolReplacing, AWorldKeepsItsAttributes)
{
    TempFolder dir;
    WriteWorldFile(dir, "w.kvr", WorldBytes{});
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    ASSERT_TRUE(::SetFileAttributesW(dir.File("w.kvr").GetString(), kKept));
    // Makes sure that the file system took the attributes before the run, or the check after it
    // would prove nothing.
    ASSERT_EQ(kKept, Attributes(dir, "w.kvr") & kKept);
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "w.kvr"), "-n", "2"}).status);
    EXPECT_EQ(2, ReadWorldFile(dir, "w.kvr").years);
    // Masked because the file may carry other attribute bits, which are not compared.
    EXPECT_EQ(kKept, Attributes(dir, "w.kvr") & kKept);
    EXPECT_EQ((std::vector<std::string>{"w.kvr"}), dir.Entries());
}

#else

// Uses lstat, so a symbolic link is described itself and not its target; the S_ISLNK checks depend
// on that. A failed call is recorded as a test failure and gives back a zeroed struct, since
// gtest's ASSERT macros cannot be used in a function that returns a value.
struct stat StatOf(const TempFolder& dir, const char* name)
{
    struct stat st = {};
    EXPECT_EQ(0, ::lstat((dir.Path() / name).c_str(), &st)) << name;
    return st;
}

TEST(KvrtoolReplacing, AWorldKeepsItsMode)
{
    TempFolder dir;
    WriteWorldFile(dir, "w.kvr", WorldBytes{});
    // 0604 is not what a new file gets under the common umask 022 (0666 becomes 0644), so a
    // replacement made with default permissions is noticed.
    ASSERT_EQ(0, ::chmod((dir.Path() / "w.kvr").c_str(), 0604));
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "w.kvr"), "-n", "2"}).status);
    EXPECT_EQ(2, ReadWorldFile(dir, "w.kvr").years);
    // 07777 keeps the permission, set-id and sticky bits and drops the file type, which st_mode
    // also holds.
    EXPECT_EQ(0604u, StatOf(dir, "w.kvr").st_mode & 07777);
    // The first export creates the file, its mode is then narrowed, and the second export has to
    // write over it without widening the mode again.
    ASSERT_EQ(0, RunKvrtool({"export", PathIn(dir, "w.kvr"), "-o", PathIn(dir, "w.rle")}).status);
    ASSERT_EQ(0, ::chmod((dir.Path() / "w.rle").c_str(), 0600));
    ASSERT_EQ(0, RunKvrtool({"export", PathIn(dir, "w.kvr"), "-o", PathIn(dir, "w.rle")}).status);
    EXPECT_EQ(0600u, StatOf(dir, "w.rle").st_mode & 07777);
}

TEST(KvrtoolReplacing, AWorldOfAnotherOwnerKeepsItsOwnerAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another owner needs root";
    TempFolder dir;
    WriteWorldFile(dir, "w.kvr", WorldBytes{});
    const std::string path = (dir.Path() / "w.kvr").string();
    // The ids differ from root's 0, so a file newly created by this process and put in the world's
    // place would show a different owner.
    ASSERT_EQ(0, ::chown(path.c_str(), 65534, 65534));
    ASSERT_EQ(0, ::chmod(path.c_str(), 0600));
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "w.kvr"), "-n", "1"}).status);
    const struct stat st = StatOf(dir, "w.kvr");
    EXPECT_EQ(65534u, st.st_uid);
    EXPECT_EQ(65534u, st.st_gid);
    EXPECT_EQ(0600u, st.st_mode & 07777);
    EXPECT_EQ(1, ReadWorldFile(dir, "w.kvr").years);
}

TEST(KvrtoolReplacing, ALinkIsWrittenThroughToItsTarget)
{
    TempFolder dir;
    std::filesystem::create_directory(dir.Path() / "worlds");
    WriteWorldFile(dir, "worlds/real.kvr", WorldBytes{});
    // A relative link target counts from the folder of the link, not from the working directory,
    // so this leads to worlds/real.kvr inside the temporary folder.
    std::filesystem::create_symlink("worlds/real.kvr", dir.Path() / "link.kvr");
    // A link to a file that is not there yet: the file is made where it leads.
    std::filesystem::create_symlink("worlds/new.kvr", dir.Path() / "dangling.kvr");
    WriteText(dir, "glider.rle", "x = 3, y = 3\nbo$2bo$3o!\n");

    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "link.kvr"), "-n", "5"}).status);
    EXPECT_TRUE(S_ISLNK(StatOf(dir, "link.kvr").st_mode));
    EXPECT_EQ(5, ReadWorldFile(dir, "worlds/real.kvr").years);
    ASSERT_EQ(0, RunKvrtool({"import", PathIn(dir, "glider.rle"), "-o", PathIn(dir, "dangling.kvr")}).status);
    EXPECT_TRUE(S_ISLNK(StatOf(dir, "dangling.kvr").st_mode));
    // The glider has five living cells, so this shows that the import's content arrived at the end
    // of the link.
    EXPECT_EQ(5, ReadWorldFile(dir, "worlds/new.kvr").field.LiveCount());
    EXPECT_EQ((std::vector<std::string>{"dangling.kvr", "glider.rle", "link.kvr", "worlds"}), Sorted(dir.Entries()));
    // The target's folder is listed too, as a temporary file could be left beside the target as
    // well as beside the link.
    EXPECT_EQ((std::vector<std::string>{"new.kvr", "real.kvr"}),
              Sorted([&dir] {
                  std::vector<std::string> names;
                  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "worlds"))
                      names.push_back(entry.path().filename().string());
                  return names;
              }()));
}

TEST(KvrtoolReplacing, ADeviceIsWrittenAndStaysADeviceAsRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    TempFolder dir;
    const std::string node = (dir.Path() / "null").string();
    // Character device 1, 3 is the null device on Linux: writing to it succeeds and the data is
    // dropped. A tool that renames a finished file over its output would turn the node into a
    // regular file.
    ASSERT_EQ(0, ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)));
    ASSERT_EQ(0, ::mknod((node + ".rle").c_str(), S_IFCHR | 0666, makedev(1, 3)));
    WriteWorldFile(dir, "w.kvr", WorldBytes{});
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "w.kvr"), "-n", "1", "-o", node}).status);
    ASSERT_EQ(0, RunKvrtool({"export", PathIn(dir, "w.kvr"), "-o", node + ".rle"}).status);
    for (const char* name : {"null", "null.rle"})
    {
        const struct stat st = StatOf(dir, name);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << name;
        // st_rdev is the device that the node stands for, while st_dev would be the file system
        // holding it.
        EXPECT_EQ(makedev(1, 3), st.st_rdev) << name;
    }
    EXPECT_EQ((std::vector<std::string>{"null", "null.rle", "w.kvr"}), Sorted(dir.Entries()));
}

#endif

}  // namespace
