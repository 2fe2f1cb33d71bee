/*
 * Turns the shell's requests, whether from the command line or from DDE, into calls on the
 * document manager. Both routes meet in PrintDocumentFile: a DDE print request is first rewritten
 * as a command-line record, so the two print alike. A run that only registers or unregisters sets
 * a flag that IsRegistrationRun reports. The document manager, context and profile are held by
 * reference, so they must outlive this object.
 */
#include "framework/win32/WinAppShell.h"

#include "framework/core/AppServices.h"
#include "framework/core/CommandLineInfo.h"
#include "framework/core/DdeCommand.h"
#include "framework/core/DocFrame.h"
#include "framework/core/DocManager.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/Document.h"
#include "framework/core/FilePath.h"
#include "framework/win32/AppContext.h"
#include "framework/win32/AppProfile.h"
#include "framework/win32/PrintInfo.h"
#include "framework/win32/ShellRegistration.h"
#include "framework/win32/View.h"

namespace {

constexpr LPCTSTR kUnregisteredMessage =
    L"System registry entries have been removed and the INI file (if any) was deleted.";

}  // namespace

CWinAppShell::CWinAppShell(CDocManager& docManager, CAppContext& context, CAppProfile& profile)
    : m_docManager(docManager), m_context(context), m_profile(profile)
{
}

void CWinAppShell::RegisterShellFileTypes(BOOL bCompat)
{
    CShellRegistration::RegisterFileTypes(m_docManager.GetTemplates(), bCompat);
}

void CWinAppShell::EnableShellOpen()
{
    // The service is the program file's short name without its extension.
    CString name = AfxFileNameOf(CShellRegistration::ModulePath(false));
    // The last dot counts: "plan.view.exe" gives "plan.view". A name with no dot, or with its only
    // dot in front, stays whole.
    const int dot = name.ReverseFind(TCHAR('.'));
    if (dot > 0)
        name = name.Left(dot);
    m_ddeServer.Enable(name);
}

// TRUE means that the command string was understood, not that the file was opened or printed: the
// results of those steps are not looked at.
BOOL CWinAppShell::OnDDECommand(LPCTSTR lpszCommand)
{
    CDdeCommand command;
    if (!ParseDdeCommand(lpszCommand, command))
        return FALSE;
    if (command.verb == L"open")
    {
        CWnd* pMainWnd = m_context.m_pMainWnd;
        if (pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr)
            ::SetForegroundWindow(pMainWnd->m_hWnd);
        m_docManager.OpenDocumentFile(command.args[0]);
        return TRUE;
    }
    // Printing as the command line's "p" and "pt" do it, on the default or the named printer.
    CCommandLineInfo info;
    // Every verb other than open gets here and is printed; only printto reads arguments beyond the
    // first.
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

BOOL CWinAppShell::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand)
    {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE:
        // A DDE start gets its world and window at once, so the requests find them.
        m_docManager.OnFileNew();
        break;
    case CCommandLineInfo::FileOpen:
        m_docManager.OpenDocumentFile(rCmdInfo.m_strFileName);
        break;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        PrintDocumentFile(rCmdInfo);
        return FALSE;
    case CCommandLineInfo::AppRegister:
        // The registration itself was made at start-up.
        m_bRegistrationRun = true;
        return FALSE;
    case CCommandLineInfo::AppUnregister:
        // Without the flag, the end of the run would write back the profile that is deleted next.
        m_bRegistrationRun = true;
        m_profile.Delete();
        if (!rCmdInfo.m_bRunEmbedded)
            AfxMessageBox(kUnregisteredMessage, MB_OK | MB_ICONINFORMATION);
        return FALSE;
    case CCommandLineInfo::FileNothing:
        return FALSE;
    }
    // The result of opening a file is ignored above; what decides is whether a main window exists
    // now, since without one there is nothing to keep the program running for.
    return m_context.m_pMainWnd != nullptr && m_context.m_pMainWnd->m_hWnd != nullptr;
}

void CWinAppShell::PrintDocumentFile(const CCommandLineInfo& rCmdInfo)
{
    // FALSE keeps the new frame hidden.
    CDocument* pDoc = m_docManager.OpenDocumentFile(rCmdInfo.m_strFileName, FALSE);
    if (pDoc == nullptr)
        return;  // the failure was reported
    CDocTemplate* pTemplate = pDoc->GetDocTemplate();
    CDocFrame* pFrame = pTemplate != nullptr ? pTemplate->GetOpenFrame() : nullptr;
    // The hidden frame's views get their initial update, as a shown one's do.
    if (pFrame != nullptr)
        pFrame->UpdateHiddenViews();
    CView* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    // A frame may be missing or have no active view; the document's first view then does the
    // printing, and with no view at all nothing is printed.
    if (pView == nullptr && !pDoc->GetViews().empty())
        pView = pDoc->GetViews().front();
    if (pView == nullptr)
        return;
    CPrintInfo printInfo;
    printInfo.m_bDirect = TRUE;
    // For a plain print the printer fields stay as CPrintInfo's constructor left them.
    if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
    {
        printInfo.m_strPrinterName = rCmdInfo.m_strPrinterName;
        printInfo.m_strDriverName = rCmdInfo.m_strDriverName;
    }
    pView->PrintJob(&printInfo);
}
