#pragma once

#include "framework/core/String.h"
#include "framework/win32/Rect.h"

#include <commdlg.h>

// What one print job knows while the framework runs it: how it was asked for,
// the page range, the page being printed and the printer's data (m_pPD: the
// print dialog's structure, with the printer's device context once it is made).
class CPrintInfo
{
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->nMinPage = static_cast<WORD>(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->nMaxPage = static_cast<WORD>(nMaxPage); }
    UINT GetMinPage() const { return m_pPD->nMinPage; }
    UINT GetMaxPage() const { return m_pPD->nMaxPage; }
    UINT GetFromPage() const { return m_pPD->nFromPage; }
    UINT GetToPage() const { return m_pPD->nToPage; }

    BOOL m_bDirect = FALSE;             // no dialog: the named printer, else the application's
    CString m_strPrinterName;           // the printer a direct job goes to, empty for the application's
    CString m_strDriverName;            // its driver, empty for the spooler's own
    BOOL m_bPreview = FALSE;            // print preview rather than a printer
    BOOL m_bContinuePrinting = TRUE;    // FALSE ends the job after the current page
    UINT m_nCurPage = 1;                // the page being printed
    UINT m_nNumPreviewPages = 1;
    CRect m_rectDraw;                   // the printable area of the page, in logical units
    CString m_strPageDesc;
    LPVOID m_lpUserData = nullptr;
    PRINTDLGW* m_pPD;                   // the printer's data; hDC is the job's device context

private:
    PRINTDLGW m_pd = {};
};
