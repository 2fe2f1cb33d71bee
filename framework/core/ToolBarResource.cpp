/*
 * Turns a block of resource bytes into an image size and a list of commands, checking the header
 * and the length before it reads an entry.
 */
#include "framework/core/ToolBarResource.h"

#include <cstring>

std::optional<CToolBarResource> CToolBarResource::Read(const void* pData, size_t cb)
{
    constexpr size_t kHeaderWords = 4;
    if (pData == nullptr || cb < kHeaderWords * sizeof(WORD))
        return std::nullopt;
    // The words, copied out: the data need not be aligned for them.
    const auto word = [pData](size_t i) {
        WORD w = 0;
        std::memcpy(&w, static_cast<const unsigned char*>(pData) + i * sizeof(WORD), sizeof(w));
        return w;
    };
    const size_t nCount = word(3);
    // The count is 16 bits wide, so the product cannot overflow. Three entries need (4 + 3) * 2 =
    // 14 bytes; extra bytes are accepted.
    if (word(0) != 1 || word(1) == 0 || word(2) == 0 || cb < (kHeaderWords + nCount) * sizeof(WORD))
        return std::nullopt;
    CToolBarResource resource;
    resource.image = {word(1), word(2)};
    resource.ids.reserve(nCount);
    for (size_t i = 0; i < nCount; ++i)
        resource.ids.push_back(word(kHeaderWords + i));
    return resource;
}
