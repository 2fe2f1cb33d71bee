// Printing as the framework runs it: the application's printer, the print and
// print-setup dialogs, and the view's print job.
#include "framework/core/CommandLineInfo.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/Document.h"
#include "framework/win32/DC.h"
#include "framework/win32/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/PrintInfo.h"
#include "framework/win32/PrintingDialog.h"
#include "framework/win32/PreviewView.h"
#include "framework/win32/View.h"
#include "framework/win32/WinApp.h"

#include <algorithm>
#include <memory>

namespace {

constexpr LPCTSTR kCouldNotStartPrintJob = L"Could not start print job.";
constexpr LPCTSTR kNoPrinterForPreview = L"Print preview needs a printer, and none could be reached.";

HWND OwnerWindow()
{
    CWnd* pMain = AfxGetMainWnd();
    // A hidden main window, as when a file is printed from the command line, does not count as an
    // owner; dialogs are then unowned.
    return pMain != nullptr && pMain->m_hWnd != nullptr && pMain->IsWindowVisible() ? pMain->m_hWnd : nullptr;
}

// The printer's name in a DEVNAMES block, empty when there is none.
CString DeviceNameOf(HGLOBAL hDevNames)
{
    CString name;
    if (hDevNames == nullptr)
        return name;
    auto* pNames = static_cast<const DEVNAMES*>(::GlobalLock(hDevNames));
    if (pNames != nullptr)
    {
        // wDeviceOffset counts characters from the start of the block, so the cast to wide
        // characters comes before the addition. The name is read while the block is locked.
        name = reinterpret_cast<LPCWSTR>(pNames) + pNames->wDeviceOffset;
        ::GlobalUnlock(hDevNames);
    }
    return name;
}

// A printer the command line names by printer, driver and port. As on the
// system itself, the printer's name decides: the port is not an output file
// here, and the driver is asked for first, then the spooler's own.
HDC CreateNamedPrinterDC(const CString& printer, const CString& driver)
{
    if (printer.IsEmpty())
        return nullptr;
    HDC hDC = nullptr;
    if (!driver.IsEmpty())
        hDC = ::CreateDCW(driver.GetString(), printer.GetString(), nullptr, nullptr);
    if (hDC == nullptr)
        hDC = ::CreateDCW(L"WINSPOOL", printer.GetString(), nullptr, nullptr);
    return hDC;
}

}  // namespace

// --- CPrintInfo -----------------------------------------------------------------

CPrintInfo::CPrintInfo() : m_pPD(&m_pd)
{
    m_pd.lStructSize = sizeof(m_pd);
    // The range is page 1 to 1 until a view sets its own. Equal ends also make DoPreparePrinting
    // turn off the dialog's page range.
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 1;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 1;
    m_pd.nCopies = 1;
}

CPrintInfo::~CPrintInfo()
{
    // hDevMode and hDevNames belong to the application; the context is the job's.
    if (m_pd.hDC != nullptr)
        ::DeleteDC(m_pd.hDC);
}

// --- the application's printer ----------------------------------------------------

