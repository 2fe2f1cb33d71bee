/*
 * Expands paths to absolute form through the Win32 API and compares two paths by that form,
 * ordinally and ignoring case.
 */
#include "framework/core/FilePath.h"

#include "framework/platform/win32/Win32Api.h"

CString AfxFullPath(LPCTSTR pszPath)
{
    if (pszPath == nullptr || *pszPath == 0)
        return CString();
    wchar_t buf[MAX_PATH * 4];
    const DWORD n = ::GetFullPathNameW(pszPath, static_cast<DWORD>(sizeof(buf) / sizeof(buf[0])), buf, nullptr);
    // For a path too long for the buffer the call returns the size needed.
    if (n == 0 || n >= sizeof(buf) / sizeof(buf[0]))
        return CString(pszPath);
    return CString(buf);
}

bool AfxSamePath(LPCTSTR pszPath1, LPCTSTR pszPath2)
{
    const CString a = AfxFullPath(pszPath1);
    const CString b = AfxFullPath(pszPath2);
    return ::CompareStringOrdinal(a.GetString(), a.GetLength(), b.GetString(), b.GetLength(), TRUE) == CSTR_EQUAL;
}
