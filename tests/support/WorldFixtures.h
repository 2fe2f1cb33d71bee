#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

#include "framework/core/String.h"
#include "world/WorldGeometry.h"

void PrintTo(const CString& s, std::ostream* os);

// A field of kCellCount cells, with helpers to place and read patterns.
struct Field
{
    std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(kCellCount, 0);

    std::uint8_t& at(int row, int col) { return cells[Index(row, col)]; }
    std::uint8_t at(int row, int col) const { return cells[Index(row, col)]; }
    int LiveCount() const;
    // (row, col) of the living cells, in index order.
    std::vector<std::pair<int, int>> LiveCells() const;

    static int Index(int row, int col)
    {
        return ((row % kWorldSize + kWorldSize) % kWorldSize) * kWorldSize +
               (col % kWorldSize + kWorldSize) % kWorldSize;
    }
};

// Every byte drawn from 0 to 255.
Field RandomBytes(std::mt19937& rng);
// Each cell alive (with a value from 1 to 255) with probability one half.
Field RandomSoup(std::mt19937& rng);
