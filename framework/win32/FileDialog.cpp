#include "framework/win32/FileDialog.h"

#include <commdlg.h>

#include <algorithm>
#include <string>

#include "framework/core/AppServices.h"
#include "framework/core/FileException.h"

namespace {

// Room for a long path (the Unicode limit of a path, with its terminator).
constexpr size_t kFileBufferChars = 32768;

bool IsExistingFile(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.GetString());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Whether the last part of the path has an extension.
bool HasExtension(const CString& path)
{
    const std::wstring s = path.GetString();
    const size_t name = s.find_last_of(L"\\/:");
    const size_t dot = s.rfind(L'.');
    return dot != std::wstring::npos && (name == std::wstring::npos || dot > name);
}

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
    ofn.Flags = OFN_HIDEREADONLY | OFN_EXPLORER | OFN_PATHMUSTEXIST;
    if (!m_bOpen)
    {
        ofn.Flags |= OFN_OVERWRITEPROMPT;
        ofn.lpstrDefExt = m_strFilterExt.IsEmpty() ? nullptr
                                                   : m_strFilterExt.GetString() + (m_strFilterExt[0] == '.' ? 1 : 0);
        if (!::GetSaveFileNameW(&ofn))
            return false;
        m_strFileName = CString(file.c_str());
        return true;
    }
    // The dialog's own existence check would refuse a name typed without its
    // extension (the system adds the default one only to names it does not
    // find, or not at all), so the check is made here once the dialog closes;
    // a name that means no file is refused with the framework's message and
    // the dialog comes back with it. No hook: that keeps the system's own
    // style of the dialog.
    for (;;)
    {
        if (!::GetOpenFileNameW(&ofn))
            return false;
        const CString chosen(file.c_str());
        const CString existing = ExistingFileFor(chosen);
        if (!existing.IsEmpty())
        {
            m_strFileName = existing;
            return true;
        }
        CString text;
        CFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, chosen).GetErrorMessage(text);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
}

CString CFileDialog::ExistingFileFor(const CString& chosen) const
{
    if (IsExistingFile(chosen))
        return chosen;
    if (!m_strFilterExt.IsEmpty() && !HasExtension(chosen))
    {
        CString withExt = chosen;
        if (m_strFilterExt[0] != '.')
            withExt += L".";
        withExt += m_strFilterExt;
        if (IsExistingFile(withExt))
            return withExt;
    }
    return CString();
}
