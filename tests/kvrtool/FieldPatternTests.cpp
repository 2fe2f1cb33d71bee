/*
 * Checks how the living cells of a 512 x 512 torus are boxed and then cut out as a pattern.
 * LivingBox finds the smallest wrapping box from the raw cell array, and BoxPattern turns that box
 * into cells counted from its top-left corner. Cells are set as (row, column), a box starts with
 * its column, and pattern cells are (column, line from the top), so the order within a pair
 * matters when a case is added.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/WorldFixtures.h"
#include "tools/kvrtool/FieldPattern.h"

namespace {

struct BoxCase
{
    const char* name;
    std::vector<std::pair<int, int>> cells;  // (row, column)
    CellBox box;
};

std::vector<std::pair<int, int>> RowOfCells(int row)
{
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < 512; ++c)
        cells.emplace_back(row, c);
    return cells;
}

class KvrtoolLivingBox : public testing::TestWithParam<BoxCase>
{
};

TEST_P(KvrtoolLivingBox, IsTheSmallestOnTheTorus)
{
    Field field;
    for (const auto& [r, c] : GetParam().cells)
        field.at(r, c) = 3;
    const std::optional<CellBox> box = LivingBox(field.cells.data());
    ASSERT_TRUE(box.has_value());
    const CellBox& want = GetParam().box;
    EXPECT_EQ(want.left, box->left);
    EXPECT_EQ(want.bottom, box->bottom);
    EXPECT_EQ(want.width, box->width);
    EXPECT_EQ(want.height, box->height);
}

// A box is {left, bottom, width, height} and may wrap: rows 0 and 510 fit in height 3 from bottom
// 510 (rows 510, 511, 0), and columns 511, 0, 1, 2 give left 511 and width 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, KvrtoolLivingBox,
    testing::Values(BoxCase{"OneCell", {{5, 7}}, {7, 5, 1, 1}},
                    BoxCase{"Block", {{10, 20}, {10, 21}, {11, 20}, {11, 21}}, {20, 10, 2, 2}},
                    BoxCase{"AcrossTheSides", {{3, 0}, {3, 511}}, {511, 3, 2, 1}},
                    BoxCase{"AcrossTopAndBottom", {{0, 9}, {510, 9}}, {9, 510, 1, 3}},
                    // Two equally good boxes: the one that does not wrap.
                    BoxCase{"HalfWayRound", {{0, 0}, {0, 256}}, {0, 0, 257, 1}},
                    BoxCase{"AcrossTheCorner", {{0, 0}, {1, 1}, {2, 2}, {2, 511}}, {511, 0, 4, 3}},
                    BoxCase{"EveryColumn", RowOfCells(7), {0, 7, 512, 1}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(KvrtoolLivingBox, AnEmptyFieldHasNone)
{
    Field field;
    EXPECT_FALSE(LivingBox(field.cells.data()).has_value());
}

TEST(KvrtoolBoxPattern, UnwrapsCellsAcrossTheCorner)
{
    Field field;
    // A glider whose top-left cell is column 511, row 1.
    for (const auto& [r, c] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {511, 511}, {511, 0}, {511, 1}})
        field.at(r, c) = 1;
    const std::optional<CellBox> box = LivingBox(field.cells.data());
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(511, box->left);
    EXPECT_EQ(1, box->Right());
    EXPECT_EQ(511, box->bottom);
    EXPECT_EQ(1, box->Top());
    const Pattern p = BoxPattern(field.cells.data(), *box);
    EXPECT_EQ(3, p.width);
    EXPECT_EQ(3, p.height);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}), p.cells);
}

}  // namespace
