/*
 * Starts the program: InitInstance loads the profile, registers the world template and the shell
 * file types, and lets the command line bring up the first document before the main window is
 * shown.
 */
#include "shell/KestovarApp.h"

#include "framework/core/SingleDocTemplate.h"
#include "framework/core/CommandLineInfo.h"
#include "res/resource.h"
#include "shell/AboutBox.h"
#include "shell/MainFrame.h"
#include "view/KestovarView.h"
#include "world/KestovarDoc.h"

BEGIN_MESSAGE_MAP(CKestovarApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAbout)
ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CKestovarApp::CKestovarApp() = default;

CKestovarApp::~CKestovarApp() = default;

BOOL CKestovarApp::InitInstance()
{
    CWinApp::InitInstance();
    // Must come before LoadStdProfileSettings, which reads the recent file list, up to 16 entries,
    // from under this key.
    SetRegistryKey(_T("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(16);

    // The shell registration and the command line below both work from this template.
    AddWorldTemplate();

    EnableShellOpen();
    RegisterShellFileTypes(TRUE);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Creates the main window through the template, so m_pMainWnd is used only after this
    // succeeds.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->DragAcceptFiles(TRUE);
    return TRUE;
}

void CKestovarApp::AddWorldTemplate()
{
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CKestovarDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CKestovarView)));
}

void CKestovarApp::OnAbout()
{
    CAboutBox aboutBox;
    aboutBox.DoModal();
}
