/*
 * Magnifies the program's own rendering of the world into RGB bytes and packs them into a PNG held
 * in memory.
 */
#include "tools/kvrtool/PicturePng.h"

#include <algorithm>
#include <cstddef>

#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include "picture/PictureRendering.h"
#include "world/WorldGeometry.h"

std::vector<std::uint8_t> PictureRgb(const std::uint8_t* cells, int zoom)
{
    // The program's own pixels (0x00RRGGBB, row 0 first); the picture shows row 0 at the bottom.
    std::vector<std::uint32_t> pixels(kCellCount);
    RenderPixels(cells, pixels.data(), kCellCount);
    const size_t side = static_cast<size_t>(kWorldSize) * static_cast<size_t>(zoom);
    // Grows with the square of zoom: at 8 it takes 4096 x 4096 x 3, about 50 million bytes.
    std::vector<std::uint8_t> rgb(side * side * 3);
    std::vector<std::uint8_t> line(side * 3);
    for (int r = 0; r < kWorldSize; ++r)
    {
        // Each row is widened once into line and then copied zoom times.
        std::uint8_t* out = line.data();
        for (int c = 0; c < kWorldSize; ++c)
        {
            const std::uint32_t p = pixels[static_cast<size_t>(r) * kWorldSize + static_cast<size_t>(c)];
            for (int k = 0; k < zoom; ++k)
            {
                *out++ = static_cast<std::uint8_t>(p >> 16);
                *out++ = static_cast<std::uint8_t>(p >> 8);
                *out++ = static_cast<std::uint8_t>(p);
            }
        }
        const size_t firstLine = static_cast<size_t>(kWorldSize - 1 - r) * static_cast<size_t>(zoom);
        for (int k = 0; k < zoom; ++k)
            std::copy(line.begin(), line.end(), rgb.begin() + static_cast<std::ptrdiff_t>((firstLine + k) * side * 3));
    }
    return rgb;
}

std::vector<std::uint8_t> PicturePng(const std::uint8_t* cells, int zoom)
{
    const std::vector<std::uint8_t> rgb = PictureRgb(cells, zoom);
    const int side = kWorldSize * zoom;
    std::vector<std::uint8_t> png;
    // Data may arrive in pieces, so each is added at the end. The lambda captures nothing, as it
    // must convert to a plain function pointer, and reaches png through context.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
    };
    // side * 3 is the distance in bytes between lines, which have no padding. An empty result
    // means the encoding failed.
    if (!stbi_write_png_to_func(append, &png, side, side, 3, rgb.data(), side * 3))
        png.clear();
    return png;
}
