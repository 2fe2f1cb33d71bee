#pragma once

#include <cstdint>

// Pixel values of the picture (0x00RRGGBB) and the background around it (a COLORREF, 0x00BBGGRR).
constexpr std::uint32_t kLivingPixel = 0x00FFFF00;  // yellow
constexpr std::uint32_t kEmptyPixel = 0x00000060;   // dark blue
constexpr std::uint32_t kBackgroundColor = 0x00450000;  // RGB(0, 0, 0x45)

// One pixel per cell, in the cells' order: living cells yellow, empty ones dark blue.
void RenderPixels(const std::uint8_t* cells, std::uint32_t* pixels, int count);

// The same picture for a web page's canvas: one pixel per cell as the bytes
// red, green, blue and an opaque alpha, line after line from the top, so that
// the first line shows row 511 and the last row 0. rgba holds 4 * kCellCount bytes.
void RenderCanvasPixels(const std::uint8_t* cells, std::uint8_t* rgba);
