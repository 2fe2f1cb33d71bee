// What a file's failing read, write or length throws: the system's own error,
// its cause and the file's full path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/File.h"
#include "framework/core/FileException.h"
#include "framework/core/FilePath.h"
#include "tests/support/TempFolder.h"

namespace {

// Translates the error with the platform's own mapping, so the test can check the cause without
// naming an error number that differs between systems.
int CauseOf(long lOsError)
{
#ifdef _WIN32
    return CFileException::OsErrorToException(lOsError);
#else
    return CFileException::ErrnoToException(static_cast<int>(lOsError));
#endif
}

TEST(FileFailure, AReadOrWriteTheFileWasNotOpenedForThrowsTheSystemsErrorForTheFile)
{
    TempFolder dir;
    const CString path = dir.File("some.kvr");
    WriteBytes(path, std::vector<std::uint8_t>(16, 7));
    struct Case
    {
        const char* name;
        UINT nOpenFlags;
        std::function<void(CFile&)> call;
    };
    // In the first case modeNoTruncate keeps modeCreate from emptying the existing file, which the
    // comparison at the end relies on.
    const std::vector<Case> cases = {
        {"read of a file opened for writing", CFile::modeWrite | CFile::modeNoTruncate | CFile::modeCreate,
         [](CFile& f) {
             BYTE b[4];
             f.Read(b, sizeof(b));
         }},
        {"write to a file opened for reading", CFile::modeRead,
         [](CFile& f) {
             const BYTE b[4] = {1, 2, 3, 4};
             f.Write(b, sizeof(b));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFile file;
        // Opening has to succeed, so that what is caught below comes from the call itself.
        ASSERT_TRUE(file.Open(path, c.nOpenFlags));
        try
        {
            c.call(file);
            // Reached only if the call returns normally; it records a failure and lets the loop go
            // on.
            ADD_FAILURE() << "nothing thrown";
        }
        catch (const CFileException& e)
        {
            // Neither "no error" nor a -1 placeholder will do: the system's code must have been
            // captured.
            EXPECT_NE(e.m_lOsError, 0);
            EXPECT_NE(e.m_lOsError, -1);
            EXPECT_EQ(e.m_cause, CauseOf(e.m_lOsError));
            EXPECT_NE(e.m_cause, CFileException::none);
            EXPECT_EQ(e.m_strFileName, AfxFullPath(path));
        }
        file.Close();
    }
    // The refused write must have left all 16 bytes alone.
    EXPECT_EQ((std::vector<std::uint8_t>(16, 7)), ReadBytes(path));
}

}  // namespace
