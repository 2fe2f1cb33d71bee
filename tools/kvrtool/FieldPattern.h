#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "tools/kvrtool/Pattern.h"

// Patterns on the world's field (512 x 512 cells, row 0 the bottom line of the
// picture, everything wrapping). A pattern's first line is its top line, so a
// pattern placed on the field looks on screen as it does in other Life
// programs: pattern cell (x, y) goes to column left + x, row top - y.

// The smallest box on the torus that holds the living cells. It may run across
// the edges: columns left to left + width - 1 and rows bottom to
// bottom + height - 1, both modulo 512.
struct CellBox
{
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    int Right() const;
    int Top() const;
};

// Sets the field's cells under the pattern's living cells to value, the
// pattern's top-left cell going to column left, row top (both modulo 512).
void PlacePattern(const Pattern& pattern, int left, int top, std::uint8_t value, std::uint8_t* cells);
// The column and row of the top-left cell that centre the pattern's box on the field.
std::pair<int, int> CentredPlace(const Pattern& pattern);

int CountLiving(const std::uint8_t* cells);
// Nothing for a field without living cells.
std::optional<CellBox> LivingBox(const std::uint8_t* cells);
// The living cells within box as a pattern of the box's size, its first line the box's top row.
Pattern BoxPattern(const std::uint8_t* cells, const CellBox& box);
// The whole field as a 512 x 512 pattern: cell (x, y) is column x, row 511 - y.
Pattern FieldPattern(const std::uint8_t* cells);
