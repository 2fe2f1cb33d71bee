/*
 * Sends patterns through import and export and compares the living cells, so a shift, a flip or a
 * lost cell shows. For each pairing of a pattern and a placement, SetUp imports the pattern into
 * w.kvr and works out independently, with PlaceOf and Expected, which field cells should live. The
 * parameterised tests then check that world and its RLE, plaintext and Life 1.06 exports. Two
 * further tests cover a whole random world and the direction a glider moves. Files count lines
 * downwards while field rows count upwards, hence the 511 - y conversions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/kvrtool/ToolTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tools/kvrtool/PatternReader.h"

namespace {

using Cell = std::pair<int, int>;  // (row, column) on the field

struct SmallPattern
{
    const char* name;
    const char* rle;
};

// The names become parts of test names, so they may hold only letters and digits. The later
// entries are edge cases: a run of empty lines, a header box larger than its living cells, and a
// line as wide as the world.
const SmallPattern kPatterns[] = {
    {"Glider", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!"},
    {"Blinker", "x = 3, y = 1\n3o!"},
    {"Block", "x = 2, y = 2\n2o$2o!"},
    {"RPentomino", "x = 3, y = 3\nb2o$2o$bo!"},
    {"Lwss", "x = 5, y = 4\nbo2bo$o4b$o3bo$4o!"},
    {"SingleCell", "x = 1, y = 1\no!"},
    {"GliderGun", "#N Gosper glider gun\nx = 36, y = 9, rule = B3/S23\n24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$"
                  "2o8bo5bo3b2o$2o8bo3bob2o4bobo$10bo5bo7bo$11bo3bo$12b2o!"},
    {"GapsInside", "x = 30, y = 21\n2o26b2o$o$17$28bo$27b2o!"},
    {"MarginInTheHeader", "x = 10, y = 10\n3$4bo$5bo$3b3o!"},
    {"WorldWideLine", "x = 512, y = 1\n512o!"},
};

struct Placement
{
    const char* name;
    std::vector<std::string> args;  // import options
};

const Placement kPlacements[] = {
    {"Centred", {}},
    {"At", {"--at", "100,400"}},
    // The top-left cell one column from the right edge and on row 1: the pattern runs across both edges.
    {"AcrossTheCorner", {"--at", "511,1"}},
    {"NegativeWraps", {"--at=-3,-2"}},
};

// The field cells the pattern should cover: its first line on top, so cell
// (x, y) is at column left + x, row top - y, modulo the world.
std::set<Cell> Expected(const Pattern& pattern, int left, int top)
{
    std::set<Cell> cells;
    // The remainder of a negative number is negative in C++, so 512 is added before the second
    // one: top 1 and y 2 give -1, then 511, the top row.
    for (const auto& [x, y] : pattern.cells)
        cells.insert({((top - y) % 512 + 512) % 512, ((left + x) % 512 + 512) % 512});
    return cells;
}

// Gives (column, row) of the pattern's top-left cell, the reverse of Cell's order. Without options
// it is centred: a 3 x 3 pattern gets column 509 / 2 = 254 and row 511 - 254 = 257.
std::pair<int, int> PlaceOf(const Placement& placement, const Pattern& pattern)
{
    if (placement.args.empty())
        return {(512 - pattern.width) / 2, 511 - (512 - pattern.height) / 2};
    // The value is either an argument of its own or follows the five characters of "--at=". Other
    // options in kPlacements would be misread here.
    const std::string at = placement.args.size() == 2 ? placement.args[1] : placement.args[0].substr(5);
    const size_t comma = at.find(',');
    return {std::stoi(at.substr(0, comma)), std::stoi(at.substr(comma + 1))};
}

// A set makes the comparison independent of the order in which the field lists its cells.
std::set<Cell> LivingCells(const Field& field)
{
    std::set<Cell> cells;
    for (const auto& rc : field.LiveCells())
        cells.insert(rc);
    return cells;
}

// The pattern without dead margins: what a pattern file of its living cells holds.
Pattern Cropped(Pattern p)
{
    if (p.cells.empty())
        return Pattern{};
    // The minima start at the far end and the maxima at 0, so the first cell replaces them.
    // MarginInTheHeader has cells from 3 to 5 both ways, which gives a 3 x 3 pattern out of a 10 x
    // 10 one.
    int minX = p.width, minY = p.height, maxX = 0, maxY = 0;
    for (const auto& [x, y] : p.cells)
    {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    for (auto& [x, y] : p.cells)
    {
        x -= minX;
        y -= minY;
    }
    p.width = maxX - minX + 1;
    p.height = maxY - minY + 1;
    // Comes last, once the cells and the size have their final values.
    p.Normalize();
    return p;
}

class KvrtoolRoundTrip : public testing::TestWithParam<std::tuple<SmallPattern, Placement>>
{
protected:
    void SetUp() override
    {
        const auto& [small, placement] = GetParam();
        m_pattern = ReadRle(small.rle, "p.rle");
        WriteText(m_dir, "p.rle", small.rle);
        std::vector<std::string> args = {"import", PathIn(m_dir, "p.rle"), "-o", PathIn(m_dir, "w.kvr"), "--infinite"};
        args.insert(args.end(), placement.args.begin(), placement.args.end());
        const ToolResult imported = RunKvrtool(args);
        ASSERT_EQ(0, imported.status) << imported.err;
        const auto [left, top] = PlaceOf(placement, m_pattern);
        m_expected = Expected(m_pattern, left, top);
        // Wrapping must not put two cells on the same place, or the set would hide the loss. A
        // failure here also keeps the test body from running.
        ASSERT_EQ(m_pattern.cells.size(), m_expected.size());
    }

    std::string Export(const char* name)
    {
        const ToolResult exported = RunKvrtool({"export", PathIn(m_dir, "w.kvr"), "-o", PathIn(m_dir, name)});
        EXPECT_EQ(0, exported.status) << exported.err;
        EXPECT_EQ("", exported.err);
        return ReadText(m_dir, name);
    }

    TempFolder m_dir;
    Pattern m_pattern;
    std::set<Cell> m_expected;
};

TEST_P(KvrtoolRoundTrip, ImportPutsTheFirstLineOnTop)
{
    const WorldBytes world = ReadWorldFile(m_dir, "w.kvr");
    EXPECT_EQ(m_expected, LivingCells(world.field));
    // No lifetime was given on import, so living cells are expected to hold 32.
    for (const auto& [r, c] : m_expected)
        EXPECT_EQ(32, world.field.at(r, c));
}

TEST_P(KvrtoolRoundTrip, RleGivesBackTheCellsWhereTheyAre)
{
    const std::string text = Export("out.rle");
    // The export covers the whole world rather than the pattern's box, so the position of each
    // cell survives and can be compared.
    EXPECT_NE(std::string::npos, text.find("\nx = 512, y = 512, rule = B3/S23:T512,512\n")) << text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 70u);
    const Pattern back = ReadPattern(text, "out.rle");
    std::set<Cell> cells;
    for (const auto& [x, y] : back.cells)
        cells.insert({511 - y, x});
    EXPECT_EQ(m_expected, cells);
}

TEST_P(KvrtoolRoundTrip, PlaintextGivesBackThePattern)
{
    const std::string text = Export("out.cells");
    EXPECT_EQ(0u, text.rfind("!Name: out\n", 0)) << text;
    const Pattern back = ReadPattern(text, "out.cells");
    // Plaintext is expected to keep the shape but not the place, and to join a pattern again that
    // lies across the world's edges.
    const Pattern want = Cropped(m_pattern);
    EXPECT_EQ(want.width, back.width);
    EXPECT_EQ(want.height, back.height);
    EXPECT_EQ(want.cells, back.cells);
}

TEST_P(KvrtoolRoundTrip, Life106GivesBackTheCellsAtGollysTorusCoordinates)
{
    const std::string text = Export("out.lif");
    // Must stop the test on failure: the substr(11) below skips exactly this line and throws on a
    // shorter text.
    ASSERT_EQ(0u, text.rfind("#Life 1.06\n", 0)) << text;
    // x runs from -256 at column 0, y downwards from -256 at row 511.
    std::set<Cell> cells;
    std::istringstream lines(text.substr(11));
    int x = 0, y = 0;
    while (lines >> x >> y)
        cells.insert({255 - y, x + 256});
    // The loop also ends at text that is not a number; only reaching the end of the input shows
    // that the lines were read through.
    EXPECT_TRUE(lines.eof());
    EXPECT_EQ(m_expected, cells);
    // Read as a pattern it is the pattern again, unless it was cut by the world's edges.
    const auto& placement = std::get<1>(GetParam());
    if (std::string(placement.name) != "AcrossTheCorner" && std::string(placement.name) != "NegativeWraps")
    {
        EXPECT_EQ(Cropped(m_pattern).cells, ReadPattern(text, "out.lif").cells);
    }
}

// Ten patterns times four placements make 40 cases, named like GliderCentred; the joined names
// must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, KvrtoolRoundTrip,
                         testing::Combine(testing::ValuesIn(kPatterns), testing::ValuesIn(kPlacements)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST(KvrtoolRoundTripWorld, ExportedRleImportsAsTheSameWorld)
{
    TempFolder dir;
    std::mt19937 rng(11);
    std::bernoulli_distribution alive(0.5);
    WorldBytes world;
    world.lifetime = 77;
    world.infinite = 1;
    world.zoom = 2;
    // Living cells hold the full lifetime, the value import gives them. Other values could not
    // come back, since the RLE tells only living from dead.
    for (auto& v : world.field.cells)
        v = alive(rng) ? 77 : 0;
    WriteWorldFile(dir, "soup.kvr", world);
    ASSERT_EQ(0, RunKvrtool({"export", PathIn(dir, "soup.kvr"), "-o", PathIn(dir, "soup.rle")}).status);
    // Lifetime, infinite and zoom are given again to match the world above, because the files are
    // compared byte for byte.
    const ToolResult imported = RunKvrtool({"import", PathIn(dir, "soup.rle"), "-o", PathIn(dir, "back.kvr"),
                                            "--lifetime", "77", "--infinite", "--zoom", "2"});
    ASSERT_EQ(0, imported.status) << imported.err;
    EXPECT_EQ(EncodeWorld(world), ReadBytes(dir.File("back.kvr")));
}

// The glider's direction: on screen (and in the picture) it moves down and to
// the right, as this pattern does in other Life programs.
TEST(KvrtoolOrientation, GliderMovesDownAndRightOnScreen)
{
    TempFolder dir;
    WriteText(dir, "glider.rle", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
    ASSERT_EQ(0, RunKvrtool({"import", PathIn(dir, "glider.rle"), "--at", "100,300", "--infinite", "-o",
                             PathIn(dir, "g.kvr")})
                     .status);
    const std::set<Cell> start = {{300, 101}, {299, 102}, {298, 100}, {298, 101}, {298, 102}};
    EXPECT_EQ(start, LivingCells(ReadWorldFile(dir, "g.kvr").field));

    // There is no output option: the world is read back from the same file after the run. Four
    // generations bring a glider back to its shape, one cell further diagonally.
    ASSERT_EQ(0, RunKvrtool({"run", PathIn(dir, "g.kvr"), "-n", "4"}).status);
    std::set<Cell> moved;
    for (const auto& [r, c] : start)
        moved.insert({r - 1, c + 1});  // one row down the screen, one column right
    EXPECT_EQ(moved, LivingCells(ReadWorldFile(dir, "g.kvr").field));
}

}  // namespace
