#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/core/String.h"

// The box shown while a job goes to the printer: the document, the printer
// and the page, with a Cancel button. It is modeless; the job's abort
// procedure (AfxPrintAbortProc) keeps its messages flowing between bands and
// pages and ends the job once Cancel was chosen.
class CPrintingDialog
{
public:
    CPrintingDialog() = default;
    ~CPrintingDialog();
    CPrintingDialog(const CPrintingDialog&) = delete;
    CPrintingDialog& operator=(const CPrintingDialog&) = delete;

    // Creates and shows the box over hOwner; FALSE when it could not be made.
    BOOL Create(HWND hOwner, LPCTSTR pszDocName, LPCTSTR pszPrinterName);
    void Destroy();
    void SetPage(UINT nPage);
    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL IsCancelled() const { return m_bCancelled; }
    // As though the user chose Cancel.
    void Cancel();

    // The box of the job running now, or null.
    static CPrintingDialog* GetCurrent();

    enum
    {
        IDC_PRINT_DOCNAME = 0x3001,
        IDC_PRINT_PRINTERNAME = 0x3002,
        IDC_PRINT_PAGENUM = 0x3003
    };

private:
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;
    BOOL m_bCancelled = FALSE;
    CPrintingDialog* m_pPrevious = nullptr;
};

// The abort procedure of a job with a printing box (SetAbortProc): pumps the
// waiting messages and answers FALSE once the job was cancelled.
BOOL CALLBACK AfxPrintAbortProc(HDC hDC, int nCode);
