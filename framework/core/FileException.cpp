/*
 * Translates system error numbers into the causes of CFileException, and causes into messages for
 * the user. There are two tables, one for Win32 codes and one for errno values; both give none for
 * 0 and genericException for a number they don't list. Many system errors fall together into one
 * cause, so the exception also carries the number it was given in m_lOsError. GetErrorMessage
 * works from the cause and the file name alone, so the name must be set before the text is asked
 * for.
 */
#include "framework/core/FileException.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

// System error codes of Win32, by number.
enum : long
{
    // Defined here rather than taken from the Windows headers, so the Win32 table builds on every
    // system.
    kErrFileNotFound = 2,
    kErrPathNotFound = 3,
    kErrTooManyOpenFiles = 4,
    kErrAccessDenied = 5,
    kErrInvalidHandle = 6,
    kErrInvalidDrive = 15,
    kErrCurrentDirectory = 16,
    kErrNotSameDevice = 17,
    kErrNoMoreFiles = 18,
    kErrWriteProtect = 19,
    kErrNotReady = 21,
    kErrCrc = 23,
    kErrSeek = 25,
    kErrSectorNotFound = 27,
    kErrWriteFault = 29,
    kErrReadFault = 30,
    kErrGenFailure = 31,
    kErrSharingViolation = 32,
    kErrLockViolation = 33,
    kErrHandleEof = 38,
    kErrHandleDiskFull = 39,
    kErrBadNetPath = 53,
    kErrNetworkAccessDenied = 65,
    kErrBadNetName = 67,
    kErrFileExists = 80,
    kErrCannotMake = 82,
    kErrDriveLocked = 108,
    kErrDiskFull = 112,
    kErrInvalidName = 123,
    kErrNegativeSeek = 131,
    kErrSeekOnDevice = 132,
    kErrBadPathname = 161,
    kErrAlreadyExists = 183,
    kErrFilenameTooLong = 206,
    kErrDirectory = 267,
};

// The texts hold %1 where GetErrorMessage puts the file name. A cause without a case of its own,
// genericException among them, gets the general text at the end.
LPCTSTR MessageFormat(int cause)
{
    switch (cause)
    {
    case CFileException::fileNotFound:
        return _T("%1 was not found.");
    case CFileException::badPath:
        return _T("%1 contains an invalid path.");
    case CFileException::tooManyOpenFiles:
        return _T("%1 could not be opened because too many files are open.");
    case CFileException::accessDenied:
        return _T("Access to %1 was denied.");
    case CFileException::invalidFile:
        return _T("An invalid file handle was used with %1.");
    case CFileException::removeCurrentDir:
        return _T("%1 cannot be removed because it is the current folder.");
    case CFileException::directoryFull:
        return _T("%1 could not be created because its folder is full.");
    case CFileException::badSeek:
        return _T("Moving to a position in %1 failed.");
    case CFileException::hardIO:
        return _T("A hardware error occurred while accessing %1.");
    case CFileException::sharingViolation:
        return _T("%1 is in use by another program (sharing violation).");
    case CFileException::lockViolation:
        return _T("Part of %1 is locked by another program (lock violation).");
    case CFileException::diskFull:
        return _T("Disk full while accessing %1.");
    case CFileException::endOfFile:
        return _T("An attempt was made to read %1 past its end.");
    default:
        return _T("An unexpected error occurred while accessing %1.");
    }
}

}  // namespace

CFileException::CFileException(int cause, long lOsError, LPCTSTR pszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(pszFileName)
{
}

bool CFileException::GetErrorMessage(CString& rMessage) const
{
    // With no failure recorded there is nothing to tell; the empty text lets a caller such as
    // CDocument::ReportSaveLoadException fall back on its default message.
    if (m_cause == none)
    {
        rMessage.Empty();
        return false;
    }
    rMessage = AfxFormatString1(MessageFormat(m_cause), m_strFileName);
    return true;
}

// For Win32 codes only; errno values overlap them in number with other meanings and belong in
// ErrnoToException.
int CFileException::OsErrorToException(long lOsError)
{
    switch (lOsError)
    {
    case 0:
        return none;
    case kErrFileNotFound:
        return fileNotFound;
    // The user is told of an invalid path for all of these, including a drive that is not ready.
    case kErrPathNotFound:
    case kErrInvalidDrive:
    case kErrBadNetPath:
    case kErrBadNetName:
    case kErrInvalidName:
    case kErrBadPathname:
    case kErrFilenameTooLong:
    case kErrDirectory:
    case kErrNotReady:
        return badPath;
    case kErrTooManyOpenFiles:
        return tooManyOpenFiles;
    case kErrAccessDenied:
    case kErrWriteProtect:
    case kErrNetworkAccessDenied:
    case kErrDriveLocked:
    // A name that is already taken must come out as accessDenied: CFile::CreateTempBeside tries
    // another temporary name only when it sees that cause and the file exists. With any other
    // cause its search would end at the first clash.
    case kErrFileExists:
    case kErrAlreadyExists:
    case kErrNotSameDevice:
        return accessDenied;
    case kErrInvalidHandle:
        return invalidFile;
    case kErrCurrentDirectory:
        return removeCurrentDir;
    case kErrCannotMake:
    case kErrNoMoreFiles:
        return directoryFull;
    case kErrSeek:
    case kErrNegativeSeek:
    case kErrSeekOnDevice:
        return badSeek;
    case kErrCrc:
    case kErrSectorNotFound:
    case kErrWriteFault:
    case kErrReadFault:
    case kErrGenFailure:
        return hardIO;
    case kErrSharingViolation:
        return sharingViolation;
    case kErrLockViolation:
        return lockViolation;
    // Win32 has two codes for a full disk, and both must be listed to give the same message.
    case kErrDiskFull:
    case kErrHandleDiskFull:
        return diskFull;
    case kErrHandleEof:
        return endOfFile;
    default:
        return genericException;
    }
}

// The errno counterpart of OsErrorToException. The two should agree on causes, since callers such
// as CDocument and CFile::CreateTempBeside look at m_cause without asking which system set it.
int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno)
    {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    // Needed for the retry on a name clash in CFile::CreateTempBeside, as the file-exists codes
    // are in the Win32 table.
    case EEXIST:
    case EXDEV:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
        return badSeek;
    case EIO:
        return hardIO;
    // A busy file, or a program file that is being run, is reported as in use by another program.
    case EBUSY:
    case ETXTBSY:
        return sharingViolation;
    case ENOSPC:
#ifdef EDQUOT
    // Not every system's errno.h defines EDQUOT, hence the guard. A used-up quota, like a file
    // grown past the size limit below, is reported as a full disk.
    case EDQUOT:
#endif
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

// Looks the number up as a Win32 code. An errno value passed here would be misread: ENOSPC is 28
// on Linux, which has no case in that table, so a full disk would come out as genericException.
void CFileException::ThrowOsError(long lOsError, LPCTSTR pszFileName)
{
    throw CFileException(OsErrorToException(lOsError), lOsError, pszFileName);
}
