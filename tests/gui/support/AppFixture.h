#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "shell/KestovarApp.h"
#include "shell/MainFrame.h"
#include "tests/gui/support/ViewWatch.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixtures.h"
#include "view/KestovarView.h"
#include "world/KestovarDoc.h"

// The program's own application, with its template and commands: a world
// record, the main frame with its bars and splitter, and the simulation view,
// shown on the test screen. Messages run only while a test pumps them.
class CTestApp : public CKestovarApp
{
public:
    CTestApp();
    // Messages go to the recorder instead of message boxes.
    int ShowMessage(LPCTSTR pszText, UINT nType) override;
    // File names come from the test instead of the file dialogs.
    bool PromptFileName(CString& rFileName, bool bOpen, CDocTemplate* pTemplate) override;

    // What the tests read of the application's profile, and its save at exit.
    CAppProfile& Profile() { return m_profile; }
    using CKestovarApp::SaveStdProfileSettings;

    RecordingServices* recorder = nullptr;
    std::vector<CString> proposedNames;  // what each dialog would have proposed
    CString answerName;                  // the name "typed"; empty cancels
};

class AppFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the message loop for the given time, with idle updates as the program's loop makes them.
    void Pump(int milliseconds);
    // Dispatches what is queued now, then one idle pass.
    void PumpPending();
    // Runs the message loop as Pump does until pred() holds; whether it held within the timeout.
    // The timeout only ends a wait for what never comes.
    bool PumpUntil(const std::function<bool()>& pred, int timeoutMilliseconds = 60000);
    // Delivers a key press to the window that has the focus, through the application's translation.
    void PressKey(UINT vk, bool shift = false, bool control = false);
    // A command as the menu would send it.
    void Command(UINT nID);
    // The application keeps its profile under the key, with up to 16 recent
    // files: empty at the start and removed again when the test ends.
    void UseTestProfile(LPCTSTR pszRegistryKey);

    CMainFrame* Frame() const;
    CKestovarView* View() const;
    CKestovarDoc* Doc() const;
    // Every simulation view on the document.
    std::vector<CKestovarView*> Views() const;
    // A pixel of a window's client area as the screen shows it.
    COLORREF PixelOf(HWND hWnd, int x, int y) const;

    std::unique_ptr<CTestApp> app;
    RecordingServices services;
    std::vector<TimerRequest> startupTimers;  // the SetTimer calls made while the first world was set up

private:
    bool m_bTestProfile = false;
};
