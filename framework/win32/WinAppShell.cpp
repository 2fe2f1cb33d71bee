// The application's side that faces the shell: the command line, the
// registration of the document types, the DDE verbs, and printing a file.
#include "framework/win32/WinApp.h"

#include <commdlg.h>
#include <shellapi.h>

#include "framework/core/CommandLineInfo.h"
#include "framework/core/DdeCommand.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/Document.h"
#include "framework/core/FilePath.h"
#include "framework/core/DocFrame.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/PrintInfo.h"
#include "framework/win32/RegistryProfile.h"
#include "framework/win32/View.h"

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
    m_ddeServer.Enable(name);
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

void CWinApp::OnFilePrintSetup()
{
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = AfxGetDialogOwner();
    pd.Flags = PD_PRINTSETUP;
    m_printer.DoPrintDialog(&pd);
}

void CWinApp::PrintDocumentFile(const CCommandLineInfo& rCmdInfo)
{
    CDocument* pDoc = m_docManager.OpenDocumentFile(rCmdInfo.m_strFileName, FALSE);
    if (pDoc == nullptr)
        return;  // the failure was reported
    CDocTemplate* pTemplate = pDoc->GetDocTemplate();
    CDocFrame* pFrame = pTemplate != nullptr ? pTemplate->GetOpenFrame() : nullptr;
    // The hidden frame's views get their initial update, as a shown one's do.
    if (pFrame != nullptr)
        pFrame->UpdateHiddenViews();
    CView* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    if (pView == nullptr && !pDoc->GetViews().empty())
        pView = pDoc->GetViews().front();
    if (pView == nullptr)
        return;
    CPrintInfo printInfo;
    printInfo.m_bDirect = TRUE;
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
    {
        printInfo.m_strPrinterName = rCmdInfo.m_strPrinterName;
        printInfo.m_strDriverName = rCmdInfo.m_strDriverName;
    }
    pView->PrintJob(&printInfo);
}
