#pragma once

#include "framework/core/Exception.h"

// A failure of a file operation, with its cause, the system's own error code
// and the file it concerns.
class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum Cause
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, long lOsError = -1, LPCTSTR pszFileName = nullptr);

    // The user's text: the cause's message with "%1" replaced by the file name.
    bool GetErrorMessage(CString& rMessage) const override;

    static int OsErrorToException(long lOsError);
    static int ErrnoToException(int nErrno);
    [[noreturn]] static void ThrowOsError(long lOsError, LPCTSTR pszFileName = nullptr);

    int m_cause;
    long m_lOsError;
    CString m_strFileName;
};
