// The application's side that faces the shell: the command line, the
// registration of the document types (CShellRegistration), the DDE verbs, and
// printing a file.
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
#include "framework/win32/ShellRegistration.h"
#include "framework/win32/View.h"

namespace {

constexpr LPCTSTR kUnregisteredMessage =
    L"System registry entries have been removed and the INI file (if any) was deleted.";

}  // namespace

void CWinApp::RegisterShellFileTypes(BOOL bCompat)
{
    CShellRegistration::RegisterFileTypes(m_docManager.GetTemplates(), bCompat);
}

void CWinApp::EnableShellOpen()
{
    // The service is the program file's short name without its extension.
    CString name = AfxFileNameOf(CShellRegistration::ModulePath(false));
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
