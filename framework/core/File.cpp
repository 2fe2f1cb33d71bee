// What files do the same everywhere; the rest is the operating system's
// (framework/platform has one back end each).
#include "framework/core/File.h"

#include "framework/core/FilePath.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::~CFile()
{
    Abort();
}

BOOL CFile::CreateTempBeside(LPCTSTR pszTarget, CFileException* pError)
{
    const CString target = AfxFullPath(pszTarget);
    CString folder = AfxFolderOf(target);
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] != PathSeparator())
        folder += PathSeparator();
    CFileException fe;
    unsigned seed = NewTempSeed();
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        seed = seed * 1103515245u + 12345u;
        CString name;
        name.Format(_T("~kv%05X.tmp"), static_cast<unsigned>((seed >> 8) & 0xFFFFF));
        name = folder + name;
        if (Open(name, modeCreate | modeCreateNew | modeWrite | shareExclusive | modeNoInherit, &fe))
            return TRUE;
        if (fe.m_cause != CFileException::accessDenied || Exists(name) == false)
            break;  // anything but a name clash ends the search
    }
    if (pError != nullptr)
    {
        pError->m_cause = fe.m_cause;
        pError->m_lOsError = fe.m_lOsError;
        pError->m_strFileName = target;
    }
    return FALSE;
}
