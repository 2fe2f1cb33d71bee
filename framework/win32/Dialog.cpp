/*
 * Runs a modal dialog from a resource template. DoModal passes the object as the creation
 * parameter, and AfxDlgProc attaches it to the window at WM_INITDIALOG. OnCommand then turns the
 * OK and Cancel commands into virtual calls, which end the box unless overridden.
 */
#include "framework/win32/Dialog.h"

#include "framework/core/AppServices.h"
#include "framework/win32/AppContext.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        auto* pDlg = reinterpret_cast<CDialog*>(lParam);
        // The dialog's own procedure stays; its messages now pass through the map first.
        pDlg->Attach(hDlg);
        return pDlg->OnInitDialog();
    }
    return FALSE;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal()
{
    CBusyScope busy;
    CWnd* pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    HWND hOwner = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
    // The last active popup of the owner's top-level window becomes the owner, so a box opened
    // over another dialog disables that dialog and stays above it.
    if (hOwner != nullptr)
        hOwner = ::GetLastActivePopup(::GetAncestor(hOwner, GA_ROOT));
    return ::DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDTemplate), hOwner, AfxDlgProc,
                             reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(int nResult)
{
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog()
{
    CenterWindow();
    // TRUE lets the system set the initial focus; an override that sets the focus itself returns
    // FALSE.
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam))
    {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}
