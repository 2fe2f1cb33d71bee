/*
 * Turns integers and flags into bytes and back through one buffer shared by both directions. The
 * operators split or join values and hand the bytes to StoreBytes or LoadBytes, which call Flush
 * or FillBuffer when the buffer runs out. Stored data reaches the file for certain only after
 * Flush or Close, since the destructor calls Abort.
 */
#include "framework/core/Archive.h"

#include <cstring>

#include "framework/core/ArchiveException.h"
#include "framework/core/File.h"

// The 16-byte minimum, which also catches zero and negative sizes, ensures that the largest value
// handled here, four bytes, fits an empty buffer.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(static_cast<size_t>(nBufSize < 16 ? 16 : nBufSize))
{
}

CArchive::~CArchive()
{
    Abort();
}

void CArchive::Flush()
{
    if (m_pFile == nullptr || !IsStoring() || m_nCur == 0)
        return;
    const UINT n = m_nCur;
    // Reset before the write, so that if Write throws, a later Flush does not send the same bytes
    // again.
    m_nCur = 0;
    m_pFile->Write(m_buffer.data(), n);
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_nCur = m_nMax = 0;
}

void CArchive::StoreBytes(const BYTE* p, UINT n)
{
    if (!IsStoring())
        throw CArchiveException(CArchiveException::readOnly);
    if (m_nCur + n > m_buffer.size())
        Flush();
    std::memcpy(m_buffer.data() + m_nCur, p, n);
    m_nCur += n;
}

void CArchive::FillBuffer(UINT nNeeded)
{
    const UINT left = m_nMax - m_nCur;
    // Keeps the unread tail: with m_nCur 4094 and m_nMax 4096, two bytes move to the front and the
    // file supplies the rest of the value. The ranges may overlap, hence memmove.
    std::memmove(m_buffer.data(), m_buffer.data() + m_nCur, left);
    m_nCur = 0;
    m_nMax = left;
    // Read may return less than asked for, so it is repeated until the buffer is full or a read
    // yields nothing.
    while (m_nMax < m_buffer.size())
    {
        const UINT got = m_pFile->Read(m_buffer.data() + m_nMax, static_cast<UINT>(m_buffer.size()) - m_nMax);
        if (got == 0)
            break;
        m_nMax += got;
    }
    // A short buffer is normal near the end of the file; it is an error only when the pending
    // value cannot be completed.
    if (m_nMax < nNeeded)
        throw CArchiveException(CArchiveException::endOfFile, m_pFile->GetFilePath());
}

void CArchive::LoadBytes(BYTE* p, UINT n)
{
    if (!IsLoading() || m_pFile == nullptr)
        throw CArchiveException(CArchiveException::writeOnly);
    if (m_nMax - m_nCur < n)
        FillBuffer(n);
    std::memcpy(p, m_buffer.data() + m_nCur, n);
    m_nCur += n;
}

CArchive& CArchive::operator<<(std::int32_t n)
{
    return *this << static_cast<std::uint32_t>(n);
}

CArchive& CArchive::operator<<(std::uint32_t n)
{
    // Lowest byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01.
    const BYTE b[4] = {static_cast<BYTE>(n), static_cast<BYTE>(n >> 8), static_cast<BYTE>(n >> 16),
                       static_cast<BYTE>(n >> 24)};
    StoreBytes(b, 4);
    return *this;
}

CArchive& CArchive::operator<<(WORD w)
{
    const BYTE b[2] = {static_cast<BYTE>(w), static_cast<BYTE>(w >> 8)};
    StoreBytes(b, 2);
    return *this;
}

CArchive& CArchive::operator<<(BYTE by)
{
    StoreBytes(&by, 1);
    return *this;
}

CArchive& CArchive::operator<<(bool b)
{
    return *this << static_cast<BYTE>(b ? 1 : 0);
}

CArchive& CArchive::operator>>(std::int32_t& n)
{
    std::uint32_t u = 0;
    *this >> u;
    n = static_cast<std::int32_t>(u);
    return *this;
}

CArchive& CArchive::operator>>(std::uint32_t& n)
{
    BYTE b[4];
    LoadBytes(b, 4);
    n = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
        (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return *this;
}

CArchive& CArchive::operator>>(WORD& w)
{
    BYTE b[2];
    LoadBytes(b, 2);
    w = static_cast<WORD>(b[0] | (b[1] << 8));
    return *this;
}

CArchive& CArchive::operator>>(BYTE& by)
{
    LoadBytes(&by, 1);
    return *this;
}

CArchive& CArchive::operator>>(bool& b)
{
    BYTE by = 0;
    LoadBytes(&by, 1);
    b = by != 0;
    return *this;
}
