/*
 * Writes a save to a temporary file that Commit puts in the target's place, or straight to a
 * target that is no regular file. Begin decides which, and Commit and Abort follow m_bDirect and
 * m_strTemp: a name in m_strTemp stands for a temporary file still to be placed or removed.
 */
#include "framework/core/SafeSave.h"

#include "framework/core/FilePath.h"

CSafeSave::~CSafeSave()
{
    Abort();
}

BOOL CSafeSave::Begin(LPCTSTR pszPath, CFileException* pError)
{
    // Drops a save still under way, so one object can serve several saves in turn.
    Abort();
    m_bTempRefused = false;
    m_bDirect = false;
    m_strTarget = CFile::ResolveLinks(pszPath);
    const CFile::Kind kind = CFile::KindOf(m_strTarget);
    m_bExists = kind != CFile::Kind::none;
    CFileException fe;
    if (m_bExists && !CFile::CanWriteExisting(m_strTarget, &fe))
    {
        if (pError != nullptr)
            *pError = fe;
        return FALSE;
    }
    if (kind == CFile::Kind::other)
    {
        m_bDirect = true;
        if (m_file.Open(m_strTarget, CFile::modeWrite | CFile::shareDenyNone | CFile::typeBinary, &fe))
            return TRUE;
    }
    else
    {
        if (m_file.CreateTempBeside(m_strTarget, &fe))
        {
            m_strTemp = m_file.GetFilePath();
            return TRUE;
        }
        // An existing target has already passed CanWriteExisting here, so a denial concerns the
        // temporary file alone.
        m_bTempRefused = m_bExists && fe.m_cause == CFileException::accessDenied;
    }
    if (pError != nullptr)
        *pError = fe;
    return FALSE;
}

BOOL CSafeSave::Commit(CFileException* pError)
{
    // If this or Close throws, m_strTemp is still set and the destructor's Abort removes the
    // temporary file.
    m_file.Flush();
    m_file.Close();
    if (m_bDirect || m_strTemp.IsEmpty())
        return TRUE;
    CFileException fe;
    const BOOL bPlaced = m_bExists ? CFile::ReplaceContents(m_strTemp, m_strTarget, &fe)
                                   : CFile::MoveReplacing(m_strTemp, m_strTarget, &fe);
    if (!bPlaced)
    {
        Abort();
        if (pError != nullptr)
            *pError = fe;
        return FALSE;
    }
    // With the name gone, a later Abort has nothing to remove.
    m_strTemp.Empty();
    return TRUE;
}

void CSafeSave::Abort()
{
    m_file.Abort();
    if (!m_strTemp.IsEmpty())
    {
        CFile::Remove(m_strTemp);
        m_strTemp.Empty();
    }
}

BOOL CSafeSave::CanSave(LPCTSTR pszPath, CFileException* pError)
{
    const CString target = CFile::ResolveLinks(pszPath);
    if (CFile::KindOf(target) == CFile::Kind::other)
        return CFile::CanWriteExisting(target, pError);
    CSafeSave probe;
    const BOOL bCan = probe.Begin(pszPath, pError);
    probe.Abort();
    return bCan;
}
