#include "framework/win32/WinApp.h"

#include <commdlg.h>

#include "framework/core/CmdUI.h"
#include "framework/core/CommandLineInfo.h"
#include "framework/core/RecentFileList.h"
#include "framework/core/DdeCommand.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/FilePath.h"
#include "framework/core/Document.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/FrameworkIds.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MenuCmdUI.h"
#include "framework/win32/RegistryProfile.h"
#include "framework/win32/ResourceStrings.h"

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

// "&1 name" for the first nine entries, then "1&0 name", "11 name" and so on;
// ampersands of the name are doubled so they show.
CString MenuTextOfRecent(int nIndex, const CString& name)
{
    CString number;
    if (nIndex < 9)
        number.Format(L"&%d ", nIndex + 1);
    else if (nIndex == 9)
        number = L"1&0 ";
    else
        number.Format(L"%d ", nIndex + 1);
    CString shown = name;
    shown.Replace(L"&", L"&&");
    return number + shown;
}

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
    if (m_atomApp != 0)
        ::GlobalDeleteAtom(m_atomApp);
    if (m_atomSystemTopic != 0)
        ::GlobalDeleteAtom(m_atomSystemTopic);
    SelectPrinter(nullptr, nullptr);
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

BOOL CWinApp::PumpMessage()
{
    MSG msg;
    if (!::GetMessageW(&msg, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (IsIdleMessage(&msg))
        m_bIdlePending = true;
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
        while (m_bIdlePending && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(lIdleCount++))
                m_bIdlePending = false;
        }
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (m_bIdlePending)
                lIdleCount = 0;
        } while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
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

namespace {

constexpr LPCTSTR kUnregisteredMessage =
    L"System registry entries have been removed and the INI file (if any) was deleted.";

// The program's own file in its short form, quoted when even that holds a blank,
// so a shell command made from it names this program and nothing else.
CString ModulePathForShell(bool bQuote)
{
    wchar_t longPath[MAX_PATH * 2] = L"";
    ::GetModuleFileNameW(nullptr, longPath, MAX_PATH * 2);
    wchar_t shortPath[MAX_PATH * 2] = L"";
    const DWORD n = ::GetShortPathNameW(longPath, shortPath, MAX_PATH * 2);
    CString path = (n > 0 && n < MAX_PATH * 2) ? CString(shortPath) : CString(longPath);
    if (bQuote && path.Find(TCHAR(' ')) >= 0)
        path = L"\"" + path + L"\"";
    return path;
}

void SetClassesValue(const CString& key, LPCTSTR name, const CString& value)
{
    HKEY hKey = nullptr;
    if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &hKey,
                          nullptr) != ERROR_SUCCESS)
        return;
    ::RegSetValueExW(hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                     static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hKey);
}

CString GetClassesValue(const CString& key)
{
    wchar_t buf[512] = L"";
    LONG size = sizeof(buf);
    if (::RegQueryValueW(HKEY_CLASSES_ROOT, key, buf, &size) != ERROR_SUCCESS)
        return CString();
    buf[511] = 0;
    return CString(buf);
}

}  // namespace

void CWinApp::RegisterShellFileTypes(BOOL bCompat)
{
    const CString path = ModulePathForShell(false);
    const CString command = ModulePathForShell(true);
    // The program's second icon is the document's; a program file without one gives its first.
    const UINT icons = ::ExtractIconExW(path, -1, nullptr, nullptr, 0);
    const CString icon = path + (icons >= 2 ? L",1" : L",0");
    for (CDocTemplate* pTemplate : m_docManager.GetTemplates())
    {
        CString typeId, typeName, ext;
        if (!pTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty())
            continue;
        pTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        SetClassesValue(typeId, nullptr, typeName);
        SetClassesValue(typeId + L"\\DefaultIcon", nullptr, icon);
        SetClassesValue(typeId + L"\\shell\\open\\command", nullptr, command + L" \"%1\"");
        if (bCompat)
        {
            SetClassesValue(typeId + L"\\shell\\print\\command", nullptr, command + L" /p \"%1\"");
            SetClassesValue(typeId + L"\\shell\\printto\\command", nullptr,
                            command + L" /pt \"%1\" \"%2\" \"%3\" \"%4\"");
        }
        if (pTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty() && ext[0] == '.')
        {
            if (GetClassesValue(ext) != typeId)
            {
                SetClassesValue(ext, nullptr, typeId);
                SetClassesValue(ext + L"\\ShellNew", L"NullFile", CString(L""));
            }
        }
    }
}

void CWinApp::EnableShellOpen()
{
    // The service is the program file's short name without its extension.
    CString name = AfxFileNameOf(ModulePathForShell(false));
    const int dot = name.ReverseFind(TCHAR('.'));
    if (dot > 0)
        name = name.Left(dot);
    if (m_atomApp == 0)
        m_atomApp = ::GlobalAddAtomW(name);
    if (m_atomSystemTopic == 0)
        m_atomSystemTopic = ::GlobalAddAtomW(L"system");
}

