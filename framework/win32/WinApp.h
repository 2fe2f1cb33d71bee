#pragma once

#include "framework/core/AppServices.h"
#include "framework/core/CmdTarget.h"
#include "framework/core/DocFrameHost.h"
#include "framework/core/DocManager.h"
#include "framework/core/String.h"
#include "framework/win32/AppContext.h"
#include "framework/win32/AppProfile.h"
#include "framework/win32/WinAppShell.h"
#include "framework/win32/WinMain.h"
#include "framework/win32/WinThread.h"
#include "framework/win32/Wnd.h"

class CCommandLineInfo;
class CDocTemplate;
class CDocument;

// The application: start-up, the document templates and the application's own
// commands, over its parts: the message loop (CWinThread), what the windows
// ask of it (CAppContext), its registry profile (CAppProfile) and its side
// that faces the shell (CWinAppShell). The one object is a global of the
// program; the framework's entry point runs it.
class CWinApp : public CCmdTarget,
                public CWinThread,
                public CAppContext,
                public CAppServices,
                public CDocFrameHost
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the application takes string AFX_IDS_APP_TITLE.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Writes the profile back, unless the run registered or unregistered.
    int ExitInstance() override;
    // Offers the message to the windows from its own up to the main window.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The first pass after activity updates the main frame's bars and commands.
    BOOL OnIdle(long lCount) override;

    // Takes the application's name from string AFX_IDS_APP_TITLE when none was given.
    void InitAppName();

    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName);

    // Registry profile under HKEY_CURRENT_USER\Software\<key>\<application name>.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // Creates the recent-file list of nMaxMRU entries and reads it and the
    // preview setting from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    // The shell's side (CWinAppShell).
    // Fills rCmdInfo from the arguments the program was started with.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo) { return m_shell.ProcessShellCommand(rCmdInfo); }
    void RegisterShellFileTypes(BOOL bCompat = FALSE) { m_shell.RegisterShellFileTypes(bCompat); }
    void EnableShellOpen() { m_shell.EnableShellOpen(); }
    CDdeServer& GetDdeServer() { return m_shell.GetDdeServer(); }
    BOOL OnDDECommand(LPCTSTR lpszCommand) { return m_shell.OnDDECommand(lpszCommand); }

    // Commands of the application.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();

    // How the program was asked to show its main window.
    int GetCmdShow() const { return m_nCmdShow; }

    // CAppServices: messages in a message box with the application's name as caption.
    int ShowMessage(LPCTSTR pszText, UINT nType) override;
    void AddToRecentFileList(LPCTSTR pszPathName) override;
    bool PromptFileName(CString& rFileName, bool bOpen, CDocTemplate* pTemplate) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // While busy the shell's DDE requests are refused.
    void BeginBusy() override;
    void EndBusy() override;

protected:
    friend int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);

    // CDocFrameHost, for the templates: their frames are real frame windows.
    CDocFrame* CreateFrame(CDocTemplate& docTemplate, CDocument& doc) override;
    void InitialUpdateFrame(CDocFrame* pFrame, CDocument& doc, BOOL bMakeVisible) override;
    void UpdateFrameViews(CDocFrame* pFrame, CDocument& doc) override;
    void ActivateFrame(CDocFrame* pFrame) override;
    void DestroyFrame(CDocFrame* pFrame) override;
    void OnTitleChanged(CDocument& doc) override;

    // Writes the recent-file list and the preview setting to the profile.
    void SaveStdProfileSettings();

    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CDocManager m_docManager;
    CAppProfile m_profile;
    CWinAppShell m_shell{m_docManager, *this, m_profile};
    int m_nWaitCursor = 0;
    HCURSOR m_hcurWaitSaved = nullptr;

    DECLARE_MESSAGE_MAP()
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();
