#include "framework/win32/WinApp.h"

#include "framework/core/CmdUI.h"
#include "framework/core/RecentFileList.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/Document.h"
#include "framework/win32/FileDialog.h"
#include "framework/win32/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/RegistryProfile.h"
#include "framework/win32/ResourceStrings.h"
#include "framework/win32/View.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

namespace {

CWinApp* g_pApp = nullptr;

constexpr LPCTSTR kRecentSection = L"Recent File List";
constexpr LPCTSTR kRecentEntry = L"File%d";
constexpr LPCTSTR kSettingsSection = L"Settings";
constexpr LPCTSTR kPreviewPagesEntry = L"PreviewPages";

CFrameWnd* AsFrame(CObject* pObject)
{
    return pObject != nullptr && pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pObject)
                                                                             : nullptr;
}

}  // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName != nullptr)
    {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName.GetString();
    }
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
    if (AfxGetAppServices() == this)
        AfxSetAppServices(nullptr);
}

void CWinApp::InitAppName()
{
    if (m_pszAppName == nullptr)
    {
        m_strAppName.LoadString(AFX_IDS_APP_TITLE);
        m_pszAppName = m_strAppName.GetString();
    }
    if (m_hInstance == nullptr)
        m_hInstance = ::GetModuleHandleW(nullptr);
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    if (m_bSaveProfileAtExit)
        SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::IsIdleMessage(const MSG* pMsg)
{
    static POINT lastPos = {-1, -1};
    static UINT lastMessage = 0;
    // Mouse moves to the same place again (as after every paint under some systems) are not activity.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        const bool same = lastMessage == pMsg->message && lastPos.x == pMsg->pt.x && lastPos.y == pMsg->pt.y;
        lastPos = pMsg->pt;
        lastMessage = pMsg->message;
        return !same;
    }
    // Paints and the caret's blink do not count.
    return pMsg->message != WM_PAINT && pMsg->message != AFX_WM_SYSTIMER;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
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

void CWinApp::DispatchThreadMessage(MSG& msg)
{
    if (!PreTranslateMessage(&msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (IsIdleMessage(&msg))
        m_bIdlePending = true;
}

BOOL CWinApp::PumpMessage()
{
    MSG msg;
    if (!::GetMessageW(&msg, nullptr, 0, 0))
        return FALSE;
    DispatchThreadMessage(msg);
    return TRUE;
}

BOOL CWinApp::OnIdle(long lCount)
{
    if (lCount == 0)
    {
        auto* pFrame = m_pMainWnd != nullptr && m_pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                           ? static_cast<CFrameWnd*>(m_pMainWnd)
                           : nullptr;
        if (pFrame != nullptr && pFrame->m_hWnd != nullptr)
            pFrame->OnIdleUpdateCmdUI();
    }
    return FALSE;
}

int CWinApp::Run()
{
    long lIdleCount = 0;
    m_bIdlePending = true;
    MSG msg;
    for (;;)
    {
        // While an idle pass is owed, each look at the queue takes the message
        // it finds; the pass runs once the queue is empty. Then the loop waits.
        while (m_bIdlePending)
        {
            if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                if (msg.message == WM_QUIT)
                    return ExitInstance();
                DispatchThreadMessage(msg);
                lIdleCount = 0;
            }
            else if (!OnIdle(lIdleCount++))
            {
                m_bIdlePending = false;
            }
        }
        if (!PumpMessage())
            return ExitInstance();
        if (m_bIdlePending)
            lIdleCount = 0;
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    pTemplate->SetFrameHost(this);
    m_docManager.AddDocTemplate(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_docManager.OpenDocumentFile(lpszFileName);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey.GetString();
    m_pszProfileName = m_pszAppName;
    m_pProfile = std::make_unique<CRegistryProfile>(m_pszRegistryKey, m_pszProfileName != nullptr ? m_pszProfileName : L"");
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxMRU = nMaxMRU;
    if (nMaxMRU > 0)
    {
        m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, kRecentSection, kRecentEntry,
                                                              static_cast<int>(nMaxMRU));
        if (m_pProfile != nullptr)
            m_pRecentFileList->ReadList(*m_pProfile);
    }
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pProfile == nullptr)
        return;
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList(*m_pProfile);
    if (m_nNumPreviewPages != 0)
        m_pProfile->WriteInt(kSettingsSection, kPreviewPagesEntry, m_nNumPreviewPages);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    UINT value = static_cast<UINT>(nDefault);
    if (m_pProfile != nullptr && m_pProfile->GetInt(lpszSection, lpszEntry, value))
        return value;
    return static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return m_pProfile != nullptr && m_pProfile->WriteInt(lpszSection, lpszEntry, static_cast<UINT>(nValue));
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    CString value;
    if (m_pProfile != nullptr && m_pProfile->GetString(lpszSection, lpszEntry, value))
        return value;
    return CString(lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return m_pProfile != nullptr && m_pProfile->WriteString(lpszSection, lpszEntry, lpszValue);
}

void CWinApp::AddToRecentFileList(LPCTSTR pszPathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(pszPathName);
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == nullptr)
        return;
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetCount())
        return;
    const CString path = (*m_pRecentFileList)[index];
    // An entry that does not open goes from the list.
    if (OpenDocumentFile(path) == nullptr)
        m_pRecentFileList->Remove(index);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == nullptr)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    wchar_t folder[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, folder);
    m_pRecentFileList->UpdateMenu(pCmdUI, folder);
}

