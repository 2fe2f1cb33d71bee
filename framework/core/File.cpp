#include "framework/core/File.h"

#include <cerrno>

#include "framework/core/FilePath.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#endif

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

#ifdef _WIN32
constexpr TCHAR kSeparator = '\\';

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
#else
constexpr TCHAR kSeparator = '/';

long LastError()
{
    return errno;
}

int CauseOf(long err)
{
    return CFileException::ErrnoToException(static_cast<int>(err));
}

std::string Native(LPCTSTR psz)
{
    return CString(psz).ToUtf8();
}
#endif

void Fill(CFileException* pError, long err, LPCTSTR pszFileName)
{
    if (pError == nullptr)
        return;
    pError->m_cause = CauseOf(err);
#ifndef _WIN32
    // As on Windows, a missing folder is a bad path and only a missing file "not found".
    struct stat st;
    if (err == ENOENT && ::stat(Native(AfxFolderOf(pszFileName)).c_str(), &st) != 0)
        pError->m_cause = CFileException::badPath;
#endif
    pError->m_lOsError = err;
    pError->m_strFileName = pszFileName;
}

}  // namespace

CFile::~CFile()
{
    Abort();
}

BOOL CFile::Open(LPCTSTR pszFileName, UINT nOpenFlags, CFileException* pError)
{
    Abort();
    const CString fullPath = AfxFullPath(pszFileName);
#ifdef _WIN32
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
        if (nOpenFlags & modeCreateNew)
            disposition = CREATE_NEW;
        else if (nOpenFlags & modeNoTruncate)
            disposition = OPEN_ALWAYS;
        else
            disposition = CREATE_ALWAYS;
    }
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
    HANDLE h = ::CreateFileW(fullPath.GetString(), access, share, &sa, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        Fill(pError, LastError(), fullPath);
        return FALSE;
    }
    m_hFile = reinterpret_cast<std::intptr_t>(h);
#else
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3)
    {
    case modeRead:
        flags |= O_RDONLY;
        break;
    case modeWrite:
        flags |= O_WRONLY;
        break;
    default:
        flags |= O_RDWR;
        break;
    }
    if (nOpenFlags & modeCreate)
    {
        flags |= O_CREAT;
        if (nOpenFlags & modeCreateNew)
            flags |= O_EXCL;
        else if (!(nOpenFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    // Sharing modes have no counterpart here and are not enforced.
    const int fd = ::open(Native(fullPath).c_str(), flags, 0666);
    if (fd < 0)
    {
        Fill(pError, LastError(), fullPath);
        return FALSE;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        Fill(pError, EISDIR, fullPath);
        return FALSE;
    }
    m_hFile = fd;
#endif
    m_strFileName = fullPath;
    return TRUE;
}

UINT CFile::Read(void* pBuffer, UINT nCount)
{
    if (nCount == 0)
        return 0;
#ifdef _WIN32
    DWORD got = 0;
    if (!::ReadFile(AsHandle(m_hFile), pBuffer, nCount, &got, nullptr))
        ThrowLastError();
    return got;
#else
    UINT total = 0;
    auto* p = static_cast<unsigned char*>(pBuffer);
    while (total < nCount)
    {
        const ssize_t n = ::read(static_cast<int>(m_hFile), p + total, nCount - total);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        if (n == 0)
            break;
        total += static_cast<UINT>(n);
    }
    return total;
#endif
}

void CFile::Write(const void* pBuffer, UINT nCount)
{
    if (nCount == 0)
        return;
#ifdef _WIN32
    DWORD written = 0;
    if (!::WriteFile(AsHandle(m_hFile), pBuffer, nCount, &written, nullptr))
        ThrowLastError();
    if (written != nCount)
        throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
#else
    const auto* p = static_cast<const unsigned char*>(pBuffer);
    UINT total = 0;
    while (total < nCount)
    {
        const ssize_t n = ::write(static_cast<int>(m_hFile), p + total, nCount - total);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        if (n == 0)
            throw CFileException(CFileException::diskFull, ENOSPC, m_strFileName);
        total += static_cast<UINT>(n);
    }
#endif
}

std::uint64_t CFile::GetLength() const
{
#ifdef _WIN32
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(AsHandle(m_hFile), &size))
        ThrowLastError();
    return static_cast<std::uint64_t>(size.QuadPart);
#else
    struct stat st;
    if (::fstat(static_cast<int>(m_hFile), &st) != 0)
        ThrowLastError();
    return static_cast<std::uint64_t>(st.st_size);
#endif
}

void CFile::Flush()
{
    if (!IsOpen())
        return;
#ifdef _WIN32
    if (!::FlushFileBuffers(AsHandle(m_hFile)))
        ThrowLastError();
#else
    if (::fsync(static_cast<int>(m_hFile)) != 0 && errno != EINVAL && errno != EROFS)
        ThrowLastError();
#endif
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const std::intptr_t h = m_hFile;
    m_hFile = kNoFile;
#ifdef _WIN32
    if (!::CloseHandle(AsHandle(h)))
        CFileException::ThrowOsError(LastError(), m_strFileName);
#else
    if (::close(static_cast<int>(h)) != 0 && errno != EINTR)
        throw CFileException(CauseOf(LastError()), LastError(), m_strFileName);
#endif
}

void CFile::Abort()
{
    if (!IsOpen())
        return;
#ifdef _WIN32
    ::CloseHandle(AsHandle(m_hFile));
#else
    ::close(static_cast<int>(m_hFile));
#endif
    m_hFile = kNoFile;
}

void CFile::ThrowLastError() const
{
    const long err = LastError();
    throw CFileException(CauseOf(err), err, m_strFileName);
}

BOOL CFile::CreateTempBeside(LPCTSTR pszTarget, CFileException* pError)
{
    const CString target = AfxFullPath(pszTarget);
    CString folder = AfxFolderOf(target);
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] != kSeparator)
        folder += kSeparator;
    CFileException fe;
