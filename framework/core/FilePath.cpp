/*
 * Splits paths by scanning back from the end, with no call to the file system.
 */
#include "framework/core/FilePath.h"

bool AfxIsPathSeparator(TCHAR ch)
{
    return ch == '\\' || ch == '/';
}

CString AfxFileNameOf(LPCTSTR pszPath)
{
    const CString path(pszPath);
    // The colon counts too, so "C:b.kvr" gives "b.kvr"; a path ending in a separator gives "".
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (AfxIsPathSeparator(path[i]) || path[i] == ':')
            return path.Mid(i + 1);
    return path;
}

CString AfxFolderOf(LPCTSTR pszPath)
{
    const CString path(pszPath);
    for (int i = path.GetLength() - 1; i >= 0; --i)
    {
        if (AfxIsPathSeparator(path[i]))
        {
            // Keep the separator of a root ("C:\" or "/").
            if (i == 0 || (i == 2 && path[1] == ':'))
                return path.Left(i + 1);
            return path.Left(i);
        }
    }
    return CString();
}
