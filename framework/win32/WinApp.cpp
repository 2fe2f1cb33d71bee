/*
 * Runs the application from start to exit and joins its parts. AfxWinMain finds the one CWinApp
 * through a global pointer, prepares resources and services, then calls InitInstance and Run.
 * Documents, recent files and settings are passed on to the document manager and the profile,
 * while frames are built here on behalf of the document templates. Message boxes, file prompts and
 * the busy and wait-cursor states are also served from here.
 */
#include "framework/win32/WinApp.h"

#include <commctrl.h>
#include <commdlg.h>

#include "framework/core/CommandLineInfo.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/Document.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FileDialog.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/ResourceStrings.h"
#include "framework/win32/View.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

namespace {

// Set by the constructor, so the application object has to exist before AfxWinMain runs, as a
// global object does.
CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : CAppContext(lpszAppName)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    // Both pointers are cleared only if they still name this object, so a successor that took its
    // place is left alone.
    if (g_pApp == this)
        g_pApp = nullptr;
    if (AfxGetAppServices() == this)
        AfxSetAppServices(nullptr);
}

void CWinApp::InitAppName()
{
    // A name given to the constructor wins; otherwise the title comes from the string resources,
    // which must be reachable by now.
    if (GetAppName() == nullptr)
    {
        CString name;
        name.LoadString(AFX_IDS_APP_TITLE);
        SetAppName(name);
    }
    if (m_hInstance == nullptr)
        m_hInstance = ::GetModuleHandleW(nullptr);
}

BOOL CWinApp::InitInstance()
{
    // The bars wrap the common controls.
    ::InitCommonControls();
    return TRUE;
}

int CWinApp::ExitInstance()
{
    // A run that only registers the application leaves the stored settings and recent files
    // untouched.
    if (!m_shell.IsRegistrationRun())
        SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // Each window from the message's target upwards may take the message before it is dispatched.
    // For an owned popup ::GetParent gives the owner, so the walk can lead from a dialog to the
    // main window, where it ends.
    for (HWND h = pMsg->hwnd; h != nullptr; h = ::GetParent(h))
    {
        CWnd* pWnd = CWnd::FromHandle(h);
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (m_pMainWnd != nullptr && h == m_pMainWnd->m_hWnd)
            break;
    }
    return FALSE;
}

