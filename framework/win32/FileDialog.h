#pragma once

#include "framework/core/String.h"
#include "framework/win32/Win32Api.h"

// The system's Open or Save As dialog for one file: the document type's files
// ("Name", "*.ext") first in the filter, then all files.
class CFileDialog
{
public:
    // filterName and filterExt may be empty: then only all files are offered.
    CFileDialog(bool bOpen, const CString& filterName, const CString& filterExt, const CString& fileName);

    // Runs the dialog owned by hOwner; true when a file was chosen.
    bool DoModal(HWND hOwner);
    // The file chosen (before DoModal, the one proposed).
    const CString& GetPathName() const { return m_strFileName; }

private:
    // The file a name chosen in the Open dialog means: the name as it stands
    // when that file exists, else, for a name without extension, the name
    // with the filter's extension when that file exists; empty when neither does.
    CString ExistingFileFor(const CString& chosen) const;

    bool m_bOpen;
    CString m_strFilterName;
    CString m_strFilterExt;  // with its dot: ".kvr"
    CString m_strFileName;
};
