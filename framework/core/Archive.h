#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/Types.h"

class CFile;

// Moves values between an object and a file through a buffer, little-endian.
// Storing writes the buffer out whenever the next value does not fit and once
// more on Close; loading refills it whenever the next value is not wholly in
// it. A load past the end of the file throws CArchiveException (endOfFile);
// file failures throw CFileException.
class CArchive
{
public:
    enum Mode : UINT
    {
        store = 0,
        load = 1
    };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    // An archive that was not closed is abandoned without writing its buffer.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_nMode == store; }
    bool IsLoading() const { return m_nMode == load; }
    CFile* GetFile() const { return m_pFile; }

    void Flush();
    // Writes what is left in the buffer (when storing) and detaches from the file.
    void Close();
    void Abort();

    CArchive& operator<<(std::int32_t n);
    CArchive& operator<<(std::uint32_t n);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(BYTE by);
    CArchive& operator<<(bool b);  // one byte: 1 or 0

    CArchive& operator>>(std::int32_t& n);
    CArchive& operator>>(std::uint32_t& n);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(bool& b);  // any byte but 0 is true

private:
    void StoreBytes(const BYTE* p, UINT n);
    void LoadBytes(BYTE* p, UINT n);
    void FillBuffer(UINT nNeeded);

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    UINT m_nCur = 0;  // next byte to read or write in m_buffer
    UINT m_nMax = 0;  // bytes of file data in m_buffer when loading
};
