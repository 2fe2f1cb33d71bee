/*
 * Checks the byte layout an archive writes, what loading does when the data runs out, and the
 * causes CFile reports when an open fails. The archive tests use real files in a TempFolder or a
 * TrickleFile, whose short reads make the archive ask again for the rest of a value. Stored output
 * is compared as raw bytes, so the layout is checked apart from the loading code.
 */
#include <gtest/gtest.h>

#include "framework/core/Archive.h"
#include "framework/core/ArchiveException.h"
#include "framework/core/File.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TrickleFile.h"

namespace {

TEST(Archive, ValuesAreLittleEndianAndStraddleBufferRefills)
{
    TempFolder dir;
    const CString path = dir.File("values.bin");
    {
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
        // A buffer of 16 bytes forces values across buffer boundaries.
        CArchive ar(&f, CArchive::store, 16);
        // A group takes 1 + 4 + 1 + 2 = 8 bytes, so ten groups make the 80 bytes expected below,
        // five times the buffer.
        for (int i = 0; i < 10; ++i)
            ar << static_cast<BYTE>(0xB0 + i) << static_cast<std::int32_t>(-2 - i) << (i % 2 == 0) << WORD(0x1234);
        // Close passes the buffered bytes on to the file, so it has to come before f.Close().
        ar.Close();
        f.Close();
    }
    const auto bytes = ReadBytes(path);
    ASSERT_EQ(80u, bytes.size());
    // The group for i = 0: -2 is 0xFFFFFFFE, so FE comes first, the flag is 1, and 0x1234 is
    // written as 34 12.
    EXPECT_EQ((std::vector<std::uint8_t>{0xB0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0x34, 0x12}),
              std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8));

    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CArchive ar(&f, CArchive::load, 16);
    for (int i = 0; i < 10; ++i)
    {
        BYTE by = 0;
        std::int32_t n = 0;
        bool b = false;
        WORD w = 0;
        ar >> by >> n >> b >> w;
        EXPECT_EQ(0xB0 + i, by);
        EXPECT_EQ(-2 - i, n);
        EXPECT_EQ(i % 2 == 0, b);
        EXPECT_EQ(0x1234, w);
    }
    // All 80 bytes are used up by now, so a single further byte must raise endOfFile.
    BYTE extra = 0;
    try
    {
        ar >> extra;
        FAIL() << "read past the end";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
    }
}

TEST(Archive, ValueCutShortByTheEndOfTheFileIsNotStored)
{
    TempFolder dir;
    const CString path = dir.File("short.bin");
    WriteBytes(path, {1, 2, 3});
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeRead));
    CArchive ar(&f, CArchive::load);
    // Three bytes cannot fill a 32-bit value; the 99 shows that a failed load leaves its
    // destination alone.
    std::int32_t n = 99;
    EXPECT_THROW(ar >> n, CArchiveException);
    EXPECT_EQ(99, n);
}

TEST(Archive, LoadingGathersEachValueFromAsManyReadsAsItTakes)
{
    // Ten groups of a byte, a 32-bit number, a flag and a 16-bit number.
    std::vector<std::uint8_t> bytes;
    // The bytes are put together by hand, so loading is tested without relying on a storing
    // archive. The flag is 1 for odd i here, the reverse of the first test.
    for (int i = 0; i < 10; ++i)
    {
        const std::uint32_t n = static_cast<std::uint32_t>(-2 - i);
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(0xB0 + i), static_cast<std::uint8_t>(n),
                                   static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
                                   static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(i % 2), 0x34, 0x12});
    }
    struct Case
    {
        std::vector<UINT> readSizes;
        int bufferSize;
    };
    // A cap of 3 does not divide the 8-byte group, so reads end at shifting places inside the
    // values; 15 is one short of the small buffer, and 4096 has room for all 80 bytes.
    const Case cases[] = {{{1}, 16}, {{3}, 16}, {{2, 7, 1}, 16}, {{15}, 16}, {{1}, 4096}, {{5, 1, 1}, 4096}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "reads of " << testing::PrintToString(c.readSizes) << ", buffer "
                                        << c.bufferSize);
        // A new file for each case starts again at the first byte and the first read size.
        TrickleFile file(bytes, c.readSizes);
        CArchive ar(&file, CArchive::load, c.bufferSize);
        for (int i = 0; i < 10; ++i)
        {
            BYTE by = 0;
            std::int32_t n = 0;
            bool b = false;
            WORD w = 0;
            ar >> by >> n >> b >> w;
            ASSERT_EQ(0xB0 + i, by);
            ASSERT_EQ(-2 - i, n);
            ASSERT_EQ(i % 2 == 1, b);
            ASSERT_EQ(0x1234, w);
        }
        BYTE extra = 0;
        try
        {
            ar >> extra;
            FAIL() << "read past the end";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
        }
    }
}

TEST(Archive, ValueCutShortByTheEndIsNotStoredWhateverTheReads)
{
    // One byte arrives per read: the first four make 0x04030201, and the three left are too few
    // for a second number, so n keeps the first.
    TrickleFile file({1, 2, 3, 4, 5, 6, 7}, {1});
    CArchive ar(&file, CArchive::load);
    std::int32_t n = 99;
    ar >> n;
    EXPECT_EQ(0x04030201, n);
    EXPECT_THROW(ar >> n, CArchiveException);
    EXPECT_EQ(0x04030201, n);
}

TEST(Archive, ArchiveNotClosedWritesNothing)
{
    TempFolder dir;
    const CString path = dir.File("abandoned.bin");
    {
        CFile f;
        ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        // The archive is destroyed before the file, being declared after it, and without Close the
        // buffered value is dropped.
        ar << static_cast<std::int32_t>(5);
    }
    EXPECT_TRUE(ReadBytes(path).empty());
}

TEST(File, OpenFailuresCarryTheirCause)
{
    TempFolder dir;
    struct Case
    {
        CString path;
        UINT flags;
        int cause;
    };
    // A real directory is needed for the last case: opening it for writing as if it were a file
    // must be refused.
    std::filesystem::create_directory(dir.Path() / "folder");
    const Case cases[] = {
        {dir.File("none.kvr"), CFile::modeRead, CFileException::fileNotFound},
        {dir.File("nofolder/none.kvr"), CFile::modeRead, CFileException::badPath},
        {dir.File("nofolder/new.kvr"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {dir.File("folder"), CFile::modeWrite, CFileException::accessDenied},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path.ToUtf8());
        CFile f;
        CFileException fe;
        EXPECT_FALSE(f.Open(c.path, c.flags, &fe));
        EXPECT_EQ(c.cause, fe.m_cause);
        EXPECT_FALSE(f.IsOpen());
    }
}

#ifdef _WIN32
TEST(File, ReadingLetsOthersReadButNotWrite)
{
    TempFolder dir;
    const CString path = dir.File("shared.kvr");
    WriteBytes(path, {1, 2, 3});
    CFile reader;
    ASSERT_TRUE(reader.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CFile otherReader;
    EXPECT_TRUE(otherReader.Open(path, CFile::modeRead | CFile::shareDenyNone));
    // The writer denies nothing itself, so the violation comes from the first reader's
    // shareDenyWrite.
    CFile writer;
    CFileException fe;
    EXPECT_FALSE(writer.Open(path, CFile::modeWrite | CFile::shareDenyNone, &fe));
    EXPECT_EQ(CFileException::sharingViolation, fe.m_cause);
}
#endif

}  // namespace
