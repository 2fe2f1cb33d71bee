#pragma once

#include <cstdint>
#include <vector>

// The largest magnification of an exported picture (4096 x 4096 pixels).
constexpr int kMaxPictureZoom = 8;

// The picture as the program paints it at magnification zoom: 512 * zoom
// pixels square, living cells yellow and empty ones dark blue, the top line
// showing row 511 and each cell a zoom x zoom block. Three bytes a pixel (red,
// green, blue), line after line from the top.
std::vector<std::uint8_t> PictureRgb(const std::uint8_t* cells, int zoom);

// That picture as the bytes of a PNG file.
std::vector<std::uint8_t> PicturePng(const std::uint8_t* cells, int zoom);
