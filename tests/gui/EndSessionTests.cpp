// The end of the Windows session: the system asks every top-level window
// whether the session may end (WM_QUERYENDSESSION), then tells each whether it
// does (WM_ENDSESSION). The process is then ended without its windows being
// destroyed, so the profile must be written at that point, as at a normal exit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/FilePath.h"
#include "framework/win32/RegistryProfile.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr LPCTSTR kRegistryKey = L"Kestovar End Session Tests";

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam)
{
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

// Sends the two messages to every top-level window of the program, as the
// system does at log-off; whether the session ends. bOtherSaysNo stands for
// another program that refuses the end.
bool EndSessionAsTheSystemDoes(bool bOtherSaysNo)
{
    std::vector<HWND> windows;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    bool bEnds = !bOtherSaysNo;
    for (HWND hWnd : windows)
        if (::IsWindow(hWnd) && ::SendMessageW(hWnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == FALSE)
            bEnds = false;
    for (HWND hWnd : windows)
        if (::IsWindow(hWnd))
            ::SendMessageW(hWnd, WM_ENDSESSION, bEnds ? TRUE : FALSE, ENDSESSION_LOGOFF);
    return bEnds;
}

class EndSession : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        UseTestProfile(kRegistryKey);
    }

    // The recent files as the registry holds them, File1 first.
    std::vector<CString> StoredRecentFiles() const
    {
        CRegistryProfile profile(kRegistryKey, app->Profile().GetProfileName());
        std::vector<CString> files;
        CString value;
        for (int i = 1; i <= 17; ++i)
            if (profile.GetString(L"Recent File List", (L"File" + std::to_wstring(i)).c_str(), value))
                files.push_back(value);
        return files;
    }

    bool StoredPreviewPages(UINT& rPages) const
    {
        CRegistryProfile profile(kRegistryKey, app->Profile().GetProfileName());
        return profile.GetInt(L"Settings", L"PreviewPages", rPages);
    }

    TempFolder dir;
};

TEST_F(EndSession, TheProfileIsWrittenWhenTheSessionEndsAndNotWhenItsEndIsCancelled)
{
    struct Case
    {
        const char* what;
        bool bModified;       // the world has changes, so the save prompt asks
        int nAnswer;          // the answer to the save prompt
        bool bOtherSaysNo;    // another program refuses the end
        bool bEnds;           // whether the session ends
    };
    const Case cases[] = {
        {"the session ends", false, IDOK, false, true},
        {"another program cancels the end", false, IDOK, true, false},
        {"the world's changes are not to be saved", true, IDNO, false, true},
        {"the user cancels at the save prompt", true, IDCANCEL, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        app->Profile().Delete();
        const std::string prefix = std::to_string(&c - cases);
        const CString a = WriteEmptyWorld(dir, (prefix + "a.kvr").c_str(), 1);
        const CString b = WriteEmptyWorld(dir, (prefix + "b.kvr").c_str(), 2);
        ASSERT_NE(nullptr, app->OpenDocumentFile(a));
        ASSERT_NE(nullptr, app->OpenDocumentFile(b));
        app->SetPreviewPages(2);
        Doc()->SetModifiedFlag(c.bModified);
        services.messages.clear();
        services.answer = c.nAnswer;

        EXPECT_EQ(c.bEnds, EndSessionAsTheSystemDoes(c.bOtherSaysNo));

        // The save prompt asked once, for a world with changes.
        EXPECT_EQ(c.bModified ? 1u : 0u, services.messages.size());
        UINT nPages = 0;
        if (c.bEnds)
        {
            // The recent files, most recent first, and the preview's pages...
            const std::vector<CString> stored = StoredRecentFiles();
            ASSERT_GE(stored.size(), 2u);
            EXPECT_EQ(AfxFullPath(b), stored[0]);
            EXPECT_EQ(AfxFullPath(a), stored[1]);
            ASSERT_TRUE(StoredPreviewPages(nPages));
            EXPECT_EQ(2u, nPages);
            // ...exactly as a normal exit writes them.
            app->Profile().Delete();
            app->ExitInstance();
            EXPECT_EQ(StoredRecentFiles(), stored);
        }
        else
        {
            EXPECT_TRUE(StoredRecentFiles().empty());
            EXPECT_FALSE(StoredPreviewPages(nPages));
        }
        // The window and the world stay as they were.
        EXPECT_TRUE(::IsWindow(Frame()->m_hWnd));
        EXPECT_EQ(AfxFullPath(b), Doc()->GetPathName());
        Doc()->SetModifiedFlag(FALSE);
    }
}

}  // namespace
