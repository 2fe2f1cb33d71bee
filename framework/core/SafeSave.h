#pragma once

#include "framework/core/File.h"

// One save of a file's whole contents that never leaves it half written.
// The new contents go to a temporary file beside the file (beside the file a
// symbolic link leads to, so that the link stays a link), which then takes
// its place and keeps what the system lets it keep of the old one (see
// CFile::ReplaceContents). A name that is no regular file, such as a device,
// is written directly and never replaced.
//
//     CSafeSave save;
//     if (!save.Begin(path, &fe)) ...;
//     write to save.File();
//     if (!save.Commit(&fe)) ...;
//
// Anything but a successful Commit (a failure, an exception, the destructor)
// removes the temporary file; the file itself is then as it was.
class CSafeSave
{
public:
    CSafeSave() = default;
    ~CSafeSave();
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    // Opens what the contents are written to. An existing file that cannot be
    // written is refused before anything is made. Fills pError on failure.
    BOOL Begin(LPCTSTR pszPath, CFileException* pError);
    // After a failed Begin: whether only the temporary file could not be made
    // (a folder that takes no new files) while the file exists and can be written.
    bool TempRefused() const { return m_bTempRefused; }

    CFile& File() { return m_file; }
    // The file the contents are for, its links followed.
    const CString& Target() const { return m_strTarget; }
    // Whether the target is written directly (it is no regular file).
    bool Direct() const { return m_bDirect; }

    // Flushes and closes what was written (throwing CFileException as
    // CFile::Flush and Close do), then puts it in the target's place; fills
    // pError when that fails.
    BOOL Commit(CFileException* pError);
    // Closes and removes the temporary file, if any.
    void Abort();

    // Whether a save to pszPath could begin: Begin, then Abort. For a target
    // that is no regular file only whether it can be opened for writing.
    static BOOL CanSave(LPCTSTR pszPath, CFileException* pError);

private:
    CFile m_file;
    CString m_strTarget;
    CString m_strTemp;  // empty when writing directly, or once placed
    bool m_bExists = false;
    bool m_bDirect = false;
    bool m_bTempRefused = false;
};
