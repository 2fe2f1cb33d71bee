/*
 * Drives CDocManager with a single-document template, a fake frame host and recording services, so
 * opening and creating worlds runs without real windows. The tests read the host's counters to
 * tell a world that was merely brought forward from one that was loaded anew.
 */
#include <gtest/gtest.h>

#include "framework/core/DocManager.h"
#include "framework/core/FilePath.h"
#include "framework/core/SingleDocTemplate.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServices.h"
#include "world/KestovarDoc.h"

namespace {

// Members are destroyed in reverse order, so manager goes first, while the host and services it
// was used with still exist.
class DocManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // CObject fills the places of the frame and view classes; frames come from the host set on
        // the next line.
        tmpl = new CSingleDocTemplate(128, RUNTIME_CLASS(CKestovarDoc), RUNTIME_CLASS(CObject), RUNTIME_CLASS(CObject));
        tmpl->SetFrameHost(&host);
        manager.AddDocTemplate(tmpl);
    }

    void TearDown() override
    {
        if (tmpl->GetOpenFrame() != nullptr)
            host.DestroyFrame(tmpl->GetOpenFrame());
    }

    CString WorldFile(const char* name, std::uint8_t years) { return WriteEmptyWorld(dir, name, years); }

    TempFolder dir;
    RecordingServices services;
    FakeFrameHost host;
    CSingleDocTemplate* tmpl = nullptr;
    CDocManager manager;
};

TEST_F(DocManagerTest, TheCurrentWorldsOwnFileIsNotReadAgain)
{
    const CString path = WorldFile("Current.kvr", 40);
    auto* doc = static_cast<CKestovarDoc*>(manager.OpenDocumentFile(path));
    ASSERT_NE(nullptr, doc);
    EXPECT_EQ(40, doc->m_nYears);
    // Differs from the 40 in the file, so reading it again would show.
    doc->m_nYears = 41;  // it has run on since
    const int updates = host.initialUpdates;

    // The same path, spelt another way and in other case.
    CString other = dir.File("CURRENT.KVR");
    // The file was written as Current.kvr, so where file names are case-sensitive only a
    // comparison of paths can succeed here.
    EXPECT_EQ(doc, manager.OpenDocumentFile(other));
    EXPECT_EQ(doc, manager.OpenDocumentFile(dir.File("./x/../current.kvr")));
    EXPECT_EQ(41, doc->m_nYears);
    EXPECT_EQ(2, host.activations);
    EXPECT_EQ(updates, host.initialUpdates);
    EXPECT_TRUE(services.messages.empty());

    // Another file is read.
    const CString next = WorldFile("next.kvr", 7);
    EXPECT_EQ(doc, manager.OpenDocumentFile(next));
    EXPECT_EQ(7, doc->m_nYears);
    EXPECT_EQ(AfxFullPath(next), doc->GetPathName());
}

TEST_F(DocManagerTest, NewReusesTheOneDocument)
{
    CDocument* first = manager.OnFileNew();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, manager.OnFileNew());
    EXPECT_EQ(1, host.created);
    // The second call starts a new world in the same document and frame, hence two updates for one
    // creation.
    EXPECT_EQ(2, host.initialUpdates);
}

}  // namespace
