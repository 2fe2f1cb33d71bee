#pragma once

#include <cstdint>

// The field is a torus of kWorldSize x kWorldSize cells stored row after row:
// the cell in row r and column c is element r * kWorldSize + c. Row 0 is the
// bottom line of the picture.
constexpr int kWorldSize = 512;
constexpr int kCellCount = kWorldSize * kWorldSize;

// The year after y, wrapping from the largest 32-bit value to the smallest.
constexpr std::int32_t NextYear(std::int32_t y)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(y) + 1u);
}
