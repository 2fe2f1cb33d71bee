#pragma once

#include <memory>

#include "framework/core/AppServices.h"
#include "framework/core/CmdTarget.h"
#include "framework/core/DocFrameHost.h"
#include "framework/core/DocManager.h"
#include "framework/core/String.h"
#include "framework/win32/DdeServer.h"
#include "framework/win32/PrinterSettings.h"
#include "framework/win32/Wnd.h"

class CCommandLineInfo;
class CRecentFileList;
class CRegistryProfile;
class CDocTemplate;
class CDocument;
class CFrameWnd;

// The application: start-up, the message loop with its idle-time updates, the
// document templates and the application's own commands. The one object is a
// global of the program; the framework's entry point runs it.
class CWinApp : public CCmdTarget, public CAppServices, public CDocFrameHost
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the application takes string AFX_IDS_APP_TITLE.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int Run();
    // Idle-time work; lCount counts the calls since the last message. TRUE asks for more.
    virtual BOOL OnIdle(long lCount);
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Gets and dispatches one message; FALSE on WM_QUIT.
    BOOL PumpMessage();
    // Pre-translates and dispatches a message taken from the queue.
    void DispatchThreadMessage(MSG& msg);
    // Whether a message counts as activity after which the loop falls idle again.
    virtual BOOL IsIdleMessage(const MSG* pMsg);

    // Takes the application's name from string AFX_IDS_APP_TITLE when none was given.
    void InitAppName();

    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocManager& GetDocManager() { return m_docManager; }
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);

    // Registry profile under HKEY_CURRENT_USER\Software\<key>\<application name>.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // Creates the recent-file list of nMaxMRU entries and reads it and the
    // preview setting from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // Writes them back; ExitInstance does so unless the run registered or unregistered.
    void SaveStdProfileSettings();
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    CRegistryProfile* GetProfile() const { return m_pProfile.get(); }
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    // The shell's side (WinAppShell.cpp).
    // Fills rCmdInfo from the arguments the program was started with.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Carries out what the command line asks; FALSE when the program is to end now.
    virtual BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // Opens the command line's file without showing it and prints it directly
    // ("p" on the application's printer, "pt" on the printer named).
    void PrintDocumentFile(const CCommandLineInfo& rCmdInfo);
    // The world-file types of the templates in the shell's registry, with open,
    // print and print-to commands; bCompat adds the print verbs.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    // The main window answers the shell's DDE requests on topic "system".
    void EnableShellOpen();
    CDdeServer& GetDdeServer() { return m_ddeServer; }
    // Carries out a DDE command string ("[open(\"file\")]" and the like);
    // FALSE for a malformed one, which does nothing.
    virtual BOOL OnDDECommand(LPCTSTR lpszCommand);

    // Commands of the application.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();

    // The printer chosen in Print Setup or the print dialog, the application's
    // default for the rest of the run.
    CPrinterSettings& GetPrinter() { return m_printer; }

    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    // Help: the help window (one, reused) at its contents, or at the topic of a
    // help context (HID_BASE_COMMAND + a command, HID_BASE_RESOURCE + a window
    // id); a context without a topic shows the contents. FALSE when there is no help.
    BOOL ShowHelpContents();
    BOOL ShowHelpTopic(DWORD dwContext);

    // CAppServices: messages in a message box with the application's name as caption.
    int ShowMessage(LPCTSTR pszText, UINT nType) override;
    void AddToRecentFileList(LPCTSTR pszPathName) override;
    bool PromptFileName(CString& rFileName, bool bOpen, CDocTemplate* pTemplate) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // While busy the shell's DDE requests are refused.
    void BeginBusy() override;
    void EndBusy() override;

    // CDocFrameHost: the template's frames are real frame windows.
    CObject* CreateFrame(CDocTemplate& docTemplate, CDocument& doc) override;
    void InitialUpdateFrame(CObject* pFrame, CDocument& doc, BOOL bMakeVisible) override;
    void UpdateFrameViews(CObject* pFrame, CDocument& doc) override;
    void ActivateFrame(CObject* pFrame) override;
    void DestroyFrame(CObject* pFrame) override;
    void OnTitleChanged(CDocument& doc) override;

    // The window messages of the run go to; the frame closing it ends the loop.
    CWnd* m_pMainWnd = nullptr;

    // What the program was started with, and the names it goes by.
    HINSTANCE GetInstanceHandle() const { return m_hInstance; }
    int GetCmdShow() const { return m_nCmdShow; }
    LPCTSTR GetAppName() const { return m_pszAppName; }
    LPCTSTR GetProfileName() const { return m_pszProfileName; }

    // Print preview's pages at once as the user last chose them, 0 when never set.
    UINT GetPreviewPages() const { return m_nNumPreviewPages; }
    void SetPreviewPages(UINT nPages) { m_nNumPreviewPages = nPages; }

protected:
    friend int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);

    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    UINT m_nMaxMRU = 0;
    UINT m_nNumPreviewPages = 0;
    bool m_bSaveProfileAtExit = true;  // false for a run that registered or unregistered
    CPrinterSettings m_printer;
    CDdeServer m_ddeServer;
    CDocManager m_docManager;
    CString m_strAppName;
    CString m_strRegistryKey;
    std::unique_ptr<CRegistryProfile> m_pProfile;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    int m_nWaitCursor = 0;
    bool m_bIdlePending = true;  // a message since the last idle pass
    HCURSOR m_hcurWaitSaved = nullptr;

    DECLARE_MESSAGE_MAP()
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// The framework's start-up: sets the application's instance data, runs
// InitInstance and then the message loop. The entry point calls it.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);
