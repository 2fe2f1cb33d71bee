/*
 * Holds the two global memory blocks that name and configure the current printer, and makes device
 * contexts from them. GetDefaults loads the system's default when no printer is held yet;
 * DoPrintDialog offers the held blocks to the dialog and stores the result through Select, which
 * frees what it replaces. CreateDC goes through GetDefaults first, so it works before a choice was
 * made. Callers have the handles on loan, as the destructor frees them.
 */
#include "framework/win32/PrinterSettings.h"

#include "framework/core/AppServices.h"

CPrinterSettings::~CPrinterSettings()
{
    Select(nullptr, nullptr);
}

void CPrinterSettings::Select(HGLOBAL hDevNames, HGLOBAL hDevMode)
{
    // The dialog may hand back the handle it was given; freeing that one would destroy the block
    // about to be kept.
    if (m_hDevNames != nullptr && m_hDevNames != hDevNames)
        ::GlobalFree(m_hDevNames);
    if (m_hDevMode != nullptr && m_hDevMode != hDevMode)
        ::GlobalFree(m_hDevMode);
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

BOOL CPrinterSettings::GetDefaults(PRINTDLGW* pPrintDlg)
{
    if (m_hDevNames == nullptr)
    {
        PRINTDLGW pd = {};
        pd.lStructSize = sizeof(pd);
        pd.Flags = PD_RETURNDEFAULT;
        if (::PrintDlgW(&pd))
            Select(pd.hDevNames, pd.hDevMode);
    }
    if (m_hDevNames == nullptr)
        return FALSE;
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CPrinterSettings::DoPrintDialog(PRINTDLGW* pPrintDlg)
{
    CBusyScope busy;
    GetDefaults(pPrintDlg);
    if (::PrintDlgW(pPrintDlg))
    {
        Select(pPrintDlg->hDevNames, pPrintDlg->hDevMode);
        return TRUE;
    }
    // Cancelled: the printer stays as it was; blocks the dialog made are let go.
    if (pPrintDlg->hDevNames != nullptr && pPrintDlg->hDevNames != m_hDevNames)
        ::GlobalFree(pPrintDlg->hDevNames);
    if (pPrintDlg->hDevMode != nullptr && pPrintDlg->hDevMode != m_hDevMode)
        ::GlobalFree(pPrintDlg->hDevMode);
    // The caller's structure must not keep handles that were just freed, so it gets the held ones
    // back.
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return FALSE;
}

HDC CPrinterSettings::CreateDC()
{
    PRINTDLGW pd = {};
    pd.lStructSize = sizeof(pd);
    if (!GetDefaults(&pd))
        return nullptr;
    auto* pNames = static_cast<const DEVNAMES*>(::GlobalLock(m_hDevNames));
    if (pNames == nullptr)
        return nullptr;
    const auto* base = reinterpret_cast<LPCWSTR>(pNames);
    const DEVMODEW* pMode = m_hDevMode != nullptr ? static_cast<const DEVMODEW*>(::GlobalLock(m_hDevMode)) : nullptr;
    // DEVNAMES offsets count characters, not bytes, hence the wide-character base.
    const LPCWSTR pszPort = base + pNames->wOutputOffset;
    HDC hDC = ::CreateDCW(base + pNames->wDriverOffset, base + pNames->wDeviceOffset, *pszPort != 0 ? pszPort : nullptr,
                          pMode);
    if (pMode != nullptr)
        ::GlobalUnlock(m_hDevMode);
    ::GlobalUnlock(m_hDevNames);
    return hDC;
}
