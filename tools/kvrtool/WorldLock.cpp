#include "tools/kvrtool/WorldLock.h"

#include "framework/core/File.h"
#include "framework/core/FilePath.h"
#include "tools/kvrtool/WorldFiles.h"

namespace {

void SayWaiting(std::ostream& notice, const std::string& path)
{
    notice << "kvrtool: waiting for another kvrtool command to finish with " << path << "\n" << std::flush;
}

}  // namespace

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>

// A named mutex for the file's final path, without regard to case. A name
// that gives no file is locked as it stands: it may be a new output, or a
// world that another command is putting in place this moment (replacing a
// file is not one step everywhere), and that command holds the same lock.
WorldLock::WorldLock(const std::string& path, std::ostream& notice)
{
    CString target = CFile::ResolveLinks(CString::FromUtf8Escaped(path.c_str()));
    const CFile::Kind kind = CFile::KindOf(target);
    if (kind == CFile::Kind::none)
        target = AfxFullPath(CString::FromUtf8Escaped(path.c_str()));
    else if (kind != CFile::Kind::regular)
        return;
    std::uint64_t hash = 14695981039346656037ull;
    for (int i = 0; i < target.GetLength(); ++i)
    {
        hash ^= static_cast<std::uint16_t>(AfxToUpper(target[i]));
        hash *= 1099511628211ull;
    }
    wchar_t name[64];
    std::swprintf(name, 64, L"kvrtool-world-%016llx", static_cast<unsigned long long>(hash));
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name);
    if (mutex == nullptr)
        return;
    DWORD got = ::WaitForSingleObject(mutex, 0);
    if (got == WAIT_TIMEOUT)
    {
        SayWaiting(notice, path);
        got = ::WaitForSingleObject(mutex, INFINITE);
    }
    // An abandoned mutex is held all the same: its owner ended.
    if (got != WAIT_OBJECT_0 && got != WAIT_ABANDONED)
    {
        ::CloseHandle(mutex);
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(mutex);
}

WorldLock::~WorldLock()
{
    if (m_handle == -1)
        return;
    HANDLE mutex = reinterpret_cast<HANDLE>(m_handle);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
}

#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// flock on the file itself. The safe save renames a new file into its place,
// so a lock won on a file that is no longer the one the name gives is let go
// and the name's file locked instead.
WorldLock::WorldLock(const std::string& path, std::ostream& notice)
{
    const std::string target = CFile::ResolveLinks(CString::FromUtf8Escaped(path.c_str())).ToUtf8Escaped();
    bool said = false;
    for (;;)
    {
        const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat held;
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode))
        {
            ::close(fd);
            return;
        }
        int locked = ::flock(fd, LOCK_EX | LOCK_NB);
        if (locked != 0 && errno == EWOULDBLOCK)
        {
            if (!said)
                SayWaiting(notice, path);
            said = true;
            do
                locked = ::flock(fd, LOCK_EX);
            while (locked != 0 && errno == EINTR);
        }
        struct stat named;
        if (locked != 0)
        {
            ::close(fd);
            return;
        }
        if (::stat(target.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        {
            m_handle = fd;
            return;
        }
        ::close(fd);
    }
}

WorldLock::~WorldLock()
{
    if (m_handle != -1)
        ::close(static_cast<int>(m_handle));
}

#endif
