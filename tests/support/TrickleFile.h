#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/File.h"

// A file held in memory whose reads deliver fewer bytes than asked for, as
// a pipe or a network share may: read n takes at most the nth of the given
// sizes, round and round.
class TrickleFile : public CFile
{
public:
    TrickleFile(std::vector<std::uint8_t> bytes, std::vector<UINT> readSizes);

    UINT Read(void* pBuffer, UINT nCount) override;

    int reads = 0;  // reads that delivered at least one byte

private:
    std::vector<std::uint8_t> m_bytes;
    std::vector<UINT> m_readSizes;
    size_t m_pos = 0;
    size_t m_nextSize = 0;
};