void CWinApp::OnFileNew()
{
    m_docManager.OnFileNew();
}

void CWinApp::OnFileOpen()
{
    CString name;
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
    if (!dialog.DoModal(m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr))
        return false;
    rFileName = dialog.GetPathName();
    return true;
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int CWinApp::ShowMessage(LPCTSTR pszText, UINT nType)
{
    CBusyScope busy;
    HWND hOwner = nullptr;
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr && m_pMainWnd->IsWindowVisible())
        hOwner = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    return ::MessageBoxW(hOwner, pszText, m_pszAppName != nullptr ? m_pszAppName : L"", nType | MB_SETFOREGROUND);
}

void CWinApp::BeginBusy()
{
    CAppServices::BeginBusy();
    m_ddeServer.SetRefusing(true);
}

void CWinApp::EndBusy()
{
    CAppServices::EndBusy();
    m_ddeServer.SetRefusing(IsBusy());
}

void CWinApp::BeginWaitCursor()
{
    if (m_nWaitCursor++ == 0)
        m_hcurWaitSaved = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

void CWinApp::EndWaitCursor()
{
    if (m_nWaitCursor > 0 && --m_nWaitCursor == 0)
        ::SetCursor(m_hcurWaitSaved);
}

CObject* CWinApp::CreateFrame(CDocTemplate& docTemplate, CDocument& doc)
{
    const CRuntimeClass* pFrameClass = docTemplate.GetFrameClass();
    CObject* pObject = pFrameClass != nullptr ? pFrameClass->CreateObject() : nullptr;
    CFrameWnd* pFrame = AsFrame(pObject);
    if (pFrame == nullptr)
    {
        delete pObject;
        return nullptr;
    }
    CCreateContext context;
    context.m_pNewViewClass = docTemplate.GetViewClass();
    context.m_pCurrentDoc = &doc;
    context.m_pCurrentFrame = pFrame;
    pFrame->m_pDocTemplate = &docTemplate;
    if (!pFrame->LoadFrame(docTemplate.GetResourceID(), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;  // the frame removed itself with its window
    if (m_pMainWnd == nullptr)
        m_pMainWnd = pFrame;
    return pFrame;
}

void CWinApp::InitialUpdateFrame(CObject* pFrame, CDocument& doc, BOOL bMakeVisible)
{
    if (CFrameWnd* pF = AsFrame(pFrame))
        pF->InitialUpdateFrame(&doc, bMakeVisible);
}

void CWinApp::UpdateFrameViews(CObject*, CDocument& doc)
{
    for (CView* pView : doc.GetViews())
        if (pView->m_hWnd != nullptr)
            pView->OnUpdate(nullptr, 0, nullptr);
}

void CWinApp::ActivateFrame(CObject* pFrame)
{
    if (CFrameWnd* pF = AsFrame(pFrame))
        pF->ActivateFrame();
}

void CWinApp::DestroyFrame(CObject* pFrame)
{
    if (CFrameWnd* pF = AsFrame(pFrame))
        pF->DestroyWindow();
}

void CWinApp::OnTitleChanged(CDocument& doc)
{
    CDocTemplate* pTemplate = doc.GetDocTemplate();
    if (pTemplate != nullptr)
        if (CFrameWnd* pFrame = AsFrame(pTemplate->GetOpenFrame()))
            if (pFrame->m_hWnd != nullptr)
                pFrame->OnUpdateFrameTitle(TRUE);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    pApp->m_hInstance = hInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    AfxSetResourceHandle(hInstance);
    AfxInstallResourceStringLoader();
    pApp->InitAppName();
    AfxSetAppServices(pApp);
    if (!pApp->InitInstance())
    {
        if (pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd->m_hWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}
