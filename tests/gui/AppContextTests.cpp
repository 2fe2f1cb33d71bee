#include <gtest/gtest.h>

#include <memory>

#include "framework/win32/AppContext.h"
#include "tests/gui/support/AppFixture.h"

// What the windows ask of the running application, through its context: the
// application object in force, its main window, and the owner of the
// framework's dialogs.
namespace {

using AppContext = AppFixture;

TEST_F(AppContext, TheWindowsReachTheApplicationInForceAndItsMainWindow)
{
    ASSERT_EQ(static_cast<CAppContext*>(app.get()), AfxGetAppContext());
    EXPECT_STREQ(L"Kestovar", AfxGetAppContext()->GetAppName());
    EXPECT_EQ(app->m_pMainWnd, AfxGetMainWnd());
    ASSERT_NE(nullptr, AfxGetMainWnd());
    const HWND hMain = AfxGetMainWnd()->m_hWnd;

    // The dialogs are owned by the main window only while it shows.
    EXPECT_EQ(hMain, AfxGetDialogOwner());
    ::ShowWindow(hMain, SW_HIDE);
    EXPECT_EQ(nullptr, AfxGetDialogOwner());
    ::ShowWindow(hMain, SW_SHOWMAXIMIZED);
    EXPECT_EQ(hMain, AfxGetDialogOwner());

    // Its page count is the one print preview reads and writes.
    app->SetPreviewPages(2);
    EXPECT_EQ(2u, AfxGetAppContext()->GetPreviewPages());
}

TEST(AppContextLifetime, EndsWithItsApplicationObject)
{
    // Between the fixture's applications there is none.
    ASSERT_EQ(nullptr, AfxGetAppContext());
    {
        auto first = std::make_unique<CWinApp>(L"First");
        EXPECT_EQ(static_cast<CAppContext*>(first.get()), AfxGetAppContext());
        EXPECT_STREQ(L"First", AfxGetAppContext()->GetAppName());
        // Without a main window there is neither a main window nor a dialog owner.
        EXPECT_EQ(nullptr, AfxGetMainWnd());
        EXPECT_EQ(nullptr, AfxGetDialogOwner());
    }
    EXPECT_EQ(nullptr, AfxGetAppContext());
    EXPECT_EQ(nullptr, AfxGetMainWnd());
    EXPECT_EQ(nullptr, AfxGetDialogOwner());
}

}  // namespace