#ifdef _WIN32
    DWORD seed = ::GetTickCount() ^ (::GetCurrentProcessId() << 16);
#else
    std::random_device rd;
    unsigned seed = rd();
#endif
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

BOOL CFile::CanWriteExisting(LPCTSTR pszFileName, CFileException* pError)
{
    const CString path = AfxFullPath(pszFileName);
#ifdef _WIN32
    HANDLE h = ::CreateFileW(path.GetString(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
    {
        Fill(pError, LastError(), path);
        return FALSE;
    }
    ::CloseHandle(h);
#else
    const int fd = ::open(Native(path).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
    {
        Fill(pError, LastError(), path);
        return FALSE;
    }
    ::close(fd);
#endif
    return TRUE;
}

bool CFile::Exists(LPCTSTR pszFileName)
{
#ifdef _WIN32
    return ::GetFileAttributesW(AfxFullPath(pszFileName).GetString()) != INVALID_FILE_ATTRIBUTES;
#else
    struct stat st;
    return ::stat(Native(AfxFullPath(pszFileName)).c_str(), &st) == 0;
#endif
}

bool CFile::IsReadOnly(LPCTSTR pszFileName)
{
#ifdef _WIN32
    const DWORD attr = ::GetFileAttributesW(AfxFullPath(pszFileName).GetString());
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_READONLY) != 0;
#else
    const std::string path = Native(AfxFullPath(pszFileName));
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && ::access(path.c_str(), W_OK) != 0;
#endif
}

BOOL CFile::MoveReplacing(LPCTSTR pszSource, LPCTSTR pszTarget, CFileException* pError)
{
#ifdef _WIN32
    if (::MoveFileExW(AfxFullPath(pszSource).GetString(), AfxFullPath(pszTarget).GetString(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return TRUE;
#else
    if (::rename(Native(AfxFullPath(pszSource)).c_str(), Native(AfxFullPath(pszTarget)).c_str()) == 0)
        return TRUE;
#endif
    Fill(pError, LastError(), AfxFullPath(pszTarget));
    return FALSE;
}

bool CFile::Remove(LPCTSTR pszFileName)
{
#ifdef _WIN32
    return ::DeleteFileW(AfxFullPath(pszFileName).GetString()) != 0;
#else
    return ::unlink(Native(AfxFullPath(pszFileName)).c_str()) == 0;
#endif
}
