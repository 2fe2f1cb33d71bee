#pragma once

#include "framework/core/String.h"
#include "framework/win32/Dialog.h"

// The box shown while a job goes to the printer: the document, the printer
// and the page, with a Cancel button. It is a modeless dialog from a template
// made in memory, whose messages go through the framework's window procedure
// and maps as any dialog's; Cancel (the button, Escape, the close box) reaches
// it as the dialog's OnCancel. The job's abort procedure (AfxPrintAbortProc)
// keeps its messages flowing between bands and pages and ends the job once
// Cancel was chosen.
class CPrintingDialog : public CDialog
{
public:
    CPrintingDialog();
    ~CPrintingDialog() override;

    // Creates and shows the box over hOwner; FALSE when it could not be made.
    BOOL Create(HWND hOwner, LPCTSTR pszDocName, LPCTSTR pszPrinterName);
    void Destroy();
    void SetPage(UINT nPage);
    BOOL IsCancelled() const { return m_bCancelled; }
    // As though the user chose Cancel.
    void Cancel();

    // The box of the job running now, or null. Jobs run on the thread of the
    // program's windows, one box in front of the one before it.
    static CPrintingDialog* GetCurrent() { return s_pCurrent; }

    enum
    {
        IDC_PRINT_DOCNAME = 0x3001,
        IDC_PRINT_PRINTERNAME = 0x3002,
        IDC_PRINT_PAGENUM = 0x3003
    };

    // The box keeps the place the system gives it (DS_CENTER).
    BOOL OnInitDialog() override { return TRUE; }
    // Cancel does not end the box: the job ends, and then its box.
    void OnCancel() override { Cancel(); }
    // Enter with the Cancel button disabled asks for OK, which the box does not have.
    void OnOK() override {}

private:
    static inline CPrintingDialog* s_pCurrent = nullptr;

    BOOL m_bCancelled = FALSE;
    CPrintingDialog* m_pPrevious = nullptr;
};

// The abort procedure of a job with a printing box (SetAbortProc): pumps the
// waiting messages and answers FALSE once the job was cancelled.
BOOL CALLBACK AfxPrintAbortProc(HDC hDC, int nCode);
