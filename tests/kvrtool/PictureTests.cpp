/*
 * Exports a world with two known living cells as a PNG and checks the picture pixel by pixel.
 * SetUp writes the world file, Export runs the tool on it and Decode turns the PNG into plain RGB
 * bytes. ExpectCellsAt maps each pixel back to a cell, so a picture drawn upside down, shifted or
 * at the wrong scale fails. The tests assert the size first, because the pixel lookups don't check
 * their range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "tests/kvrtool/ToolTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

struct Picture
{
    int width = 0;
    int height = 0;
    // The count stored in the PNG itself; rgb has three bytes a pixel whatever this says.
    int channels = 0;
    std::vector<std::uint8_t> rgb;

    std::uint32_t At(int x, int y) const
    {
        // Lines are stored top first without padding: in a picture 1536 wide, pixel (21, 1518)
        // starts at (1518 * 1536 + 21) * 3 = 6995007.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
    }
};

constexpr std::uint32_t kYellow = 0xFFFF00;  // a living cell
constexpr std::uint32_t kDarkBlue = 0x000060;  // an empty one

Picture Decode(const std::vector<std::uint8_t>& png)
{
    Picture picture;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &picture.width, &picture.height,
                              &picture.channels, 3),
        stbi_image_free);
    EXPECT_NE(nullptr, pixels) << stbi_failure_reason();
    // EXPECT_NE doesn't stop the function, so a failed decode has to be skipped here and leaves
    // rgb empty.
    if (pixels)
        picture.rgb.assign(pixels.get(), pixels.get() + static_cast<size_t>(picture.width) * picture.height * 3);
    return picture;
}

class KvrtoolPicture : public testing::Test
{
protected:
    void SetUp() override
    {
        WorldBytes world;
        world.zoom = 3;
        world.field.at(5, 7) = 1;     // near the bottom left
        world.field.at(500, 300) = 255;  // near the top: any value but 0 is the same yellow
        WriteWorldFile(m_dir, "w.kvr", world);
    }

    Picture Export(std::vector<std::string> extra)
    {
        std::vector<std::string> args = {"export", PathIn(m_dir, "w.kvr"), "-o", PathIn(m_dir, "w.png")};
        args.insert(args.end(), extra.begin(), extra.end());
        const ToolResult result = RunKvrtool(args);
        EXPECT_EQ(0, result.status) << result.err;
        return Decode(ReadBytes(m_dir.File("w.png")));
    }

    // Every pixel dark blue but the zoom x zoom blocks of the two living cells.
    void ExpectCellsAt(const Picture& picture, int zoom)
    {
        auto living = [zoom](int x, int y) {
            const int c = x / zoom, r = 511 - y / zoom;  // the top line shows row 511
            return (r == 5 && c == 7) || (r == 500 && c == 300);
        };
        // Counted rather than expected one by one, so a bad picture gives two failures and not
        // millions.
        int yellow = 0, wrong = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
            {
                const std::uint32_t p = picture.At(x, y);
                yellow += p == kYellow ? 1 : 0;
                wrong += p != (living(x, y) ? kYellow : kDarkBlue) ? 1 : 0;
            }
        // At zoom 3 this is 18. It also catches a picture too small to contain the cells, where no
        // pixel would count as wrong.
        EXPECT_EQ(2 * zoom * zoom, yellow);
        EXPECT_EQ(0, wrong);
    }

    TempFolder m_dir;
};

TEST_F(KvrtoolPicture, IsTheWorldAtItsMagnificationWithRowZeroAtTheBottom)
{
    const Picture picture = Export({});
    EXPECT_EQ(3, picture.channels);
    ASSERT_EQ(1536, picture.width);
    ASSERT_EQ(1536, picture.height);
    // Row 5, column 7 covers x 21 to 23 and y (511 - 5) * 3 = 1518 to 1520.
    EXPECT_EQ(kYellow, picture.At(21, 1518));
    EXPECT_EQ(kYellow, picture.At(23, 1520));
    EXPECT_EQ(kDarkBlue, picture.At(20, 1518));
    EXPECT_EQ(kDarkBlue, picture.At(21, 1521));
    EXPECT_EQ(kYellow, picture.At(900, 33));
    ExpectCellsAt(picture, 3);
}

TEST_F(KvrtoolPicture, ZoomGivesThePixelsPerCell)
{
    // The option wins over the magnification 3 stored in the world file.
    const Picture one = Export({"--zoom", "1"});
    ASSERT_EQ(512, one.width);
    ASSERT_EQ(512, one.height);
    EXPECT_EQ(kYellow, one.At(7, 506));
    ExpectCellsAt(one, 1);
    const Picture eight = Export({"--zoom", "8"});
    ASSERT_EQ(4096, eight.width);
    ASSERT_EQ(4096, eight.height);
    ExpectCellsAt(eight, 8);
}

}  // namespace