void CWinApp::SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    // Each block is freed only when a different handle replaces it. If the dialog returns the same
    // names block with a new mode block, the names stay and just the old mode block goes.
    if (m_hDevNames != nullptr && m_hDevNames != hDevNames)
        ::GlobalFree(m_hDevNames);
    if (m_hDevMode != nullptr && m_hDevMode != hDevMode)
        ::GlobalFree(m_hDevMode);
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGW* pPrintDlg)
{
    // The system is asked the first time a printer is needed. A failure is not remembered, so the
    // next call asks again.
    if (m_hDevNames == nullptr)
    {
        // PD_RETURNDEFAULT shows no dialog and requires both handles to be null on entry, hence a
        // fresh structure rather than the caller's.
        PRINTDLGW pd = {};
        pd.lStructSize = sizeof(pd);
        pd.Flags = PD_RETURNDEFAULT;
        if (::PrintDlgW(&pd))
            SelectPrinter(pd.hDevNames, pd.hDevMode);
    }
    if (m_hDevNames == nullptr)
        return FALSE;
    // The handles are lent: the application still owns them, and the caller must not free them.
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CWinApp::DoPrintDialog(PRINTDLGW* pPrintDlg)
{
    // The dialog opens on the current printer. The result is ignored because with null handles
    // PrintDlgW starts from the system's default itself.
    GetPrinterDeviceDefaults(pPrintDlg);
    const BOOL bOk = ::PrintDlgW(pPrintDlg);
    if (bOk)
    {
        SelectPrinter(pPrintDlg->hDevNames, pPrintDlg->hDevMode);
        return TRUE;
    }
    // Cancelled: the printer stays as it was; blocks the dialog made are let go.
    if (pPrintDlg->hDevNames != nullptr && pPrintDlg->hDevNames != m_hDevNames)
        ::GlobalFree(pPrintDlg->hDevNames);
    if (pPrintDlg->hDevMode != nullptr && pPrintDlg->hDevMode != m_hDevMode)
        ::GlobalFree(pPrintDlg->hDevMode);
    // Any handle freed above would otherwise stay dangling in the caller's structure.
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return FALSE;
}

HDC CWinApp::CreatePrinterDC()
{
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof(pd);
    // The call is made to fill m_hDevNames and m_hDevMode when no printer is held yet; the copies
    // in pd are not used further.
    if (!GetPrinterDeviceDefaults(&pd))
        return nullptr;
    auto* pNames = static_cast<const DEVNAMES*>(::GlobalLock(m_hDevNames));
    if (pNames == nullptr)
        return nullptr;
    const auto* base = reinterpret_cast<LPCWSTR>(pNames);
    const DEVMODEW* pMode = m_hDevMode != nullptr ? static_cast<const DEVMODEW*>(::GlobalLock(m_hDevMode)) : nullptr;
    // An empty port string is passed as null below, and a missing mode block as a null pMode,
    // which gives the driver's default settings. The caller owns the context returned, which is
    // null if the printer cannot be opened.
    const LPCWSTR pszPort = base + pNames->wOutputOffset;
    HDC hDC = ::CreateDCW(base + pNames->wDriverOffset, base + pNames->wDeviceOffset, *pszPort != 0 ? pszPort : nullptr,
                          pMode);
    if (pMode != nullptr)
        ::GlobalUnlock(m_hDevMode);
    ::GlobalUnlock(m_hDevNames);
    return hDC;
}

void CWinApp::OnFilePrintSetup()
{
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof(pd);
    pd.hwndOwner = OwnerWindow();
    pd.Flags = PD_PRINTSETUP;
    // The result needs no check: DoPrintDialog has already stored an accepted printer and kept the
    // old one on cancel.
    DoPrintDialog(&pd);
}

void CWinApp::PrintDocumentFile(CCommandLineInfo& rCmdInfo)
{
    CDocument* pDoc = m_docManager.OpenDocumentFile(rCmdInfo.m_strFileName, FALSE);
    if (pDoc == nullptr)
        return;  // the failure was reported
    CFrameWnd* pFrame = nullptr;
    if (CDocTemplate* pTemplate = pDoc->GetDocTemplate())
    {
        CObject* pObject = pTemplate->GetOpenFrame();
        if (pObject != nullptr && pObject->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            pFrame = static_cast<CFrameWnd*>(pObject);
    }
    // The hidden frame's views get their initial update, as a shown one's do.
    if (pFrame != nullptr && pFrame->m_hWnd != nullptr)
        pFrame->SendMessageToDescendants(WM_KV_INITIALUPDATE, 0, 0, TRUE);
    // The frame's active view prints; without one, the document's first view does.
    CView* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    if (pView == nullptr && !pDoc->GetViews().empty())
        pView = pDoc->GetViews().front();
    if (pView == nullptr)
        return;
    // OnFilePrint and DoPreparePrinting read the command line through this pointer to skip the
    // dialog and find the named printer. It is set just around the command because the object is
    // the caller's.
    m_pCmdInfo = &rCmdInfo;
    pView->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr, nullptr);
    m_pCmdInfo = nullptr;
}

// --- the view's print job -----------------------------------------------------------

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return FALSE;
    PRINTDLGW& pd = *pInfo->m_pPD;
    pd.hwndOwner = OwnerWindow();
    // TRUE is returned here even with a null context, so that OnFilePrint or DoPrintPreview can
    // show its message. FALSE would end the job silently, as a cancelled dialog does.
    if (pInfo->m_bDirect || pInfo->m_bPreview)
    {
        // No dialog. A printer that cannot be reached leaves no context, and
        // the job reports it.
        const CCommandLineInfo* pCmdInfo = pApp->m_pCmdInfo;
        if (pInfo->m_bDirect && pCmdInfo != nullptr && pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo)
        {
            pd.hDC = CreateNamedPrinterDC(pCmdInfo->m_strPrinterName, pCmdInfo->m_strDriverName);
        }
        else
        {
            pd.hDC = pApp->CreatePrinterDC();
            // The names block gives OnFilePrint the printer's name to show. The named-printer
            // branch leaves it null, and the name then comes from the command line.
            pApp->GetPrinterDeviceDefaults(&pd);
        }
        return TRUE;
    }
    // Copies and collating are left to the driver's mode block, so OnFilePrint runs through the
    // pages once.
    pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    if (pInfo->GetMinPage() == pInfo->GetMaxPage())
        pd.Flags |= PD_NOPAGENUMS;
    // The dialog starts with the view's whole range, and sets PD_PAGENUMS in Flags if the user
    // picks pages.
    pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
    pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    return pApp->DoPrintDialog(&pd) && pd.hDC != nullptr;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    CWinApp* pApp = AfxGetApp();
    printInfo.m_bDirect = m_nCurrentCommand == ID_FILE_PRINT_DIRECT ||
                          (pApp != nullptr && pApp->m_pCmdInfo != nullptr &&
                           (pApp->m_pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrint ||
                            pApp->m_pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo));
    // From here on each return lets printInfo's destructor delete the context, if there is one.
    if (!OnPreparePrinting(&printInfo))
        return;
    PRINTDLGW& pd = *printInfo.m_pPD;
    const HDC hDC = pd.hDC;
    const CString docName = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    CString printerName = DeviceNameOf(pd.hDevNames);
    if (pApp != nullptr && pApp->m_pCmdInfo != nullptr &&
        pApp->m_pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo)
        printerName = pApp->m_pCmdInfo->m_strPrinterName;

    DOCINFOW docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = docName.GetString();
    // StartDocW gives a positive job number on success. OnBeginPrinting has not run yet, so this
    // way out owes the view no OnEndPrinting.
    if (hDC == nullptr || ::StartDocW(hDC, &docInfo) <= 0)
    {
        AfxMessageBox(kCouldNotStartPrintJob, MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    CDC dc;
    dc.Attach(hDC);
    dc.SetPrinting(TRUE);
    // This comes before the page range is read below, so a view can count its pages on the
    // printer's context here and set the last page.
    OnBeginPrinting(&dc, &printInfo);

    // While the job runs, the printing box is the only window that takes input.
    CWnd* pMain = AfxGetMainWnd();
    const HWND hMain = pMain != nullptr ? pMain->m_hWnd : nullptr;
    // A main window that was already disabled must not be enabled by the end of the job.
    const BOOL bMainWasEnabled = hMain != nullptr && ::IsWindowEnabled(hMain);
    CPrintingDialog box;
    box.Create(OwnerWindow(), docName, printerName);
    ::SetAbortProc(hDC, AfxPrintAbortProc);
    if (bMainWasEnabled)
        ::EnableWindow(hMain, FALSE);

    UINT nFirst = printInfo.GetMinPage();
    UINT nLast = printInfo.GetMaxPage();
    if (pd.Flags & PD_PAGENUMS)
    {
        // The user's range is cut to the view's: with pages 1 to 10 and a choice of 3 to 20, pages
        // 3 to 10 print. Without PD_PAGENUMS, as in a direct job, the whole range prints.
        nFirst = std::max<UINT>(nFirst, pd.nFromPage);
        nLast = std::min<UINT>(nLast, pd.nToPage);
    }
    bool bFailed = false;
    for (printInfo.m_nCurPage = nFirst; printInfo.m_nCurPage <= nLast && printInfo.m_bContinuePrinting;
         ++printInfo.m_nCurPage)
    {
        box.SetPage(printInfo.m_nCurPage);
        // Stopping before StartPage leaves no page open; the check after the loop then decides how
        // the document ends.
        if (!AfxPrintAbortProc(hDC, 0))
            break;
        // Set afresh for each page, since the view gets the structure by pointer and may have
        // changed the rectangle on the page before.
        printInfo.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        if (::StartPage(hDC) <= 0)
        {
            bFailed = true;
            break;
        }
        // A view may clear m_bContinuePrinting here or in OnPrint: the current page is still
        // finished, and the loop stops before the next.
        OnPrepareDC(&dc, &printInfo);
        OnPrint(&dc, &printInfo);
        if (::EndPage(hDC) <= 0)
        {
            bFailed = true;
            break;
        }
    }
    // A job the view ended through m_bContinuePrinting is not a cancelled one, so its pages go to
    // the printer through EndDoc.
    const bool bCancelled = box.IsCancelled() || !AfxPrintAbortProc(hDC, 0);
    if (bFailed || bCancelled)
        ::AbortDoc(hDC);
    else
        ::EndDoc(hDC);

    // The main window is enabled before the box goes away, since Windows would otherwise have to
    // activate some other window, perhaps another program's.
    if (bMainWasEnabled)
        ::EnableWindow(hMain, TRUE);
    box.Destroy();
    OnEndPrinting(&dc, &printInfo);
    // The context belongs to printInfo, whose destructor deletes it; dc must let go of it first.
    dc.Detach();
}

// --- print preview ------------------------------------------------------------------

void CView::OnFilePrintPreview()
{
    DoPrintPreview(this, RUNTIME_CLASS(CPreviewView));
}

BOOL CView::DoPrintPreview(CView* pPrintView, const CRuntimeClass* pPreviewViewClass)
{
    CFrameWnd* pFrame = GetParentFrame();
    // A frame holds one preview at a time, so a second request is refused.
    if (pFrame == nullptr || pPrintView == nullptr || pFrame->IsInPreviewMode())
        return FALSE;
    auto pInfo = std::make_unique<CPrintInfo>();
    // Set before OnPreparePrinting, because DoPreparePrinting tests it to skip the dialog.
    pInfo->m_bPreview = TRUE;
    if (!pPrintView->OnPreparePrinting(pInfo.get()))
        return FALSE;
    // The pages are laid out on the printer's paper, so a preview needs one.
    if (pInfo->m_pPD->hDC == nullptr)
    {
        AfxMessageBox(kNoPrinterForPreview, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Ownership of the job's data passes on here; until this point, each early return deletes it
    // together with its printer context.
    return pFrame->BeginPrintPreview(pPrintView, pInfo.release(), pPreviewViewClass);
}
