#include "framework/core/FilePath.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <vector>
#endif

namespace {

bool IsSeparator(TCHAR ch)
{
    return ch == '\\' || ch == '/';
}

}  // namespace

CString AfxFullPath(LPCTSTR pszPath)
{
    if (pszPath == nullptr || *pszPath == 0)
        return CString();
#ifdef _WIN32
    wchar_t buf[MAX_PATH * 4];
    const DWORD n = ::GetFullPathNameW(pszPath, static_cast<DWORD>(sizeof(buf) / sizeof(buf[0])), buf, nullptr);
    if (n == 0 || n >= sizeof(buf) / sizeof(buf[0]))
        return CString(pszPath);
    return CString(buf);
#else
    CString path(pszPath);
    if (!IsSeparator(path[0]))
    {
        char cwd[4096];
        if (::getcwd(cwd, sizeof(cwd)) != nullptr)
            path = CString::FromUtf8(cwd) + _T("/") + path;
    }
    // Drop "." and empty components and fold "..".
    std::vector<CString> parts;
    int start = 0;
    for (int i = 0; i <= path.GetLength(); ++i)
    {
        if (i == path.GetLength() || IsSeparator(path[i]))
        {
            const CString part = path.Mid(start, i - start);
            if (part == _T(".."))
            {
                if (!parts.empty())
                    parts.pop_back();
            }
            else if (!part.IsEmpty() && part != _T("."))
                parts.push_back(part);
            start = i + 1;
        }
    }
    CString out;
    for (const CString& part : parts)
        out += _T("/") + part;
    return out.IsEmpty() ? CString(_T("/")) : out;
#endif
}

bool AfxSamePath(LPCTSTR pszPath1, LPCTSTR pszPath2)
{
    const CString a = AfxFullPath(pszPath1);
    const CString b = AfxFullPath(pszPath2);
#ifdef _WIN32
    return ::CompareStringOrdinal(a.GetString(), a.GetLength(), b.GetString(), b.GetLength(), TRUE) == CSTR_EQUAL;
#else
    return a.CompareNoCase(b) == 0;
#endif
}

CString AfxFileNameOf(LPCTSTR pszPath)
{
    const CString path(pszPath);
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (IsSeparator(path[i]) || path[i] == ':')
            return path.Mid(i + 1);
    return path;
}

CString AfxFolderOf(LPCTSTR pszPath)
{
    const CString path(pszPath);
    for (int i = path.GetLength() - 1; i >= 0; --i)
    {
        if (IsSeparator(path[i]))
        {
            // Keep the separator of a root ("C:\" or "/").
            if (i == 0 || (i == 2 && path[1] == ':'))
                return path.Left(i + 1);
            return path.Left(i);
        }
    }
    return CString();
}
