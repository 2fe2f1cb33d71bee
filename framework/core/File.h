#pragma once

#include <cstdint>

#include "framework/core/FileException.h"

// A file opened through the operating system, without buffering of its own;
// framework/platform holds the back end of each system.
// Failures of Read, Write, Flush and Close throw CFileException.
class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000,
        modeCreateNew = 0x20000,  // with modeCreate: fail when the file exists
    };

    // What a name refers to, through symbolic links.
    enum class Kind
    {
        none,     // nothing (or nothing that can be looked at)
        regular,  // a regular file
        folder,
        other,  // a device, a pipe or FIFO, a socket
    };

    CFile() = default;
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens the file; on failure fills pError (when given) and returns FALSE.
    BOOL Open(LPCTSTR pszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    bool IsOpen() const { return m_hFile != kNoFile; }
    // Opens a duplicate of the process's standard input for reading.
    BOOL OpenStandardInput(CFileException* pError = nullptr);

    // Reads up to nCount bytes and returns how many it read: 0 at the end of
    // the file. A read may return fewer before the end; readers loop.
    virtual UINT Read(void* pBuffer, UINT nCount);
    void Write(const void* pBuffer, UINT nCount);
    std::uint64_t GetLength() const;
    void Flush();
    void Close();
    // Closes without reporting anything.
    void Abort();

    const CString& GetFilePath() const { return m_strFileName; }

    // Creates a new, empty file with a unique name in the folder of pszTarget,
    // opened for writing. On failure fills pError with the cause.
    BOOL CreateTempBeside(LPCTSTR pszTarget, CFileException* pError);
    // Whether the existing file can be opened for writing; fills pError with the cause when not.
    static BOOL CanWriteExisting(LPCTSTR pszFileName, CFileException* pError);
    static bool Exists(LPCTSTR pszFileName);
    static Kind KindOf(LPCTSTR pszFileName);
    // The full path that symbolic links (reparse points on Windows) finally
    // lead to: the full path itself for a name that is no link, and a missing
    // file's path for a link to a missing file.
    static CString ResolveLinks(LPCTSTR pszFileName);
    // Whether both names are one existing file, however it is named: device
    // and inode on POSIX, volume serial number and file index on Windows.
    static bool SameFile(LPCTSTR pszFileName1, LPCTSTR pszFileName2);
    static bool IsReadOnly(LPCTSTR pszFileName);
    // Puts the complete file pszReplacement in the place of the existing
    // pszTarget, which keeps what the system lets it keep of its identity
    // (attributes and security on Windows; mode, and owner and group where
    // the process may set them, on POSIX); waits a little while another program holds the
    // target for a moment. Fills pError on failure, when the target is as it was.
    static BOOL ReplaceContents(LPCTSTR pszReplacement, LPCTSTR pszTarget, CFileException* pError);
    // Moves pszSource over pszTarget, replacing it; fills pError on failure.
    static BOOL MoveReplacing(LPCTSTR pszSource, LPCTSTR pszTarget, CFileException* pError);
    static bool Remove(LPCTSTR pszFileName);

private:
    [[noreturn]] void ThrowLastError() const;
    // The system's own separator of path components.
    static TCHAR PathSeparator();
    // A start for the temporary names that differs between runs.
    static unsigned NewTempSeed();

    static constexpr std::intptr_t kNoFile = -1;
    std::intptr_t m_hFile = kNoFile;  // HANDLE on Windows, descriptor elsewhere
    CString m_strFileName;
};
