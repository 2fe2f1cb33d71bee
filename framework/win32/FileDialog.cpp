#include "framework/win32/FileDialog.h"

#include <commdlg.h>

#include <algorithm>
#include <string>

namespace {

// Room for a long path (the Unicode limit of a path, with its terminator).
constexpr size_t kFileBufferChars = 32768;

}  // namespace

CFileDialog::CFileDialog(bool bOpen, const CString& filterName, const CString& filterExt, const CString& fileName)
    : m_bOpen(bOpen), m_strFilterName(filterName), m_strFilterExt(filterExt), m_strFileName(fileName)
{
}

bool CFileDialog::DoModal(HWND hOwner)
{
    // "Name\0*.ext\0All Files (*.*)\0*.*\0\0"
    std::wstring filter;
    if (!m_strFilterName.IsEmpty() && !m_strFilterExt.IsEmpty())
    {
        filter += m_strFilterName.GetString();
        filter += L'\0';
        filter += L"*";
        filter += m_strFilterExt.GetString();
        filter += L'\0';
    }
    filter += L"All Files (*.*)";
    filter += L'\0';
    filter += L"*.*";
    filter += L'\0';
    std::wstring file(kFileBufferChars, L'\0');
    const size_t n = std::min<size_t>(static_cast<size_t>(m_strFileName.GetLength()), kFileBufferChars - 1);
    std::copy(m_strFileName.GetString(), m_strFileName.GetString() + n, file.begin());
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrTitle = m_bOpen ? L"Open" : L"Save As";
    ofn.lpstrDefExt = m_strFilterExt.IsEmpty() ? nullptr
                                               : m_strFilterExt.GetString() + (m_strFilterExt[0] == '.' ? 1 : 0);
    ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_PATHMUSTEXIST | (m_bOpen ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    const BOOL ok = m_bOpen ? ::GetOpenFileNameW(&ofn) : ::GetSaveFileNameW(&ofn);
    if (!ok)
        return false;
    m_strFileName = file.c_str();
    return true;
}
