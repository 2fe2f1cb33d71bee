/*
 * Makes paths absolute and folds them purely as text, so links are not followed and the file need
 * not exist; the comparison works on the folded forms.
 */
#include "framework/core/FilePath.h"

#include <unistd.h>

#include <vector>

CString AfxFullPath(LPCTSTR pszPath)
{
    if (pszPath == nullptr || *pszPath == 0)
        return CString();
    CString path(pszPath);
    if (!AfxIsPathSeparator(path[0]))
    {
        char cwd[4096];
        if (::getcwd(cwd, sizeof(cwd)) != nullptr)
            path = CString::FromUtf8Escaped(cwd) + _T("/") + path;
    }
    // Drop "." and empty components and fold "..".
    std::vector<CString> parts;
    int start = 0;
    // Runs one past the last character so that the final component is closed too. "/a/./b/../c"
    // becomes "/a/c".
    for (int i = 0; i <= path.GetLength(); ++i)
    {
        if (i == path.GetLength() || AfxIsPathSeparator(path[i]))
        {
            const CString part = path.Mid(start, i - start);
            if (part == _T(".."))
            {
                // A ".." at the root has nothing to remove and is dropped.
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
}

bool AfxSamePath(LPCTSTR pszPath1, LPCTSTR pszPath2)
{
    return AfxFullPath(pszPath1).CompareNoCase(AfxFullPath(pszPath2)) == 0;
}
