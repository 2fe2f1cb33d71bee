#pragma once

#include <cstdint>

// Pixel values of the picture (0x00RRGGBB) and the background around it (a COLORREF, 0x00BBGGRR).
constexpr std::uint32_t kLivingPixel = 0x00FFFF00;  // yellow
constexpr std::uint32_t kEmptyPixel = 0x00000060;   // dark blue
constexpr std::uint32_t kBackgroundColor = 0x00450000;  // RGB(0, 0, 0x45)

// One pixel per cell, in the cells' order: living cells yellow, empty ones dark blue.
void RenderPixels(const std::uint8_t* cells, std::uint32_t* pixels, int count);
