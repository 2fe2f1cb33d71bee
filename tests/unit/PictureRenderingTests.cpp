#include <gtest/gtest.h>

#include <vector>

#include "view/PictureRendering.h"
#include "world/WorldGeometry.h"

namespace {

TEST(PictureRendering, LivingCellsAreYellowAndEmptyOnesDarkBlue)
{
    std::vector<std::uint8_t> cells(kCellCount, 0);
    cells[0] = 1;                    // row 0, column 0
    cells[kWorldSize + 5] = 255;     // row 1, column 5
    cells[kCellCount - 1] = 128;     // row 511, column 511
    std::vector<std::uint32_t> pixels(kCellCount, 0xDEADBEEF);
    RenderPixels(cells.data(), pixels.data(), kCellCount);
    for (int i = 0; i < kCellCount; ++i)
    {
        const std::uint32_t want = cells[static_cast<size_t>(i)] != 0 ? 0x00FFFF00u : 0x00000060u;
        ASSERT_EQ(want, pixels[static_cast<size_t>(i)]) << "cell " << i;
    }
}

}  // namespace
