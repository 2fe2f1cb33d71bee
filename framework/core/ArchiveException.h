#pragma once

#include "framework/core/Exception.h"

// A failure of an archive: the data did not have the form that was expected.
class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum Cause
    {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };

    explicit CArchiveException(int cause = none, LPCTSTR pszFileName = nullptr);

    int m_cause;
    CString m_strFileName;
};
