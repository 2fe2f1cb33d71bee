#include "framework/win32/PrintingDialog.h"

#include <vector>

namespace {

thread_local CPrintingDialog* t_pCurrent = nullptr;

// An in-memory dialog template: DLGTEMPLATE and its items, WORD-aligned
// strings and DWORD-aligned items, as the system reads them.
class CTemplateWriter
{
public:
    void Word(WORD w) { m_words.push_back(w); }
    void DWord(DWORD d)
    {
        Word(LOWORD(d));
        Word(HIWORD(d));
    }
    void Text(LPCWSTR psz)
    {
        for (; *psz != 0; ++psz)
            Word(static_cast<WORD>(*psz));
        Word(0);
    }
    void AlignDWord()
    {
        if (m_words.size() % 2 != 0)
            Word(0);
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atomClass, LPCWSTR pszText)
    {
        AlignDWord();
        DWord(style | WS_CHILD | WS_VISIBLE);
        DWord(0);
        Word(static_cast<WORD>(x));
        Word(static_cast<WORD>(y));
        Word(static_cast<WORD>(cx));
        Word(static_cast<WORD>(cy));
        Word(id);
        Word(0xFFFF);
        Word(atomClass);
        Text(pszText);
        Word(0);  // no creation data
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    std::vector<WORD> m_words;
};

constexpr WORD kButton = 0x0080;
constexpr WORD kStatic = 0x0082;
// The id of a text that nothing asks for by id.
constexpr WORD kNoId = 0xFFFF;
// The dialog's size in dialog units, and its font's size in points.
constexpr WORD kDialogWidth = 180;
constexpr WORD kDialogHeight = 90;
constexpr WORD kFontPoints = 8;

}  // namespace

CPrintingDialog::~CPrintingDialog()
{
    Destroy();
}

CPrintingDialog* CPrintingDialog::GetCurrent()
{
    return t_pCurrent;
}

BOOL CPrintingDialog::Create(HWND hOwner, LPCTSTR pszDocName, LPCTSTR pszPrinterName)
{
    CTemplateWriter t;
    t.DWord(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    t.DWord(0);
    t.Word(6);  // items
    t.Word(0);
    t.Word(0);
    t.Word(kDialogWidth);
    t.Word(kDialogHeight);
    t.Word(0);  // no menu
    t.Word(0);  // the standard dialog class
    t.Text(L"Printing");
    t.Word(kFontPoints);
    t.Text(L"MS Shell Dlg");
    t.Item(SS_CENTER, 5, 8, 170, 9, kNoId, kStatic, L"Now printing");
    t.Item(SS_CENTER | SS_NOPREFIX, 5, 20, 170, 9, IDC_PRINT_DOCNAME, kStatic, L"");
    t.Item(SS_CENTER, 5, 32, 170, 9, kNoId, kStatic, L"on the");
    t.Item(SS_CENTER | SS_NOPREFIX, 5, 44, 170, 9, IDC_PRINT_PRINTERNAME, kStatic, L"");
    t.Item(SS_CENTER, 5, 56, 170, 9, IDC_PRINT_PAGENUM, kStatic, L"");
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 65, 70, 50, 14, IDCANCEL, kButton, L"Cancel");

    m_bCancelled = FALSE;
    m_hWnd = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), t.Get(), hOwner, DialogProc,
                                         reinterpret_cast<LPARAM>(this));
    if (m_hWnd == nullptr)
        return FALSE;
    ::SetDlgItemTextW(m_hWnd, IDC_PRINT_DOCNAME, pszDocName != nullptr ? pszDocName : L"");
    ::SetDlgItemTextW(m_hWnd, IDC_PRINT_PRINTERNAME, pszPrinterName != nullptr ? pszPrinterName : L"");
    m_pPrevious = t_pCurrent;
    t_pCurrent = this;
    ::UpdateWindow(m_hWnd);
    return TRUE;
}

void CPrintingDialog::Destroy()
{
    if (m_hWnd == nullptr)
        return;
    if (t_pCurrent == this)
        t_pCurrent = m_pPrevious;
    const HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    ::DestroyWindow(hWnd);
}

void CPrintingDialog::SetPage(UINT nPage)
{
    if (m_hWnd == nullptr)
        return;
    wchar_t text[32];
    wsprintfW(text, L"Page %u", nPage);
    ::SetDlgItemTextW(m_hWnd, IDC_PRINT_PAGENUM, text);
    ::UpdateWindow(m_hWnd);
}

void CPrintingDialog::Cancel()
{
    m_bCancelled = TRUE;
    if (m_hWnd != nullptr)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDCANCEL), FALSE);
}

INT_PTR CALLBACK CPrintingDialog::DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        ::SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        return TRUE;
    }
    auto* pThis = reinterpret_cast<CPrintingDialog*>(::GetWindowLongPtrW(hDlg, DWLP_USER));
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && pThis != nullptr)
    {
        pThis->Cancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK AfxPrintAbortProc(HDC, int)
{
    // Only the box's own messages: the views are not repainted meanwhile, so
    // the job's page stays the only drawing it causes.
    CPrintingDialog* pDialog = CPrintingDialog::GetCurrent();
    if (pDialog == nullptr)
        return TRUE;
    MSG msg;
    while (!pDialog->IsCancelled() && pDialog->GetSafeHwnd() != nullptr &&
           ::PeekMessageW(&msg, pDialog->GetSafeHwnd(), 0, 0, PM_REMOVE))
    {
        if (!::IsDialogMessageW(pDialog->GetSafeHwnd(), &msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    return !pDialog->IsCancelled();
}
