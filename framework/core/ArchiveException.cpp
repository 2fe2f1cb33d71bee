/*
 * Builds the exception that carries an archive's failure cause and file name.
 */
#include "framework/core/ArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR pszFileName) : m_cause(cause), m_strFileName(pszFileName)
{
}
