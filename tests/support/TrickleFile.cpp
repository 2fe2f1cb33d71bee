/*
 * Serves reads from a byte vector and caps their length, so a caller has to loop for the rest.
 */
#include "tests/support/TrickleFile.h"

#include <algorithm>
#include <cstring>
#include <utility>

TrickleFile::TrickleFile(std::vector<std::uint8_t> bytes, std::vector<UINT> readSizes)
    : m_bytes(std::move(bytes)), m_readSizes(std::move(readSizes))
{
}

UINT TrickleFile::Read(void* pBuffer, UINT nCount)
{
    // With sizes {2, 7, 1} the fourth read is capped at 2 again; an empty list sets no cap.
    const UINT limit = m_readSizes.empty() ? nCount : m_readSizes[m_nextSize++ % m_readSizes.size()];
    const size_t n = std::min({static_cast<size_t>(nCount), static_cast<size_t>(limit), m_bytes.size() - m_pos});
    if (n > 0)
    {
        std::memcpy(pBuffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        ++reads;
    }
    return static_cast<UINT>(n);
}
