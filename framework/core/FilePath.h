#pragma once

#include "framework/core/String.h"

// These two ask the operating system: framework/platform has one back end each.
// The absolute, normalised form of a path.
CString AfxFullPath(LPCTSTR pszPath);
// Compares two paths as the file system does: without regard to case.
bool AfxSamePath(LPCTSTR pszPath1, LPCTSTR pszPath2);

// Whether ch separates a path's components ('\\' or '/').
bool AfxIsPathSeparator(TCHAR ch);
// The last component of a path ("C:\a\b.kvr" gives "b.kvr").
CString AfxFileNameOf(LPCTSTR pszPath);
// The folder part of a path, without the trailing separator ("" when there is none).
CString AfxFolderOf(LPCTSTR pszPath);
