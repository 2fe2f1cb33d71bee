/*
 * Checks how worlds are written to disk and read back, first with the document alone and then
 * through a single-document template on a fake frame. FileBytes builds the expected file
 * independently of the document's own writing code, so an error made alike in saving and loading
 * still shows. The OpenWorld fixture starts each test with a running world of known settings. Its
 * tests separate three outcomes: a file that cannot be opened changes nothing, one that ends too
 * early leaves a fresh world, and a whole one replaces the world. Messages to the user are
 * recorded and compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <random>

#include "framework/core/Archive.h"
#include "framework/core/FileException.h"
#include "framework/core/FilePath.h"
#include "framework/core/SingleDocTemplate.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServices.h"
#include "tests/support/TrickleFile.h"
#include "tests/support/WorldFixtures.h"
#include "world/KestovarDoc.h"

namespace {

// Two four-byte numbers, two single bytes and 512 x 512 cells: 8 + 2 + 262144.
constexpr size_t kFileSize = 262154;

std::unique_ptr<CKestovarDoc> MakeDoc()
{
    // CreateObject returns a base pointer to a new object that the caller owns. The static_cast
    // holds because the runtime class asked is that of CKestovarDoc itself.
    return std::unique_ptr<CKestovarDoc>(static_cast<CKestovarDoc*>(RUNTIME_CLASS(CKestovarDoc)->CreateObject()));
}

// A world file's bytes: header fields, then cells column by column.
std::vector<std::uint8_t> FileBytes(std::int32_t zoom, std::int32_t years, std::uint8_t lifetime, std::uint8_t inf,
                                    const Field& field)
{
    std::vector<std::uint8_t> b;
    // Each number goes out low byte first, so 999 gives E7 03 00 00. It is made unsigned before
    // the shift, so that negative years are plain bit patterns.
    for (std::int32_t v : {zoom, years})
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    b.push_back(lifetime);
    b.push_back(inf);
    // The column is the outer loop, while the document keeps its cells row by row. The cell at row
    // 7, column 8 is therefore at 10 + 8 * 512 + 7 = 4113 in the file, but at 7 * 512 + 8 in
    // m_cells.
    for (int c = 0; c < kWorldSize; ++c)
        for (int r = 0; r < kWorldSize; ++r)
            b.push_back(field.at(r, c));
    return b;
}

TEST(WorldFile, SavedWorldOpensAgainUnchanged)
{
    TempFolder dir;
    RecordingServices services;
    // A fixed seed gives the same field on every run, so a failure can be repeated.
    std::mt19937 rng(5);
    const Field field = RandomBytes(rng);
    auto doc = MakeDoc();
    std::memcpy(doc->m_cells, field.cells.data(), kCellCount);
    doc->m_nYears = -123456789;
    doc->m_nLifetime = 201;
    doc->m_bInfinite = true;
    // The value has to lie within 1 to 4, as reading bounds it and the round trip would not give
    // back any other.
    doc->m_nZoom = 3;
    const CString path = dir.File("world.kvr");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    const auto bytes = ReadBytes(path);
    ASSERT_EQ(kFileSize, bytes.size());
    // Every byte in its place: the header, then the cells column by column.
    const auto want = FileBytes(3, -123456789, 201, 1, field);
    // This form of mismatch reads as many bytes from the file as are expected, so the size has to
    // be asserted before it.
    const auto diff = std::mismatch(want.begin(), want.end(), bytes.begin());
    EXPECT_TRUE(diff.first == want.end()) << "first difference at offset " << (diff.first - want.begin());

    // A second document reads the file, so that nothing left over in the first can pass for
    // something read.
    auto back = MakeDoc();
    ASSERT_TRUE(back->OnOpenDocument(path));
    EXPECT_EQ(3, back->m_nZoom);
    EXPECT_EQ(-123456789, back->m_nYears);
    EXPECT_EQ(201, back->m_nLifetime);
    EXPECT_TRUE(back->m_bInfinite);
    EXPECT_EQ(0, std::memcmp(field.cells.data(), back->m_cells, kCellCount));
    EXPECT_FALSE(back->IsModified());
    EXPECT_TRUE(services.messages.empty());
    // The saved file is the only entry, so saving leaves no temporary file beside it.
    EXPECT_EQ((std::vector<std::string>{"world.kvr"}), dir.Entries());
}

TEST(WorldFile, WorldDeliveredInShortReadsIsReadWhole)
{
    std::mt19937 rng(9);
    const Field field = RandomBytes(rng);
    // Sizes of one and three bytes are smaller than the four-byte zoom, so a single field has to
    // be put together from several reads.
    for (const std::vector<UINT>& readSizes : {std::vector<UINT>{1}, {3, 4093}, {511, 1, 4096}})
    {
        SCOPED_TRACE(testing::PrintToString(readSizes));
        TrickleFile file(FileBytes(2, 654321, 99, 1, field), readSizes);
        auto doc = MakeDoc();
        // The archive is declared after the file it reads from, so it is destroyed first and never
        // outlives it.
        CArchive ar(&file, CArchive::load);
        doc->Serialize(ar);
        EXPECT_EQ(2, doc->m_nZoom);
        EXPECT_EQ(654321, doc->m_nYears);
        EXPECT_EQ(99, doc->m_nLifetime);
        EXPECT_TRUE(doc->m_bInfinite);
        EXPECT_EQ(0, std::memcmp(field.cells.data(), doc->m_cells, kCellCount));
    }
}

TEST(WorldFile, NamesOutsideAnyCodePageSaveAndOpen)
{
    TempFolder dir;
    RecordingServices services;
    auto doc = MakeDoc();
    std::memset(doc->m_cells, 0, sizeof(doc->m_cells));
    doc->m_nYears = 321;
    const CString path = dir.File("Мир – 世界 ☺.kvr");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    auto back = MakeDoc();
    ASSERT_TRUE(back->OnOpenDocument(path));
    EXPECT_EQ(321, back->m_nYears);
    // The document was opened directly and not through the template, so the test gives it its
    // path, from which the title follows. FALSE keeps the path out of the recent files.
    back->SetPathName(path, FALSE);
    EXPECT_EQ(CString::FromUtf8("Мир – 世界 ☺.kvr"), back->GetTitle());
    EXPECT_TRUE(services.messages.empty());
}

TEST(WorldFile, AnyNonZeroInfiniteByteReadsAsOnAndIsWrittenAsOne)
{
    TempFolder dir;
    const CString path = dir.File("seven.kvr");
    WriteBytes(path, FileBytes(2, 5, 9, 7, Field()));
    auto doc = MakeDoc();
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_TRUE(doc->m_bInfinite);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    // Offset 9 follows the two four-byte numbers and the lifetime: 4 + 4 + 1. The 7 that was read
    // must not be written back as it was.
    EXPECT_EQ(1, ReadBytes(path)[9]);
}

TEST(WorldFile, LongerFileOfAnyNameOpensFromItsFirstBlock)
{
    TempFolder dir;
    const CString path = dir.File("notes.txt");
    Field field;
    // Row 511, column 0 tells the two orders apart: in the file it is the last cell of the first
    // column, in memory the first cell of the last row. A reader that mixed them up would put the
    // 3 at index 511.
    field.at(511, 0) = 3;
    auto bytes = FileBytes(4, 77, 12, 0, field);
    // The thousand extra bytes are not zero, so reading on into them would show up in the count of
    // live cells below.
    bytes.resize(kFileSize + 1000, 0xEE);
    WriteBytes(path, bytes);
    auto doc = MakeDoc();
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_EQ(4, doc->m_nZoom);
    EXPECT_EQ(77, doc->m_nYears);
    EXPECT_EQ(3, doc->m_cells[511 * kWorldSize]);
    EXPECT_EQ(1, Field{std::vector<std::uint8_t>(doc->m_cells, doc->m_cells + kCellCount)}.LiveCount());
}

TEST(WorldFile, MagnificationIsBoundedIntoOneToFourWhenRead)
{
    struct Case
    {
        std::int32_t stored;
        std::int32_t read;
    };
    const Case cases[] = {{INT_MIN, 1}, {-5, 1}, {0, 1}, {1, 1}, {2, 2}, {4, 4}, {5, 4}, {INT_MAX, 4}};
    TempFolder dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        const CString path = dir.File("zoom.kvr");
        WriteBytes(path, FileBytes(c.stored, 0, 32, 0, Field()));
        auto doc = MakeDoc();
        ASSERT_TRUE(doc->OnOpenDocument(path));
        EXPECT_EQ(c.read, doc->m_nZoom);
    }
}

// A single-document template on a fake frame, with a running world whose
// settings differ from the defaults.
class OpenWorld : public testing::Test
{
protected:
    // Opens a new world and gives it values that neither a fresh world nor the test files have, so
    // that each test can tell a world kept from one replaced. If the document is missing, the
    // fatal check ends the set-up and the test body does not run.
    void SetUp() override
    {
        tmpl = std::make_unique<CSingleDocTemplate>(128, RUNTIME_CLASS(CKestovarDoc), RUNTIME_CLASS(CObject),
                                                    RUNTIME_CLASS(CObject));
        tmpl->SetDocString(_T("Kestovar\n\nKestovar\nKestovar Files (*.kvr)\n.kvr\nKestovar.Document\n")
                               _T("Kestovar.Document"));
        tmpl->SetFrameHost(&host);
        doc = static_cast<CKestovarDoc*>(tmpl->OpenDocumentFile(nullptr));
        ASSERT_NE(nullptr, doc);
        doc->m_nLifetime = 10;
        doc->m_nZoom = 2;
        doc->m_nYears = 500;
        std::memset(doc->m_cells, 0, sizeof(doc->m_cells));
        doc->m_cells[12345] = 9;
        // Messages from the set-up are dropped, so the tests can compare the whole list with what
        // they cause themselves.
        services.messages.clear();
    }

    // Some tests call this themselves to begin with no document, and the framework calls it again
    // afterwards. The check for an open frame makes the second call harmless. After an early call
    // the doc member must not be used any more.
    void TearDown() override
    {
        if (tmpl->GetOpenFrame() != nullptr)
            host.DestroyFrame(tmpl->GetOpenFrame());
    }

    TempFolder dir;
    RecordingServices services;
    // The template keeps a pointer to this host, so the host is declared before it and destroyed
    // after it.
    FakeFrameHost host;
    std::unique_ptr<CSingleDocTemplate> tmpl;
    // The fixture does not own the document; it belongs to the template and its frame.
    CKestovarDoc* doc = nullptr;
};

TEST_F(OpenWorld, NewWorldIsUntitledAndGetsItsInitialUpdate)
{
    EXPECT_EQ(CString(_T("Untitled")), doc->GetTitle());
    EXPECT_EQ(1, host.created);
    EXPECT_EQ(1, host.initialUpdates);
    // A second new world reuses the same document and frame: nothing more is created, but the
    // views get another initial update. The years start again at zero while the magnification
    // stays at 2.
    EXPECT_EQ(doc, tmpl->OpenDocumentFile(nullptr));
    EXPECT_EQ(1, host.created);
    EXPECT_EQ(2, host.initialUpdates);
    EXPECT_EQ(0, doc->m_nYears);
    EXPECT_EQ(2, doc->m_nZoom);
}

TEST_F(OpenWorld, ShortFilesGiveAFreshWorldWithTheSettingsReadSoFar)
{
    struct Case
    {
        size_t length;
        std::int32_t zoom;
        int lifetime;
        bool infinite;
    };
    // The file holds zoom 3, lifetime 77, infinite on; each setting counts once read whole.
    const Case cases[] = {{1, 2, 10, false},    {3, 2, 10, false},  {5, 3, 10, false},
                          {8, 3, 10, false},    {9, 3, 77, false},  {10, 3, 77, true},
                          {4096, 3, 77, true},  {4097, 3, 77, true}, {kFileSize - 1, 3, 77, true}};
    Field field;
    field.at(0, 0) = 1;
    const auto full = FileBytes(3, 999, 77, 1, field);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.length << " bytes");
        // All rows share one document, so its settings go back to known values first; otherwise
        // those read in the row before would look like defaults that were kept.
        doc->m_nZoom = 2;
        doc->m_nLifetime = 10;
        doc->m_bInfinite = false;
        doc->SetPathName(dir.File("current.kvr"), FALSE);
        services.messages.clear();
        // The host's counters run on through the loop, so each row compares with their values just
        // before the open.
        const int updatesBefore = host.initialUpdates;
        const int viewUpdatesBefore = host.viewUpdates;

        const CString path = dir.File("short.kvr");
        WriteBytes(path, std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(c.length)));
        // The null result only says that the file was not opened: the template still holds its
        // document, now with a fresh world.
        EXPECT_EQ(nullptr, tmpl->OpenDocumentFile(path));
        EXPECT_EQ((std::vector<CString>{_T("Unexpected file format.")}), services.messages);
        EXPECT_EQ(MB_ICONEXCLAMATION | MB_OK, services.messageTypes.at(0));
        EXPECT_EQ(CString(_T("Untitled")), doc->GetTitle());
        EXPECT_TRUE(doc->GetPathName().IsEmpty());
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(0, doc->m_nYears);
        EXPECT_EQ(c.zoom, doc->m_nZoom);
        EXPECT_EQ(c.lifetime, doc->m_nLifetime);
        EXPECT_EQ(c.infinite, doc->m_bInfinite);
        // The fresh square is seeded with the lifetime in force.
        for (int i = 0; i < kCellCount; ++i)
            ASSERT_TRUE(doc->m_cells[i] == 0 || doc->m_cells[i] == c.lifetime);
        // No initial update, but the views are told once of the fresh world.
        EXPECT_EQ(updatesBefore, host.initialUpdates);
        EXPECT_EQ(viewUpdatesBefore + 1, host.viewUpdates);
        EXPECT_EQ(tmpl->GetOpenDocument(), doc);
    }
}

TEST_F(OpenWorld, EmptyFileOpensWithoutReadingAndTheWorldRunsOn)
{
    const CString path = dir.File("empty.kvr");
    WriteBytes(path, {});
    EXPECT_EQ(doc, tmpl->OpenDocumentFile(path));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(AfxFullPath(path), doc->GetPathName());
    EXPECT_EQ(CString(_T("empty.kvr")), doc->GetTitle());
    // An empty file has nothing to read, so the running world keeps its cells, years and
    // magnification, although the document takes the file's name and the views get an initial
    // update.
    EXPECT_EQ(500, doc->m_nYears);
    EXPECT_EQ(9, doc->m_cells[12345]);
    EXPECT_EQ(2, doc->m_nZoom);
    EXPECT_EQ(2, host.initialUpdates);
    EXPECT_EQ((std::vector<CString>{AfxFullPath(path)}), services.recentFiles);
}

TEST_F(OpenWorld, FullFileReplacesTheWorldAndTakesItsName)
{
    const CString path = dir.File("glider.kvr");
    Field field;
    field.at(7, 8) = 200;
    WriteBytes(path, FileBytes(4, 42, 5, 0, field));
    EXPECT_EQ(doc, tmpl->OpenDocumentFile(path));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(CString(_T("glider.kvr")), doc->GetTitle());
    EXPECT_EQ(42, doc->m_nYears);
    EXPECT_EQ(4, doc->m_nZoom);
    EXPECT_EQ(200, doc->m_cells[7 * kWorldSize + 8]);
    // The set-up left a 9 in this cell; the file's zero must overwrite it, so a load replaces the
    // world and does not merge into it.
    EXPECT_EQ(0, doc->m_cells[12345]);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(2, host.initialUpdates);
    // A successful open reaches the views through the initial update alone; the separate view
    // update belongs to the file that fails part-way.
    EXPECT_EQ(0, host.viewUpdates);
}

TEST_F(OpenWorld, FileThatCannotBeOpenedLeavesEverythingAsItWas)
{
    // A named document lets the test see that the failed open leaves title and path alone, which
    // it could not tell from an untitled one.
    doc->SetPathName(dir.File("current.kvr"), FALSE);
    const CString title = doc->GetTitle();
    const CString missing = dir.File("missing.kvr");
    EXPECT_EQ(nullptr, tmpl->OpenDocumentFile(missing));
    EXPECT_EQ((std::vector<CString>{AfxFullPath(missing) + _T(" was not found.")}), services.messages);
    EXPECT_EQ(title, doc->GetTitle());
    EXPECT_EQ(dir.File("current.kvr"), doc->GetPathName());
    EXPECT_EQ(500, doc->m_nYears);
    EXPECT_EQ(9, doc->m_cells[12345]);
    EXPECT_EQ(10, doc->m_nLifetime);
    EXPECT_EQ(0, host.viewUpdates);

    // A folder that does not exist is a bad path, not a missing file.
    services.messages.clear();
    const CString badPath = dir.File("no-such-folder/world.kvr");
    EXPECT_EQ(nullptr, tmpl->OpenDocumentFile(badPath));
    ASSERT_EQ(1u, services.messages.size());
    EXPECT_EQ(AfxFullPath(badPath) + _T(" contains an invalid path."), services.messages[0]);
    EXPECT_EQ(500, doc->m_nYears);
}

TEST_F(OpenWorld, ModifiedWorldWhoseSaveWasDeclinedOutlivesAFileThatCannotBeOpened)
{
    // A folder bearing the name of a world file exists but cannot be opened as one, which gives
    // the third kind of failure, access denied.
    std::filesystem::create_directory(ToPath(dir.File("folder.kvr")));
    struct Case
    {
        CString path;
        CString message;
    };
    const Case cases[] = {
        {dir.File("missing.kvr"), AfxFullPath(dir.File("missing.kvr")) + _T(" was not found.")},
        {dir.File("no-such-folder/w.kvr"), AfxFullPath(dir.File("no-such-folder/w.kvr")) + _T(" contains an invalid path.")},
        {dir.File("folder.kvr"), _T("Access to ") + AfxFullPath(dir.File("folder.kvr")) + _T(" was denied.")},
    };
    const CString current = dir.File("current.kvr");
    doc->SetPathName(current, FALSE);
    doc->SetModifiedFlag(TRUE);
    // Declining to save permits the document to be given up, but that must not happen before the
    // new file has been opened. So the question comes first in the messages, the error second, and
    // the document stays modified.
    services.answer = IDNO;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path.ToUtf8());
        services.messages.clear();
        EXPECT_EQ(nullptr, tmpl->OpenDocumentFile(c.path));
        EXPECT_EQ((std::vector<CString>{_T("Save changes to ") + AfxFullPath(current) + _T("?"), c.message}),
                  services.messages);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(AfxFullPath(current), doc->GetPathName());
        EXPECT_EQ(CString(_T("current.kvr")), doc->GetTitle());
        EXPECT_EQ(500, doc->m_nYears);
        EXPECT_EQ(9, doc->m_cells[12345]);
        EXPECT_EQ(10, doc->m_nLifetime);
        EXPECT_EQ(2, doc->m_nZoom);
        EXPECT_EQ(1, host.initialUpdates);
    }

    // A read that began and failed still gives a fresh world.
    const CString path = dir.File("short.kvr");
    // Five bytes: a whole zoom of 4 and a single byte of the years. The zoom counts as read, while
    // the years start from zero.
    WriteBytes(path, {4, 0, 0, 0, 1});
    services.messages.clear();
    EXPECT_EQ(nullptr, tmpl->OpenDocumentFile(path));
    // The document is still modified, so the question about saving can come before the error; only
    // the last message is compared.
    EXPECT_EQ(CString(_T("Unexpected file format.")), services.messages.back());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(CString(_T("Untitled")), doc->GetTitle());
    EXPECT_EQ(0, doc->m_nYears);
    EXPECT_EQ(4, doc->m_nZoom);
}

TEST_F(OpenWorld, EmptyFileNamedAtStartUpGivesAnEmptyWorldOfYearZero)
{
    TearDown();
    const CString path = dir.File("empty.kvr");
    WriteBytes(path, {});
    // The set-up's document is gone, so the test works with the one returned here. With no running
    // world to keep, the empty file leaves the values of a new document: zoom 1, lifetime 32 and
    // no live cells.
    CKestovarDoc* opened = static_cast<CKestovarDoc*>(tmpl->OpenDocumentFile(path));
    ASSERT_NE(nullptr, opened);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(CString(_T("empty.kvr")), opened->GetTitle());
    EXPECT_EQ(0, opened->m_nYears);
    EXPECT_EQ(0, Field{std::vector<std::uint8_t>(opened->m_cells, opened->m_cells + kCellCount)}.LiveCount());
    EXPECT_EQ(1, opened->m_nZoom);
    EXPECT_EQ(32, opened->m_nLifetime);
}

TEST_F(OpenWorld, StartUpWithAnUnreadableFileRemovesWhatItMade)
{
    TearDown();
    const CString path = dir.File("short.kvr");
    // Three bytes are not even a whole zoom, so reading fails at the first field.
    WriteBytes(path, {1, 2, 3});
    ASSERT_EQ(nullptr, tmpl->GetOpenDocument());
    EXPECT_EQ(nullptr, tmpl->OpenDocumentFile(path));
    EXPECT_EQ((std::vector<CString>{_T("Unexpected file format.")}), services.messages);
    EXPECT_EQ(nullptr, tmpl->GetOpenDocument());
    EXPECT_EQ(nullptr, tmpl->GetOpenFrame());
    // Both frames are counted, the one from the set-up and the one made for this file, so equal
    // numbers mean that none is left behind.
    EXPECT_EQ(host.created, host.destroyed);
}

TEST_F(OpenWorld, FrameThatCannotBeMadeIsReported)
{
    TearDown();
    // The old frame has to be gone first: with one still open, the template would reuse it and
    // never ask the host for another.
    host.failCreate = true;
    EXPECT_EQ(nullptr, tmpl->OpenDocumentFile(nullptr));
    EXPECT_EQ((std::vector<CString>{_T("Failed to create empty document.")}), services.messages);
    EXPECT_EQ(nullptr, tmpl->GetOpenDocument());
}

TEST_F(OpenWorld, SavedFileRenewsTitleAndRecentListOnlyThroughPathName)
{
    const CString path = dir.File("saved.kvr");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    // Saving writes the file but does not rename the document. Only SetPathName below brings the
    // new title, and, called without FALSE, the entry among the recent files.
    EXPECT_EQ(CString(_T("Untitled")), doc->GetTitle());
    doc->SetPathName(path);
    EXPECT_EQ(CString(_T("saved.kvr")), doc->GetTitle());
    EXPECT_EQ((std::vector<CString>{AfxFullPath(path)}), services.recentFiles);
    EXPECT_GT(host.titleChanges, 0);
}

// A world whose writing fails part-way, as on a full disk.
class CFailingDoc : public CKestovarDoc
{
public:
    void Serialize(CArchive& ar) override
    {
        // Only storing fails; loading goes to the real document unchanged.
        if (!ar.IsStoring())
            return CKestovarDoc::Serialize(ar);
        for (int i = 0; i < 10000; ++i)
            ar << static_cast<BYTE>(0x77);
        // Without the flush some bytes could still wait in the archive's buffer when the exception
        // leaves. The test needs them written, so that a save straight into the old file would
        // have damaged it.
        ar.Flush();
        // The name given here differs from the target on purpose of the check below: the message
        // has to show the path the user chose, not the one in the exception.
        throw CFileException(CFileException::diskFull, 112, _T("whatever"));
    }
};

TEST(WorldFileSave, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    TempFolder dir;
    RecordingServices services;
    const CString path = dir.File("keep.kvr");
    std::vector<std::uint8_t> old(kFileSize);
    // The pattern differs from the constant 0x77 that the failing document writes, so even a
    // partial overwrite would be noticed.
    for (size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<std::uint8_t>(i * 7);
    WriteBytes(path, old);

    CFailingDoc doc;
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(old, ReadBytes(path));
    EXPECT_EQ((std::vector<std::string>{"keep.kvr"}), dir.Entries());
    EXPECT_EQ((std::vector<CString>{_T("Disk full while accessing ") + AfxFullPath(path) + _T(".")}),
              services.messages);
}

TEST(WorldFileSave, TargetThatCannotBeCreatedIsReportedAndNothingWritten)
{
    TempFolder dir;
    RecordingServices services;
    auto doc = MakeDoc();
    // Gives the document a proper new world, so that the target path is the only reason for the
    // save to fail.
    doc->OnNewDocument();

    const CString badPath = dir.File("missing-folder/world.kvr");
    EXPECT_FALSE(doc->OnSaveDocument(badPath));
    ASSERT_EQ(1u, services.messages.size());
    EXPECT_EQ(AfxFullPath(badPath) + _T(" contains an invalid path."), services.messages[0]);

    // A folder in the way of the file.
    std::filesystem::create_directory(ToPath(dir.File("taken.kvr")));
    services.messages.clear();
    EXPECT_FALSE(doc->OnSaveDocument(dir.File("taken.kvr")));
    ASSERT_EQ(1u, services.messages.size());
    EXPECT_EQ(_T("Access to ") + AfxFullPath(dir.File("taken.kvr")) + _T(" was denied."), services.messages[0]);
    // The folder is still there and is the only entry, so the refused save left no temporary file
    // either.
    EXPECT_EQ((std::vector<std::string>{"taken.kvr"}), dir.Entries());
}

}  // namespace
