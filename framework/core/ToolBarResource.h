#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/core/BarGeometry.h"
#include "framework/core/Types.h"

// A tool-bar layout resource (RT_TOOLBAR) as read: 16-bit words giving the
// version (1), the images' width and height, the number of entries, then the
// entries' commands, 0 for a separator.
struct CToolBarResource
{
    BarSize image;          // pixels
    std::vector<UINT> ids;  // command of each entry, 0 for a separator

    // The layout in the cb bytes at pData; none when they are not one (too
    // short for their count, another version, an image without width or height).
    static std::optional<CToolBarResource> Read(const void* pData, size_t cb);
};
