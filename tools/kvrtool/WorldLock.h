#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Keeps other kvrtool commands from writing a file from before it is read
// until its new contents are in place: a second command on the same file
// waits (saying so on notice) until the first is done. The lock follows the
// name: a file replaced while the lock was awaited is locked afresh. Nothing
// is locked for a file that does not exist yet or is no regular file.
class WorldLock
{
public:
    WorldLock(const std::string& path, std::ostream& notice);
    ~WorldLock();
    WorldLock(const WorldLock&) = delete;
    WorldLock& operator=(const WorldLock&) = delete;

private:
    std::intptr_t m_handle = -1;  // a mutex's HANDLE on Windows, a descriptor elsewhere
};
