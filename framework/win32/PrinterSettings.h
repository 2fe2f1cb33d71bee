#pragma once

#include "framework/platform/win32/Win32Api.h"

#include <commdlg.h>

// The application's printer: the one chosen in Print Setup or the print dialog
// is the default for the rest of the run; before any choice, the system's
// default printer. Owns the printer's DEVNAMES and DEVMODE blocks.
class CPrinterSettings
{
public:
    CPrinterSettings() = default;
    ~CPrinterSettings();
    CPrinterSettings(const CPrinterSettings&) = delete;
    CPrinterSettings& operator=(const CPrinterSettings&) = delete;

    // Fills pPrintDlg's hDevMode and hDevNames with the printer (the blocks stay
    // owned here); FALSE when there is none.
    BOOL GetDefaults(PRINTDLGW* pPrintDlg);
    // Runs the print dialog (or PD_RETURNDEFAULT) on the printer and keeps the
    // printer chosen; FALSE when cancelled or when it failed.
    BOOL DoPrintDialog(PRINTDLGW* pPrintDlg);
    // A device context for the printer, or null.
    HDC CreateDC();
    // Takes the printer of hDevMode and hDevNames (which it now owns).
    void Select(HGLOBAL hDevNames, HGLOBAL hDevMode);

    HGLOBAL GetDevNames() const { return m_hDevNames; }
    HGLOBAL GetDevMode() const { return m_hDevMode; }

private:
    HGLOBAL m_hDevNames = nullptr;
    HGLOBAL m_hDevMode = nullptr;
};
