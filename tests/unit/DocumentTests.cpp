// A document's reading and writing that fail part-way: whatever they throw is
// reported once, after the file has been let go and the wait cursor has
// ended, in the exception's own words where it has them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "framework/core/Archive.h"
#include "framework/core/ArchiveException.h"
#include "framework/core/Document.h"
#include "framework/core/File.h"
#include "framework/core/FileException.h"
#include "framework/core/FilePath.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixtures.h"

namespace {

// A document that reads or writes its first bytes and then calls m_fail.
class CFailingDoc : public CDocument
{
public:
    using CDocument::SaveInPlace;

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            for (int i = 0; i < 1000; ++i)
                ar << static_cast<BYTE>(0x5A);
            ar.Flush();
        }
        else
        {
            BYTE b = 0;
            ar >> b;
        }
        m_fail();
    }

    std::function<void()> m_fail;
};

// Records how things stand whenever a message is shown: whether the wait
// cursor is still up, whether m_watched can be opened exclusively (it cannot
// while the document's own handle on it is open, on Windows), and what the
// folder holds.
class WatchingServices : public RecordingServices
{
public:
    explicit WatchingServices(const TempFolder& dir) : m_dir(dir) {}

    int ShowMessage(LPCTSTR pszText, UINT nType) override
    {
        waitAtMessage.push_back(m_nWait);
        CFile probe;
        freeAtMessage.push_back(probe.Open(watched, CFile::modeRead | CFile::shareExclusive) != FALSE);
        entriesAtMessage = m_dir.Entries();
        return RecordingServices::ShowMessage(pszText, nType);
    }
    void BeginWaitCursor() override
    {
        ++m_nWait;
        ++waitsBegun;
    }
    void EndWaitCursor() override { --m_nWait; }

    CString watched;
    int waitsBegun = 0;
    std::vector<int> waitAtMessage;
    std::vector<bool> freeAtMessage;
    std::vector<std::string> entriesAtMessage;

private:
    const TempFolder& m_dir;
    int m_nWait = 0;
};

enum class Operation
{
    open,
    save,
    saveInPlace,
};

const char* NameOf(Operation op)
{
    switch (op)
    {
    case Operation::open:
        return "open";
    case Operation::save:
        return "save";
    default:
        return "save in place";
    }
}

TEST(DocumentFailure, WhatSerializeThrowsIsReportedAfterTheFileIsLetGo)
{
    const std::vector<std::uint8_t> old(3000, 0xA5);
    // What is thrown and the message it gives; an empty message is the operation's default.
    struct Thrown
    {
        const char* name;
        std::function<void()> doThrow;
        std::function<CString(const CString&)> message;
    };
    const std::vector<Thrown> thrown = {
        {"a bad format", [] { throw CArchiveException(CArchiveException::badSchema); },
         [](const CString&) { return CString(_T("Unexpected file format.")); }},
        {"an archive failure without words", [] { throw CArchiveException(CArchiveException::genericException); },
         [](const CString&) { return CString(); }},
        {"a full disk", [] { throw CFileException(CFileException::diskFull, 112, _T("elsewhere")); },
         [](const CString& path) { return _T("Disk full while accessing ") + path + _T("."); }},
        {"a file failure without words", [] { throw CFileException(CFileException::genericException); },
         [](const CString&) { return CString(); }},
        {"no memory", [] { throw std::bad_alloc(); }, [](const CString&) { return CString(); }},
    };
    for (Operation op : {Operation::open, Operation::save, Operation::saveInPlace})
    {
        for (const Thrown& t : thrown)
        {
            SCOPED_TRACE(std::string(NameOf(op)) + ", " + t.name);
            TempFolder dir;
            WatchingServices services(dir);
            const CString path = AfxFullPath(dir.File("world.kvr"));
            WriteBytes(path, old);
            services.watched = path;

            CFailingDoc doc;
            doc.m_fail = t.doThrow;
            doc.SetModifiedFlag(TRUE);
            BOOL bDone = TRUE;
            switch (op)
            {
            case Operation::open:
                bDone = doc.OnOpenDocument(path);
                break;
            case Operation::save:
                bDone = doc.OnSaveDocument(path);
                break;
            case Operation::saveInPlace:
                bDone = doc.SaveInPlace(path);
                break;
            }
            EXPECT_FALSE(bDone);
            CString expected = t.message(path);
            if (expected.IsEmpty())
                expected = op == Operation::open ? _T("Failed to open document.") : _T("Failed to save document.");
            EXPECT_EQ((std::vector<CString>{expected}), services.messages);
            EXPECT_EQ((std::vector<UINT>{MB_ICONEXCLAMATION | MB_OK}), services.messageTypes);
            // The wait cursor was up while reading or writing and gone when the message came.
            EXPECT_EQ(1, services.waitsBegun);
            EXPECT_EQ((std::vector<int>{0}), services.waitAtMessage);
            EXPECT_EQ((std::vector<bool>{true}), services.freeAtMessage);
            EXPECT_EQ((std::vector<std::string>{"world.kvr"}), services.entriesAtMessage);
            // Only writing in place touches the old file; a failed save leaves the document modified.
            if (op != Operation::saveInPlace)
            {
                EXPECT_EQ(old, ReadBytes(path));
            }
            EXPECT_TRUE(doc.IsModified());
        }
    }
}

// Wine's ReplaceFileW moves a folder that stands in the file's place aside
// instead of refusing it; the placing is made to fail through POSIX only.
#ifndef _WIN32
TEST(DocumentFailure, AFileThatCannotTakeTheNewOnesPlaceIsReportedAfterTheTemporaryFileIsGone)
{
    TempFolder dir;
    WatchingServices services(dir);
    const CString path = AfxFullPath(dir.File("world.kvr"));
    WriteBytes(path, std::vector<std::uint8_t>(100, 1));
    services.watched = path;

    // Once the new contents are written, a folder takes the old file's name.
    CFailingDoc doc;
    doc.m_fail = [&] {
        std::filesystem::remove(ToPath(path));
        std::filesystem::create_directory(ToPath(path));
    };
    doc.SetModifiedFlag(TRUE);
    EXPECT_FALSE(doc.OnSaveDocument(path));
    ASSERT_EQ(1u, services.messages.size());
    EXPECT_NE(services.messages[0].Find(path), -1) << services.messages[0].ToUtf8();
    EXPECT_EQ((std::vector<int>{0}), services.waitAtMessage);
    EXPECT_EQ((std::vector<std::string>{"world.kvr"}), services.entriesAtMessage);
    EXPECT_TRUE(std::filesystem::is_directory(ToPath(path)));
    EXPECT_TRUE(doc.IsModified());
}
#endif

}  // namespace
