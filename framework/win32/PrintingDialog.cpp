#include "framework/win32/PrintingDialog.h"

#include <vector>

namespace {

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

CPrintingDialog::CPrintingDialog() : CDialog(0)
{
}

CPrintingDialog::~CPrintingDialog()
{
    Destroy();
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
    // The dialog's procedure links the window to this object at WM_INITDIALOG.
    if (::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), t.Get(), hOwner, AfxDlgProc,
                                     reinterpret_cast<LPARAM>(this)) == nullptr ||
        m_hWnd == nullptr)
        return FALSE;
    ::SetDlgItemTextW(m_hWnd, IDC_PRINT_DOCNAME, pszDocName != nullptr ? pszDocName : L"");
    ::SetDlgItemTextW(m_hWnd, IDC_PRINT_PRINTERNAME, pszPrinterName != nullptr ? pszPrinterName : L"");
    m_pPrevious = s_pCurrent;
    s_pCurrent = this;
    ::UpdateWindow(m_hWnd);
    return TRUE;
}

void CPrintingDialog::Destroy()
{
    if (s_pCurrent == this)
        s_pCurrent = m_pPrevious;
    // The window's end detaches it from this object.
    if (m_hWnd != nullptr)
        ::DestroyWindow(m_hWnd);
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
