// Files through the Win32 API: handles, GetLastError's codes.
#include "framework/core/File.h"

#include "framework/core/FilePath.h"
#include "framework/platform/win32/Win32Api.h"

#include <vector>

namespace {

// Must run before another system call can replace the thread's error code.
long LastError()
{
    return static_cast<long>(::GetLastError());
}

int CauseOf(long err)
{
    return CFileException::OsErrorToException(err);
}

HANDLE AsHandle(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

// The failure that the system's error err is for pszFileName: every error of
// this back end becomes a CFileException here.
CFileException ErrorOf(long err, LPCTSTR pszFileName)
{
    return CFileException(CauseOf(err), err, pszFileName);
}

// Callers may pass no error object; they then learn of the failure only from the return value.
void Fill(CFileException* pError, long err, LPCTSTR pszFileName)
{
    if (pError != nullptr)
        *pError = ErrorOf(err, pszFileName);
}

// Whether nothing holds the file in a way that keeps it from being replaced.
bool CanBeReplaced(const CString& path)
{
    // Asking for DELETE access while sharing everything fails with a sharing violation when
    // another handle was opened without FILE_SHARE_DELETE. Nothing is deleted here.
    HANDLE h = ::CreateFileW(path.GetString(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE)
    {
        ::CloseHandle(h);
        return true;
    }
    // Other failures, such as a missing file, count as replaceable, so that ReplaceFileW runs and
    // reports the real error instead of the caller waiting in vain.
    const DWORD err = ::GetLastError();
    return err != ERROR_SHARING_VIOLATION && err != ERROR_LOCK_VIOLATION;
}

// A handle for looking at an existing file or folder, through its links.
HANDLE OpenToLookAt(const CString& path)
{
    // Access 0 asks only for metadata, so it works on files others hold open without sharing. A
    // folder can be opened only with FILE_FLAG_BACKUP_SEMANTICS.
    return ::CreateFileW(path.GetString(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

BOOL CFile::OpenStandardInput(CFileException* pError)
{
    Abort();
    HANDLE h = nullptr;
    // Works on a duplicate, so closing this object leaves the process's own standard input open.
    if (!::DuplicateHandle(::GetCurrentProcess(), ::GetStdHandle(STD_INPUT_HANDLE), ::GetCurrentProcess(), &h, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
    {
        Fill(pError, LastError(), _T(""));
        return FALSE;
    }
    m_hFile = reinterpret_cast<std::intptr_t>(h);
    m_strFileName.Empty();
    return TRUE;
}

BOOL CFile::Open(LPCTSTR pszFileName, UINT nOpenFlags, CFileException* pError)
{
    // An object can be opened again: the file it held is closed first, and stays closed if this
    // open fails.
    Abort();
    const CString fullPath = AfxFullPath(pszFileName);
    DWORD access = 0;
    switch (nOpenFlags & 3)
    {
    case modeRead:
        access = GENERIC_READ;
        break;
    case modeWrite:
        access = GENERIC_WRITE;
        break;
    default:
        access = GENERIC_READ | GENERIC_WRITE;
        break;
    }
    DWORD share = 0;
    // The share mode names what others may still do, the reverse of the deny flags: denying writes
    // leaves reading shared. Without one of the three flags the file is opened exclusively.
    switch (nOpenFlags & 0x70)
    {
    case shareDenyWrite:
        share = FILE_SHARE_READ;
        break;
    case shareDenyRead:
        share = FILE_SHARE_WRITE;
        break;
    case shareDenyNone:
        share = FILE_SHARE_READ | FILE_SHARE_WRITE;
        break;
    default:
        share = 0;
        break;
    }
    DWORD disposition = OPEN_EXISTING;
    if (nOpenFlags & modeCreate)
    {
        // modeCreateNew fails on an existing file and takes precedence over modeNoTruncate, which
        // opens an existing file with its contents. With neither, an existing file is emptied.
        if (nOpenFlags & modeCreateNew)
            disposition = CREATE_NEW;
        else if (nOpenFlags & modeNoTruncate)
            disposition = OPEN_ALWAYS;
        else
            disposition = CREATE_ALWAYS;
    }
    // The handle is inherited by child processes unless modeNoInherit is given.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
    HANDLE h = ::CreateFileW(fullPath.GetString(), access, share, &sa, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        Fill(pError, LastError(), fullPath);
        return FALSE;
    }
    m_hFile = reinterpret_cast<std::intptr_t>(h);
    m_strFileName = fullPath;
    return TRUE;
}

UINT CFile::Read(void* pBuffer, UINT nCount)
{
    if (nCount == 0)
        return 0;
    DWORD got = 0;
    if (!::ReadFile(AsHandle(m_hFile), pBuffer, nCount, &got, nullptr))
    {
        // A pipe whose writer has closed its end has ended.
        if (::GetLastError() == ERROR_BROKEN_PIPE)
            return 0;
        ThrowLastError();
    }
    // Fewer bytes than asked for is no error: a disk file gives them at its end and 0 after it,
    // and a pipe may give them earlier.
    return got;
}

void CFile::Write(const void* pBuffer, UINT nCount)
{
    if (nCount == 0)
        return;
    DWORD written = 0;
    if (!::WriteFile(AsHandle(m_hFile), pBuffer, nCount, &written, nullptr))
        ThrowLastError();
    // A write that succeeds but comes up short sets no error code of its own, so it is reported as
    // a full disk.
    if (written != nCount)
        throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

std::uint64_t CFile::GetLength() const
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(AsHandle(m_hFile), &size))
        ThrowLastError();
    return static_cast<std::uint64_t>(size.QuadPart);
}

void CFile::Flush()
{
    if (!IsOpen())
        return;
    if (!::FlushFileBuffers(AsHandle(m_hFile)))
        ThrowLastError();
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const std::intptr_t h = m_hFile;
    // Cleared before the handle is closed, so that if the close throws, a later Close or Abort
    // does not close the same handle again.
    m_hFile = kNoFile;
    if (!::CloseHandle(AsHandle(h)))
        ThrowLastError();
}

// Closes without reporting a failure, unlike Close, so it does not throw.
void CFile::Abort()
{
    if (!IsOpen())
        return;
    ::CloseHandle(AsHandle(m_hFile));
    m_hFile = kNoFile;
}

void CFile::ThrowLastError() const
{
    throw ErrorOf(LastError(), m_strFileName);
}

BOOL CFile::CanWriteExisting(LPCTSTR pszFileName, CFileException* pError)
{
    const CString path = AfxFullPath(pszFileName);
    // Tries the real open, which takes permissions and the read-only attribute into account.
    // Sharing nothing makes it fail while another handle is open on the file; OPEN_EXISTING
    // neither creates nor empties it.
    HANDLE h = ::CreateFileW(path.GetString(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        Fill(pError, LastError(), path);
        return FALSE;
    }
    ::CloseHandle(h);
    return TRUE;
}

bool CFile::Exists(LPCTSTR pszFileName)
{
    return ::GetFileAttributesW(AfxFullPath(pszFileName).GetString()) != INVALID_FILE_ATTRIBUTES;
}

CFile::Kind CFile::KindOf(LPCTSTR pszFileName)
{
    const CString path = AfxFullPath(pszFileName);
    const DWORD attributes = ::GetFileAttributesW(path.GetString());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Kind::folder;
    // Devices (NUL, CON) have no attributes; a handle says what they are.
    HANDLE h = OpenToLookAt(path);
    // A file that has attributes but refuses the handle still exists and is taken as regular;
    // without either there is nothing there.
    if (h == INVALID_HANDLE_VALUE)
        return attributes != INVALID_FILE_ATTRIBUTES ? Kind::regular : Kind::none;
    const DWORD type = ::GetFileType(h);
    ::CloseHandle(h);
    return type == FILE_TYPE_DISK ? Kind::regular : Kind::other;
}

CString CFile::ResolveLinks(LPCTSTR pszFileName)
{
    const CString full = AfxFullPath(pszFileName);
    HANDLE h = OpenToLookAt(full);
    // A name that cannot be opened, a missing file included, comes back as the full path with its
    // links unresolved.
    if (h == INVALID_HANDLE_VALUE)
        return full;
    std::vector<wchar_t> buffer(32768);
    const DWORD n = ::GetFinalPathNameByHandleW(h, buffer.data(), static_cast<DWORD>(buffer.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    // Asked while the handle is still open. Devices and pipes are not on disk and keep the name
    // they were given.
    const bool disk = ::GetFileType(h) == FILE_TYPE_DISK;
    ::CloseHandle(h);
    // On success n leaves out the terminating null; when the buffer is too small it is the size
    // needed, hence the test against the buffer's size.
    if (!disk || n == 0 || n >= buffer.size())
        return full;
    const CString resolved(buffer.data(), static_cast<int>(n));
    // "\\?\C:\..." and "\\?\UNC\server\...".
    if (resolved.Left(8).CompareNoCase(_T("\\\\?\\UNC\\")) == 0)
        return CString(_T("\\\\")) + resolved.Mid(8);
    // Tested after the UNC form, which begins with the same four characters: cutting only those
    // would turn "\\?\UNC\server\share" into "UNC\server\share" rather than "\\server\share".
    if (resolved.Left(4) == _T("\\\\?\\"))
        return resolved.Mid(4);
    return resolved;
}

bool CFile::SameFile(LPCTSTR pszFileName1, LPCTSTR pszFileName2)
{
    auto identity = [](LPCTSTR name, BY_HANDLE_FILE_INFORMATION& info) {
        HANDLE h = OpenToLookAt(AfxFullPath(name));
        if (h == INVALID_HANDLE_VALUE)
            return false;
        const bool ok = ::GetFileInformationByHandle(h, &info) != 0;
        ::CloseHandle(h);
        return ok;
    };
    BY_HANDLE_FILE_INFORMATION a, b;
    // The volume's serial number and the file index together identify a file, so hard links and
    // links to one file match. A name that cannot be opened matches nothing, not even itself.
    return identity(pszFileName1, a) && identity(pszFileName2, b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

bool CFile::IsReadOnly(LPCTSTR pszFileName)
{
    // Looks at the attribute alone, not at permissions; a missing file is not read-only.
    const DWORD attr = ::GetFileAttributesW(AfxFullPath(pszFileName).GetString());
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_READONLY) != 0;
}

BOOL CFile::ReplaceContents(LPCTSTR pszReplacement, LPCTSTR pszTarget, CFileException* pError)
{
    const CString replacement = AfxFullPath(pszReplacement);
    const CString target = AfxFullPath(pszTarget);
    // The attributes a user sets on a file; ReplaceFileW keeps them, and they
    // are set again after it where a system's ReplaceFileW does not.
    constexpr DWORD kUserAttributes =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    // Read before the replacement, while the name still belongs to the old file.
    const DWORD attributes = ::GetFileAttributesW(target.GetString());
    // About a second in all for a scanner or an indexer to let go of the file.
    constexpr int kAttempts = 20;
    // 20 attempts of 50 ms each make the second. The last attempt skips the check and calls
    // ReplaceFileW regardless, so the error reported is its own.
    constexpr DWORD kPauseMs = 50;
    DWORD err = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        // Waits while the file is open without letting it be replaced: a
        // ReplaceFileW that fails on that may leave a file of its own behind.
        if (attempt + 1 < kAttempts && !CanBeReplaced(target))
        {
            err = ERROR_SHARING_VIOLATION;
            ::Sleep(kPauseMs);
            continue;
        }
        if (::ReplaceFileW(target.GetString(), replacement.GetString(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                           nullptr, nullptr))
        {
            // Only the user attributes are put back, and only when they differ; the other bits
            // stay as they now are. A failure here does not undo the replacement, so the result is
            // still TRUE.
            const DWORD now = ::GetFileAttributesW(target.GetString());
            if (attributes != INVALID_FILE_ATTRIBUTES && now != INVALID_FILE_ATTRIBUTES &&
                (now & kUserAttributes) != (attributes & kUserAttributes))
                ::SetFileAttributesW(target.GetString(), (now & ~kUserAttributes) | (attributes & kUserAttributes));
            return TRUE;
        }
        err = ::GetLastError();
        // Only errors that mean someone holds the file are worth another try. Others, such as a
        // missing target, end the loop at once.
        const bool bHeld = err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION ||
                           err == ERROR_UNABLE_TO_REMOVE_REPLACED;
        if (!bHeld)
            break;
        ::Sleep(kPauseMs);
    }
    Fill(pError, static_cast<long>(err), target);
    return FALSE;
}

BOOL CFile::MoveReplacing(LPCTSTR pszSource, LPCTSTR pszTarget, CFileException* pError)
{
    // The write-through flag makes the call return only once the move has reached the disk.
    // Without MOVEFILE_COPY_ALLOWED, a file cannot be moved to another volume.
    if (::MoveFileExW(AfxFullPath(pszSource).GetString(), AfxFullPath(pszTarget).GetString(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return TRUE;
    Fill(pError, LastError(), AfxFullPath(pszTarget));
    return FALSE;
}

bool CFile::Remove(LPCTSTR pszFileName)
{
    return ::DeleteFileW(AfxFullPath(pszFileName).GetString()) != 0;
}

TCHAR CFile::PathSeparator()
{
    return '\\';
}

unsigned CFile::NewTempSeed()
{
    // The process id goes into the upper half, so that processes asking within the same clock tick
    // tend to get different seeds.
    return ::GetTickCount() ^ (::GetCurrentProcessId() << 16);
}
