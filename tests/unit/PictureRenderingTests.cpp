#include <gtest/gtest.h>

#include <vector>

#include "picture/PictureRendering.h"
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

// The canvas takes the picture top line first, red, green, blue, alpha: row 511
// is its first line, row 0 its last, and every pixel is opaque.
TEST(PictureRendering, CanvasPixelsRunFromTheTopLineInRedGreenBlueAlpha)
{
    std::vector<std::uint8_t> cells(kCellCount, 0);
    cells[0] = 1;                     // row 0, column 0: the last line's first pixel
    cells[kWorldSize + 5] = 255;      // row 1, column 5
    cells[kCellCount - 1] = 128;      // row 511, column 511: the first line's last pixel
    std::vector<std::uint8_t> rgba(4 * kCellCount, 0xAB);
    RenderCanvasPixels(cells.data(), rgba.data());
    for (int line = 0; line < kWorldSize; ++line)
        for (int c = 0; c < kWorldSize; ++c)
        {
            const bool living = cells[static_cast<size_t>((kWorldSize - 1 - line) * kWorldSize + c)] != 0;
            const std::uint8_t* p = &rgba[static_cast<size_t>((line * kWorldSize + c) * 4)];
            const std::vector<int> want = living ? std::vector<int>{255, 255, 0, 255} : std::vector<int>{0, 0, 96, 255};
            ASSERT_EQ(want, (std::vector<int>{p[0], p[1], p[2], p[3]})) << "line " << line << ", column " << c;
        }
}

}  // namespace
