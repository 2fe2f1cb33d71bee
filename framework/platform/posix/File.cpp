// Files through POSIX: descriptors, errno's codes.
#include "framework/core/File.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "framework/core/FilePath.h"

namespace {

long LastError()
{
    return errno;
}

int CauseOf(long err)
{
    return CFileException::ErrnoToException(static_cast<int>(err));
}

// A name is bytes: those that are not UTF-8 pass through as lone surrogates.
std::string Native(LPCTSTR psz)
{
    return CString(psz).ToUtf8Escaped();
}

CString FromNative(const std::string& name)
{
    return CString::FromUtf8Escaped(name.c_str());
}

// The failure that errno's err is for pszFileName: every error of this back
// end becomes a CFileException here.
CFileException ErrorOf(long err, LPCTSTR pszFileName)
{
    CFileException e(CauseOf(err), err, pszFileName);
    // As on Windows, a missing folder is a bad path and only a missing file "not found".
    struct stat st;
    if (err == ENOENT && ::stat(Native(AfxFolderOf(pszFileName)).c_str(), &st) != 0)
        e.m_cause = CFileException::badPath;
    return e;
}

void Fill(CFileException* pError, long err, LPCTSTR pszFileName)
{
    if (pError != nullptr)
        *pError = ErrorOf(err, pszFileName);
}

}  // namespace

BOOL CFile::Open(LPCTSTR pszFileName, UINT nOpenFlags, CFileException* pError)
{
    Abort();
    const CString fullPath = AfxFullPath(pszFileName);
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
    m_strFileName = fullPath;
    return TRUE;
}

BOOL CFile::OpenStandardInput(CFileException* pError)
{
    Abort();
    const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
    {
        Fill(pError, LastError(), _T(""));
        return FALSE;
    }
    m_hFile = fd;
    m_strFileName.Empty();
    return TRUE;
}

UINT CFile::Read(void* pBuffer, UINT nCount)
{
    if (nCount == 0)
        return 0;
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
}

void CFile::Write(const void* pBuffer, UINT nCount)
{
    if (nCount == 0)
        return;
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
}

std::uint64_t CFile::GetLength() const
{
    struct stat st;
    if (::fstat(static_cast<int>(m_hFile), &st) != 0)
        ThrowLastError();
    return static_cast<std::uint64_t>(st.st_size);
}

void CFile::Flush()
{
    if (!IsOpen())
        return;
    if (::fsync(static_cast<int>(m_hFile)) != 0 && errno != EINVAL && errno != EROFS)
        ThrowLastError();
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const std::intptr_t h = m_hFile;
    m_hFile = kNoFile;
    if (::close(static_cast<int>(h)) != 0 && errno != EINTR)
        ThrowLastError();
}

void CFile::Abort()
{
    if (!IsOpen())
        return;
    ::close(static_cast<int>(m_hFile));
    m_hFile = kNoFile;
}

void CFile::ThrowLastError() const
{
    throw ErrorOf(LastError(), m_strFileName);
}

BOOL CFile::CanWriteExisting(LPCTSTR pszFileName, CFileException* pError)
{
    const CString path = AfxFullPath(pszFileName);
    const std::string native = Native(path);
    // Opening a FIFO to try it would end what its reader reads: asked instead.
    struct stat st;
    if (::stat(native.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
    {
        if (::faccessat(AT_FDCWD, native.c_str(), W_OK, AT_EACCESS) == 0)
            return TRUE;
        Fill(pError, LastError(), path);
        return FALSE;
    }
    const int fd = ::open(native.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
    {
        Fill(pError, LastError(), path);
        return FALSE;
    }
    ::close(fd);
    return TRUE;
}

bool CFile::Exists(LPCTSTR pszFileName)
{
    struct stat st;
    return ::stat(Native(AfxFullPath(pszFileName)).c_str(), &st) == 0;
}

CFile::Kind CFile::KindOf(LPCTSTR pszFileName)
{
    struct stat st;
    if (::stat(Native(AfxFullPath(pszFileName)).c_str(), &st) != 0)
        return Kind::none;
    if (S_ISREG(st.st_mode))
        return Kind::regular;
    return S_ISDIR(st.st_mode) ? Kind::folder : Kind::other;
}

CString CFile::ResolveLinks(LPCTSTR pszFileName)
{
    const CString full = AfxFullPath(pszFileName);
    std::string path = Native(full);
    if (char* real = ::realpath(path.c_str(), nullptr))
    {
        path = real;
        std::free(real);
        return FromNative(path);
    }
    // A link to a missing file: followed link by link, as far as links go.
    CString current = full;
    for (int hop = 0; hop < 40; ++hop)
    {
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(Native(current).c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<size_t>(n) >= target.size())
            break;
        target.resize(static_cast<size_t>(n));
        CString next = FromNative(target);
        if (!AfxIsPathSeparator(next[0]))
            next = AfxFolderOf(current) + _T("/") + next;
        current = AfxFullPath(next);
    }
    return current;
}

bool CFile::SameFile(LPCTSTR pszFileName1, LPCTSTR pszFileName2)
{
    struct stat a, b;
    return ::stat(Native(AfxFullPath(pszFileName1)).c_str(), &a) == 0 &&
           ::stat(Native(AfxFullPath(pszFileName2)).c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool CFile::IsReadOnly(LPCTSTR pszFileName)
{
    const std::string path = Native(AfxFullPath(pszFileName));
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && ::access(path.c_str(), W_OK) != 0;
}

BOOL CFile::ReplaceContents(LPCTSTR pszReplacement, LPCTSTR pszTarget, CFileException* pError)
{
    // The new file takes the old one's owner, group and permissions before it
    // takes its name: the owner where the process may give it (as root), else
    // the group where it may; the mode after them, as a change of owner can
    // clear its set-id bits.
    const std::string target = Native(AfxFullPath(pszTarget));
    const std::string replacement = Native(AfxFullPath(pszReplacement));
    struct stat st;
    if (::stat(target.c_str(), &st) == 0)
    {
        if (::chown(replacement.c_str(), st.st_uid, st.st_gid) != 0 &&
            ::chown(replacement.c_str(), static_cast<uid_t>(-1), st.st_gid) != 0)
        {
            // Neither may be given: the new file stays the process's own.
        }
        ::chmod(replacement.c_str(), st.st_mode & 07777);
    }
    return MoveReplacing(pszReplacement, pszTarget, pError);
}

BOOL CFile::MoveReplacing(LPCTSTR pszSource, LPCTSTR pszTarget, CFileException* pError)
{
    if (::rename(Native(AfxFullPath(pszSource)).c_str(), Native(AfxFullPath(pszTarget)).c_str()) == 0)
        return TRUE;
    Fill(pError, LastError(), AfxFullPath(pszTarget));
    return FALSE;
}

bool CFile::Remove(LPCTSTR pszFileName)
{
    return ::unlink(Native(AfxFullPath(pszFileName)).c_str()) == 0;
}

TCHAR CFile::PathSeparator()
{
    return '/';
}

unsigned CFile::NewTempSeed()
{
    std::random_device rd;
    return rd();
}
