// The view's print job as the framework runs it (the print dialog, the
// printing box, page by page), and the start of its print preview.
#include "framework/core/AppServices.h"
#include "framework/core/Document.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/DC.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/PreviewSession.h"
#include "framework/win32/PrintInfo.h"
#include "framework/win32/PrinterSettings.h"
#include "framework/win32/PrintingDialog.h"
#include "framework/win32/PreviewView.h"
#include "framework/win32/View.h"
#include "framework/win32/AppContext.h"

#include <algorithm>
#include <memory>

namespace {

constexpr LPCTSTR kCouldNotStartPrintJob = L"Could not start print job.";
constexpr LPCTSTR kNoPrinterForPreview = L"Print preview needs a printer, and none could be reached.";

// The printer's name in a DEVNAMES block, empty when there is none.
CString DeviceNameOf(HGLOBAL hDevNames)
{
    CString name;
    if (hDevNames == nullptr)
        return name;
    auto* pNames = static_cast<const DEVNAMES*>(::GlobalLock(hDevNames));
    if (pNames != nullptr)
    {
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

// --- the view's print job -----------------------------------------------------------

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CAppContext* pApp = AfxGetAppContext();
    if (pApp == nullptr)
        return FALSE;
    PRINTDLGW& pd = *pInfo->m_pPD;
    pd.hwndOwner = pApp->GetDialogOwner();
    if (pInfo->m_bDirect || pInfo->m_bPreview)
    {
        // No dialog. A printer that cannot be reached leaves no context, and
        // the job reports it.
        if (pInfo->m_bDirect && !pInfo->m_strPrinterName.IsEmpty())
        {
            pd.hDC = CreateNamedPrinterDC(pInfo->m_strPrinterName, pInfo->m_strDriverName);
        }
        else
        {
            pd.hDC = pApp->GetPrinter().CreateDC();
            pApp->GetPrinter().GetDefaults(&pd);
        }
        return TRUE;
    }
    pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    if (pInfo->GetMinPage() == pInfo->GetMaxPage())
        pd.Flags |= PD_NOPAGENUMS;
    pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
    pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    return pApp->GetPrinter().DoPrintDialog(&pd) && pd.hDC != nullptr;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    printInfo.m_bDirect = m_nCurrentCommand == ID_FILE_PRINT_DIRECT;
    PrintJob(&printInfo);
}

void CView::PrintJob(CPrintInfo* pInfo)
{
    CBusyScope busy;
    CPrintInfo& printInfo = *pInfo;
    if (!OnPreparePrinting(&printInfo))
        return;
    PRINTDLGW& pd = *printInfo.m_pPD;
    const HDC hDC = pd.hDC;
    const CString docName = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    const CString printerName = printInfo.m_bDirect && !printInfo.m_strPrinterName.IsEmpty()
                                    ? printInfo.m_strPrinterName
                                    : DeviceNameOf(pd.hDevNames);

    DOCINFOW docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = docName.GetString();
    if (hDC == nullptr || ::StartDocW(hDC, &docInfo) <= 0)
    {
        AfxMessageBox(kCouldNotStartPrintJob, MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    CDC dc;
    dc.Attach(hDC);
    dc.SetPrinting(TRUE);
    OnBeginPrinting(&dc, &printInfo);

    // While the job runs, the printing box is the only window that takes input.
    CWnd* pMain = AfxGetMainWnd();
    const HWND hMain = pMain != nullptr ? pMain->m_hWnd : nullptr;
    const BOOL bMainWasEnabled = hMain != nullptr && ::IsWindowEnabled(hMain);
    CPrintingDialog box;
    box.Create(AfxGetDialogOwner(), docName, printerName);
    ::SetAbortProc(hDC, AfxPrintAbortProc);
    if (bMainWasEnabled)
        ::EnableWindow(hMain, FALSE);

    UINT nFirst = printInfo.GetMinPage();
    UINT nLast = printInfo.GetMaxPage();
    if (pd.Flags & PD_PAGENUMS)
    {
        nFirst = std::max<UINT>(nFirst, pd.nFromPage);
        nLast = std::min<UINT>(nLast, pd.nToPage);
    }
    bool bFailed = false;
    for (printInfo.m_nCurPage = nFirst; printInfo.m_nCurPage <= nLast && printInfo.m_bContinuePrinting;
         ++printInfo.m_nCurPage)
    {
        box.SetPage(printInfo.m_nCurPage);
        if (!AfxPrintAbortProc(hDC, 0))
            break;
        printInfo.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        if (::StartPage(hDC) <= 0)
        {
            bFailed = true;
            break;
        }
        OnPrepareDC(&dc, &printInfo);
        OnPrint(&dc, &printInfo);
        if (::EndPage(hDC) <= 0)
        {
            bFailed = true;
            break;
        }
    }
    const bool bCancelled = box.IsCancelled() || !AfxPrintAbortProc(hDC, 0);
    if (bFailed || bCancelled)
        ::AbortDoc(hDC);
    else
        ::EndDoc(hDC);

    if (bMainWasEnabled)
        ::EnableWindow(hMain, TRUE);
    box.Destroy();
    OnEndPrinting(&dc, &printInfo);
    dc.Detach();
}

// --- print preview ------------------------------------------------------------------

void CView::OnFilePrintPreview()
{
    DoPrintPreview(this, RUNTIME_CLASS(CPreviewView));
}

BOOL CView::DoPrintPreview(CView* pPrintView, const CRuntimeClass* pPreviewViewClass)
{
    CFrameSite* pFrame = GetParentFrame();
    if (pFrame == nullptr || pPrintView == nullptr || pFrame->GetPreview().IsActive())
        return FALSE;
    auto pInfo = std::make_unique<CPrintInfo>();
    pInfo->m_bPreview = TRUE;
    if (!pPrintView->OnPreparePrinting(pInfo.get()))
        return FALSE;
    // The pages are laid out on the printer's paper, so a preview needs one.
    if (pInfo->m_pPD->hDC == nullptr)
    {
        AfxMessageBox(kNoPrinterForPreview, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return pFrame->GetPreview().Begin(pPrintView, pInfo.release(), pPreviewViewClass);
}