BOOL CWinApp::OnDDECommand(LPCTSTR lpszCommand)
{
    CDdeCommand command;
    if (!ParseDdeCommand(lpszCommand, command))
        return FALSE;
    if (command.verb == L"open")
    {
        if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
            ::SetForegroundWindow(m_pMainWnd->m_hWnd);
        OpenDocumentFile(command.args[0]);
        return TRUE;
    }
    // Printing as the command line's "p" and "pt" do it, on the default or the named printer.
    CCommandLineInfo info;
    info.m_strFileName = command.args[0];
    info.m_nShellCommand = CCommandLineInfo::FilePrint;
    if (command.verb == L"printto")
    {
        info.m_nShellCommand = CCommandLineInfo::FilePrintTo;
        info.m_strPrinterName = command.args[1];
        info.m_strDriverName = command.args[2];
        info.m_strPortName = command.args[3];
    }
    PrintDocumentFile(info);
    return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    rCmdInfo.ParseCommandLine(m_lpCmdLine != nullptr ? m_lpCmdLine : L"");
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE:
        // A DDE start gets its world and window at once, so the requests find them.
        OnFileNew();
        break;
    case CCommandLineInfo::FileOpen:
        OpenDocumentFile(rCmdInfo.m_strFileName);
        break;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        PrintDocumentFile(rCmdInfo);
        return FALSE;
    case CCommandLineInfo::AppRegister:
        // The registration itself was made at start-up.
        m_bSaveProfileAtExit = false;
        return FALSE;
    case CCommandLineInfo::AppUnregister:
        m_bSaveProfileAtExit = false;
        if (m_pProfile != nullptr)
            m_pProfile->DeleteProfile();
        if (!rCmdInfo.m_bRunEmbedded)
            AfxMessageBox(kUnregisteredMessage, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    case CCommandLineInfo::FileNothing:
        return FALSE;
    }
    return m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr;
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
    auto* pMenuUI = dynamic_cast<CMenuCmdUI*>(pCmdUI);
    const int count = m_pRecentFileList != nullptr ? m_pRecentFileList->GetCount() : 0;
    if (pMenuUI == nullptr)
    {
        pCmdUI->Enable(count > 0);
        return;
    }
    HMENU hMenu = pMenuUI->GetMenu();
    const UINT index = pCmdUI->m_nIndex;
    if (m_strRecentPlaceholder.IsEmpty())
    {
        wchar_t text[256] = L"";
        ::GetMenuStringW(hMenu, index, text, 256, MF_BYPOSITION);
        m_strRecentPlaceholder = text;
    }
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE16; ++id)
        while (::DeleteMenu(hMenu, id, MF_BYCOMMAND))
        {
        }
    if (count == 0)
    {
        ::InsertMenuW(hMenu, index, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, m_strRecentPlaceholder);
        pCmdUI->m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(hMenu));
        pCmdUI->m_bEnableChanged = TRUE;
        return;
    }
    wchar_t folder[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, folder);
    for (int i = 0; i < count; ++i)
    {
        const CString text = MenuTextOfRecent(i, m_pRecentFileList->GetDisplayName(i, folder));
        ::InsertMenuW(hMenu, index + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FILE1 + static_cast<UINT>(i),
                      text);
    }
    pCmdUI->m_nIndex = index + static_cast<UINT>(count) - 1;
    pCmdUI->m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(hMenu));
    pCmdUI->m_bEnableChanged = TRUE;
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
    CString filterName, filterExt;
    if (pTemplate != nullptr)
    {
        pTemplate->GetDocString(filterName, CDocTemplate::filterName);
        pTemplate->GetDocString(filterExt, CDocTemplate::filterExt);
    }
    // "Name\0*.ext\0All Files (*.*)\0*.*\0\0"
    std::wstring filter;
    if (!filterName.IsEmpty() && !filterExt.IsEmpty())
    {
        filter += filterName.GetString();
        filter += L'\0';
        filter += L"*";
        filter += filterExt.GetString();
        filter += L'\0';
    }
    filter += L"All Files (*.*)";
    filter += L'\0';
    filter += L"*.*";
    filter += L'\0';
    std::wstring file(32768, L'\0');
    const int n = rFileName.GetLength() < 32767 ? rFileName.GetLength() : 32767;
    std::copy(rFileName.GetString(), rFileName.GetString() + n, file.begin());
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrTitle = bOpen ? L"Open" : L"Save As";
    ofn.lpstrDefExt = filterExt.IsEmpty() ? nullptr : filterExt.GetString() + (filterExt[0] == '.' ? 1 : 0);
    ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_PATHMUSTEXIST |
                (bOpen ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    const BOOL ok = bOpen ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    if (!ok)
        return false;
    rFileName = file.c_str();
    return true;
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int CWinApp::ShowMessage(LPCTSTR pszText, UINT nType)
{
    HWND hOwner = nullptr;
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr && m_pMainWnd->IsWindowVisible())
        hOwner = ::GetLastActivePopup(m_pMainWnd->m_hWnd);
    return ::MessageBoxW(hOwner, pszText, m_pszAppName != nullptr ? m_pszAppName : L"", nType | MB_SETFOREGROUND);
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
