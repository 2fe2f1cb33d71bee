#pragma once

#include "framework/core/String.h"

// The absolute, normalised form of a path.
CString AfxFullPath(LPCTSTR pszPath);
// Compares two paths as the file system does: without regard to case.
bool AfxSamePath(LPCTSTR pszPath1, LPCTSTR pszPath2);
// The last component of a path ("C:\a\b.kvr" gives "b.kvr").
CString AfxFileNameOf(LPCTSTR pszPath);
// The folder part of a path, without the trailing separator ("" when there is none).
CString AfxFolderOf(LPCTSTR pszPath);