BOOL CWinApp::OnIdle(long lCount)
{
    // Command states are refreshed once per idle spell, on its first call; FALSE then says that no
    // further idle work is wanted.
    if (lCount == 0)
    {
        CFrameSite* pFrame = m_pMainWnd != nullptr ? m_pMainWnd->GetFrameSite() : nullptr;
        if (pFrame != nullptr && pFrame->GetSiteWnd().m_hWnd != nullptr)
            pFrame->OnIdleUpdateCmdUI();
    }
    return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The template gets its host before it can be used, since its frames are made through
    // CreateFrame below.
    pTemplate->SetFrameHost(this);
    m_docManager.AddDocTemplate(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_docManager.OpenDocumentFile(lpszFileName);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_profile.SetRegistryKey(lpszRegistryKey, GetAppName());
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_profile.LoadRecentFiles(nMaxMRU);
    m_nNumPreviewPages = m_profile.ReadPreviewPages();
}

void CWinApp::SaveStdProfileSettings()
{
    m_profile.Save(m_nNumPreviewPages);
}

void CWinApp::AddToRecentFileList(LPCTSTR pszPathName)
{
    m_profile.AddToRecentFileList(pszPathName);
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    m_profile.OpenRecentFile(nID, m_docManager);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    m_profile.UpdateRecentFileMenu(pCmdUI);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    rCmdInfo.ParseCommandLine(m_lpCmdLine != nullptr ? m_lpCmdLine : L"");
}

void CWinApp::OnFileNew()
{
    m_docManager.OnFileNew();
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = GetDialogOwner();
    pd.Flags = PD_PRINTSETUP;
    GetPrinter().DoPrintDialog(&pd);
}

void CWinApp::OnFileOpen()
{
    CString name;
    // The first template supplies the dialog's filter; with no templates the filter strings stay
    // empty.
    CDocTemplate* pTemplate = m_docManager.GetTemplates().empty() ? nullptr : m_docManager.GetTemplates().front();
    if (PromptFileName(name, true, pTemplate))
        OpenDocumentFile(name);
}

bool CWinApp::PromptFileName(CString& rFileName, bool bOpen, CDocTemplate* pTemplate)
{
    CBusyScope busy;
    CString filterName, filterExt;
    if (pTemplate != nullptr)
    {
        pTemplate->GetDocString(filterName, CDocTemplate::filterName);
        pTemplate->GetDocString(filterExt, CDocTemplate::filterExt);
    }
    CFileDialog dialog(bOpen, filterName, filterExt, rFileName);
    // Cancelling returns before the chosen path is stored.
    if (!dialog.DoModal(m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr))
        return false;
    rFileName = dialog.GetPathName();
    return true;
}

void CWinApp::OnAppExit()
{
    // Exit goes through the main window's own close handling, so whatever that asks or refuses
    // applies here too.
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int CWinApp::ShowMessage(LPCTSTR pszText, UINT nType)
{
    CBusyScope busy;
    HWND hOwner = nullptr;
    // The box belongs to the last active popup, so it opens above a dialog that is already up. A
    // hidden main window is not used as owner.
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr && m_pMainWnd->IsWindowVisible())
        hOwner = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    return ::MessageBoxW(hOwner, pszText, GetAppName() != nullptr ? GetAppName() : L"", nType | MB_SETFOREGROUND);
}

void CWinApp::BeginBusy()
{
    CAppServices::BeginBusy();
    m_shell.GetDdeServer().SetRefusing(true);
}

void CWinApp::EndBusy()
{
    CAppServices::EndBusy();
    // Asked after the base class has ended its part: while an outer busy spell is still on, the
    // DDE server goes on refusing.
    m_shell.GetDdeServer().SetRefusing(IsBusy());
}

void CWinApp::BeginWaitCursor()
{
    // Calls nest, and only the outermost pair touches the cursor. For two nested pairs the count
    // runs 0, 1, 2, 1, 0: the cursor is saved on the first step and restored on the last.
    if (m_nWaitCursor++ == 0)
        m_hcurWaitSaved = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

void CWinApp::EndWaitCursor()
{
    // An end without a begin is ignored, so the count cannot drop below zero.
    if (m_nWaitCursor > 0 && --m_nWaitCursor == 0)
        ::SetCursor(m_hcurWaitSaved);
}

CDocFrame* CWinApp::CreateFrame(CDocTemplate& docTemplate, CDocument& doc)
{
    const CRuntimeClass* pFrameClass = docTemplate.GetFrameClass();
    auto* pFrame =
        pFrameClass != nullptr ? static_cast<CFrameWnd*>(pFrameClass->CreateObjectOf(RUNTIME_CLASS(CFrameWnd))) : nullptr;
    if (pFrame == nullptr)
        return nullptr;
    // The context lives on the stack and is good only while LoadFrame runs. CView::OnCreate takes
    // the document from it during that call.
    CCreateContext context;
    context.m_pNewViewClass = docTemplate.GetViewClass();
    context.m_pCurrentDoc = &doc;
    context.m_pCurrentFrame = pFrame;
    pFrame->m_pDocTemplate = &docTemplate;
    if (!pFrame->LoadFrame(docTemplate.GetResourceID(), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;  // the frame removed itself with its window
    // The first frame becomes the main window; later ones leave it in place.
    if (m_pMainWnd == nullptr)
        m_pMainWnd = pFrame;
    return pFrame;
}

void CWinApp::InitialUpdateFrame(CDocFrame* pFrame, CDocument& doc, BOOL bMakeVisible)
{
    if (pFrame != nullptr)
        pFrame->InitialUpdateFrame(&doc, bMakeVisible);
}

void CWinApp::UpdateFrameViews(CDocFrame*, CDocument& doc)
{
    // A view without a window has nothing to repaint, so it is passed over.
    for (CView* pView : doc.GetViews())
        if (pView->m_hWnd != nullptr)
            pView->OnUpdate(nullptr, 0, nullptr);
}

void CWinApp::ActivateFrame(CDocFrame* pFrame)
{
    if (pFrame != nullptr)
        pFrame->ActivateFrame();
}

void CWinApp::DestroyFrame(CDocFrame* pFrame)
{
    if (pFrame != nullptr)
        pFrame->DestroyFrame();
}

void CWinApp::OnTitleChanged(CDocument& doc)
{
    CDocTemplate* pTemplate = doc.GetDocTemplate();
    if (pTemplate != nullptr)
        if (CDocFrame* pFrame = pTemplate->GetOpenFrame())
            pFrame->OnDocumentTitleChanged();
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    // The order matters: the resource handle and string loader come before InitAppName, which may
    // load the title, and the services are in place before InitInstance runs application code.
    AfxSetResourceHandle(hInstance);
    AfxInstallResourceStringLoader();
    pApp->InitAppName();
    AfxSetAppServices(pApp);
    if (!pApp->InitInstance())
    {
        // A failed start may already have made the main window. It is destroyed first, then
        // ExitInstance supplies the exit code and the message loop is never entered.
        if (pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd->m_hWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}
