/*
 * Tests the kernel that steps a wrapping 512 by 512 field of cell ages and marks births and deaths
 * in two masks. Each instruction-set path is run beside a plain reference implementation and must
 * agree with it byte for byte after each step, over random, edge-heavy and full worlds and several
 * memory alignments. The later tests use small known patterns whose ages can be worked out by
 * hand. A nonzero byte is a live cell: with finite lifetimes it counts down each step and the cell
 * dies at 0, with infinite ones it keeps its value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <random>

#include "tests/support/ReferenceGeneration.h"
#include "tests/support/WorldFixtures.h"
#include "world/Generation.h"

namespace {

// A field with its own masks, stepped by the shipped kernel.
struct World
{
    Field field;
    // The masks start out nonzero, so a byte the kernel fails to write shows up in the
    // comparisons.
    std::vector<std::uint8_t> birth = std::vector<std::uint8_t>(kCellCount, 0xAB);
    std::vector<std::uint8_t> death = std::vector<std::uint8_t>(kCellCount, 0xCD);

    // After several steps the masks describe the last one only.
    void Step(std::uint8_t lifetime, bool infinite, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ComputeNextGeneration(field.cells.data(), birth.data(), death.data(), lifetime, infinite);
    }
};

// These names also end the names of the parameterized tests, where gtest accepts only letters,
// digits and underscores.
const char* PathName(GenerationPath path)
{
    switch (path)
    {
    case GenerationPath::Portable:
        return "Portable";
    case GenerationPath::Sse2:
        return "Sse2";
    case GenerationPath::WasmSimd:
        return "WasmSimd";
    default:
        return "Avx2";
    }
}

}  // namespace

// Test names and failure messages show a path by its name.
static void PrintTo(GenerationPath path, std::ostream* os)
{
    *os << PathName(path);
}

namespace {

// Field and masks of kCellCount bytes each, placed at the given distances past
// a 64-byte boundary.
class Arrays
{
public:
    struct Offsets
    {
        // In bytes. Place leaves room for at most 65: of the 128 spare bytes up to 63 go to
        // reaching the boundary.
        int cells, birth, death;
    };

    // The pointers lead into this object's own vectors, so a copy would still point into the
    // original; build it where it is used.
    explicit Arrays(Offsets at)
        : m_cells(Place(m_cellStore, at.cells)), m_birth(Place(m_birthStore, at.birth)),
          m_death(Place(m_deathStore, at.death))
    {
    }

    std::uint8_t* Cells() { return m_cells; }
    std::uint8_t* Birth() { return m_birth; }
    std::uint8_t* Death() { return m_death; }

private:
    static std::uint8_t* Place(std::vector<std::uint8_t>& store, int offset)
    {
        store.assign(kCellCount + 128, 0);
        const auto address = reinterpret_cast<std::uintptr_t>(store.data());
        // With an address 16 past a boundary, (64 - 16) % 64 skips 48 bytes; on a boundary the
        // outer remainder turns 64 into 0.
        return store.data() + (64 - address % 64) % 64 + offset;
    }

    // Declared before the pointers because members are initialised in this order, and Place needs
    // a constructed vector to fill.
    std::vector<std::uint8_t> m_cellStore, m_birthStore, m_deathStore;
    std::uint8_t* m_cells;
    std::uint8_t* m_birth;
    std::uint8_t* m_death;
};

// Steps one path of the kernel and the reference side by side and compares
// field and masks byte for byte after every step.
void ExpectSameAsReference(GenerationPath path, const Field& start, int steps, bool infinite,
                           const std::vector<std::uint8_t>& lifetimes, std::mt19937& rng,
                           Arrays::Offsets at = {0, 0, 0})
{
    Arrays run(at);
    std::memcpy(run.Cells(), start.cells.data(), kCellCount);
    std::vector<std::uint8_t> refCells = start.cells, refBirth(kCellCount), refDeath(kCellCount);
    std::uniform_int_distribution<int> junk(0, 255);
    for (int step = 0; step < steps; ++step)
    {
        // Lifetimes are taken in turn and start over: with {255, 1, 32} the fourth step uses 255
        // again.
        const std::uint8_t lifetime = lifetimes[static_cast<size_t>(step) % lifetimes.size()];
        ReferenceGeneration(refCells.data(), refBirth.data(), refDeath.data(), lifetime, infinite);
        // Stale contents of the masks must not matter.
        for (int i = step % 97; i < kCellCount; i += 97)
        {
            // As 97 leaves 1 when divided by 16 or 32, successive junk bytes fall on successive
            // positions within a vector, and the start moves on by one each step.
            run.Birth()[i] = static_cast<std::uint8_t>(junk(rng));
            run.Death()[i] = static_cast<std::uint8_t>(junk(rng));
        }
        // A failed ASSERT leaves only this function, so the caller goes on to its next case.
        ASSERT_TRUE(ComputeNextGenerationOn(path, run.Cells(), run.Birth(), run.Death(), lifetime, infinite));
        ASSERT_EQ(0, std::memcmp(run.Cells(), refCells.data(), kCellCount)) << "field differs after step " << step + 1;
        ASSERT_EQ(0, std::memcmp(run.Birth(), refBirth.data(), kCellCount))
            << "birth mask differs after step " << step + 1;
        ASSERT_EQ(0, std::memcmp(run.Death(), refDeath.data(), kCellCount))
            << "death mask differs after step " << step + 1;
    }
}

// Life only where the wrap and the borders between vectors decide: rows 0, 1,
// 510 and 511 and the columns on either side of every multiple of 16, the rest
// empty.
Field EdgeSoup(std::mt19937& rng)
{
    Field f;
    std::uniform_int_distribution<int> value(1, 255);
    std::bernoulli_distribution alive(0.5);
    for (int r = 0; r < kWorldSize; ++r)
        for (int c = 0; c < kWorldSize; ++c)
        {
            const bool edgeRow = r < 2 || r >= kWorldSize - 2;
            // Column 511 gives 15 and column 0 gives 0, so the wrap from right to left is covered
            // as well.
            const bool seamColumn = c % 16 == 0 || c % 16 == 15;
            // alive(rng) is drawn only for cells in the chosen rows and columns; reordering the
            // condition would change the worlds that a seed produces.
            if ((edgeRow || seamColumn) && alive(rng))
                f.at(r, c) = static_cast<std::uint8_t>(value(rng));
        }
    return f;
}

// Every cell alive: each has eight neighbours and dies.
Field FullField(std::mt19937&)
{
    Field f;
    f.cells.assign(kCellCount, 1);
    return f;
}

// Each instruction-set path of the kernel, skipped where the processor lacks it.
class GenerationPathTest : public testing::TestWithParam<GenerationPath>
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so a path the processor lacks is
        // never called.
        if (!IsGenerationPathAvailable(GetParam()))
            GTEST_SKIP() << PathName(GetParam()) << " is not available on this processor";
    }
};

struct ReferenceCase
{
    const char* name;
    // Builds the start world. FullField ignores the generator and takes it only to fit this
    // signature.
    Field (*make)(std::mt19937&);
    bool infinite;
    // One per step, used in rotation; it must not be empty, as its size is the divisor.
    std::vector<std::uint8_t> lifetimes;
    int steps;
};

// Each case from its own start world, all worlds drawn from one seeded generator.
template <std::size_t n>
void ExpectCasesSameAsReference(GenerationPath path, const ReferenceCase (&cases)[n], unsigned seed)
{
    // The generator runs on through all cases and also supplies the junk for the masks, so
    // inserting a case or changing its steps alters the worlds of those after it.
    std::mt19937 rng(seed);
    for (const ReferenceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectSameAsReference(path, c.make(rng), c.steps, c.infinite, c.lifetimes, rng);
    }
}

TEST_P(GenerationPathTest, MatchesReferenceOnRandomWorlds)
{
    // The lists of changing lifetimes include 0, 1 and 255, the ends of the byte's range, and
    // repeat many times within the 200 steps.
    const ReferenceCase cases[] = {
        {"bytes, finite, L 32", RandomBytes, false, {32}, 120},
        {"bytes, infinite, L 255", RandomBytes, true, {255}, 120},
        {"soup, finite, changing L", RandomSoup, false, {0, 1, 2, 3, 200, 255, 7, 1, 0, 64}, 200},
        {"soup, infinite, changing L", RandomSoup, true, {1, 0, 255, 3, 9}, 200},
        {"soup, finite, L 1", RandomSoup, false, {1}, 60},
        {"soup, finite, L 255", RandomSoup, false, {255}, 60},
        {"soup, infinite, L 0", RandomSoup, true, {0}, 60},
    };
    ExpectCasesSameAsReference(GetParam(), cases, 20261218);
}

TEST_P(GenerationPathTest, MatchesReferenceAtTheEdgesOfTheTorusAndOfTheVectors)
{
    // A full field is empty after one step, so three steps are enough: the first marks each cell
    // dead and the other two must clear the masks again.
    const ReferenceCase cases[] = {
        {"edges, finite, L 1", EdgeSoup, false, {1}, 40},
        {"edges, finite, L 255", EdgeSoup, false, {255}, 40},
        {"edges, infinite, L 1", EdgeSoup, true, {1}, 40},
        {"edges, infinite, L 255", EdgeSoup, true, {255}, 40},
        {"full, finite, L 255", FullField, false, {255}, 3},
        {"full, infinite, L 1", FullField, true, {1}, 3},
    };
    ExpectCasesSameAsReference(GetParam(), cases, 511);
}

TEST_P(GenerationPathTest, MatchesReferenceWhateverTheAlignmentOfFieldAndMasks)
{
    // Mixes offsets that are multiples of 16 or 32 with odd ones, and gives field and masks
    // different offsets in most rows, so that no path can count on aligned or equally placed
    // arrays.
    const Arrays::Offsets layouts[] = {{0, 0, 0}, {0, 16, 16}, {0, 32, 48}, {3, 1, 7}, {32, 0, 5}, {17, 63, 0}};
    std::mt19937 rng(64);
    for (const Arrays::Offsets& at : layouts)
        for (bool infinite : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "offsets " << at.cells << ", " << at.birth << ", " << at.death
                                            << (infinite ? ", infinite" : ", finite"));
            ExpectSameAsReference(GetParam(), RandomSoup(rng), 12, infinite, {255, 1, 32}, rng, at);
        }
}

// Only paths listed here are compared with the reference, so a new one has to be added.
INSTANTIATE_TEST_SUITE_P(GenerationKernel, GenerationPathTest,
                         testing::Values(GenerationPath::Portable, GenerationPath::Sse2, GenerationPath::Avx2),
                         [](const testing::TestParamInfo<GenerationPath>& info) { return PathName(info.param); });

// An unavailable path is merely skipped by the tests above and would go unnoticed; here its
// absence is a failure where the build itself targets SSE2.
TEST(GenerationKernel, SsePathIsAvailableWhereTheProgramShips)
{
#if defined(__SSE2__)
    EXPECT_TRUE(IsGenerationPathAvailable(GenerationPath::Sse2));
#endif
    EXPECT_TRUE(IsGenerationPathAvailable(GenerationPath::Portable));
}

TEST(GenerationKernel, UnknownPathChangesNothing)
{
    // A value outside the named paths. The call must return false before it writes to the field or
    // to either mask.
    const auto unknown = static_cast<GenerationPath>(7);
    std::mt19937 rng(7);
    World w;
    w.field = RandomSoup(rng);
    const World before = w;
    EXPECT_FALSE(IsGenerationPathAvailable(unknown));
    EXPECT_FALSE(ComputeNextGenerationOn(unknown, w.field.cells.data(), w.birth.data(), w.death.data(), 32, false));
    EXPECT_EQ(before.field.cells, w.field.cells);
    EXPECT_EQ(before.birth, w.birth);
    EXPECT_EQ(before.death, w.death);
}

TEST(GenerationKernel, EmptyWorldStaysEmptyAndMasksAreCleared)
{
    World w;
    w.Step(32, false, 3);
    EXPECT_EQ(0, w.field.LiveCount());
    // The masks began as 0xAB and 0xCD, so zeros prove that each byte was written although nothing
    // was born or died.
    EXPECT_EQ(std::vector<std::uint8_t>(kCellCount, 0), w.birth);
    EXPECT_EQ(std::vector<std::uint8_t>(kCellCount, 0), w.death);
}

TEST(GenerationKernel, BlinkerWithInfiniteLifetimeOscillatesAndKeepsValues)
{
    World w;
    // Vertical blinker across the wrap of row 511 and row 0 at column 0.
    w.field.at(511, 0) = 9;
    // The centre has a value of its own because it has two neighbours in each phase and never
    // dies: 77 must last, while the ends are born anew with the lifetime passed in, 40.
    w.field.at(0, 0) = 77;
    w.field.at(1, 0) = 9;
    w.Step(40, true);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 511}}), w.field.LiveCells());
    EXPECT_EQ(77, w.field.at(0, 0));
    EXPECT_EQ(40, w.field.at(0, 1));
    EXPECT_EQ(40, w.field.at(0, 511));
    EXPECT_EQ(1, w.birth[Field::Index(0, 1)]);
    EXPECT_EQ(1, w.death[Field::Index(1, 0)]);
    w.Step(40, true);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {511, 0}}), w.field.LiveCells());
    EXPECT_EQ(77, w.field.at(0, 0));
    EXPECT_EQ(40, w.field.at(1, 0));
    w.Step(40, true, 1000);
    EXPECT_EQ(3, w.field.LiveCount());
    EXPECT_EQ(77, w.field.at(0, 0));
}

TEST(GenerationKernel, FiniteBlinkerAgesOut)
{
    // A newborn gets the lifetime and is aged in the same step, so births at 32 read 31, like the
    // centre going from 32 to 31.
    World w;
    for (int c = 200; c <= 202; ++c)
        w.field.at(100, c) = 32;
    w.Step(32, false);
    EXPECT_EQ(31, w.field.at(100, 201));
    EXPECT_EQ(31, w.field.at(99, 201));
    EXPECT_EQ(31, w.field.at(101, 201));
    // The centre reaches 32 - 32 = 0, while the two ends were born in this very step and hold 31.
    // With no neighbours left they die in the next one.
    w.Step(32, false, 31);  // step 32: the centre has aged out
    EXPECT_EQ(2, w.field.LiveCount());
    EXPECT_EQ(0, w.field.at(100, 201));
    const auto ends = w.field.LiveCells();
    for (const auto& rc : ends)
        EXPECT_EQ(31, w.field.at(rc.first, rc.second));
    w.Step(32, false);  // step 33
    EXPECT_EQ(0, w.field.LiveCount());
}

TEST(GenerationKernel, BlockStableWhenInfiniteAndVanishesTogetherWhenFinite)
{
    World inf;
    World fin;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
        {
            // Column 512 wraps to column 0, which is why the check below reads (511, 0).
            inf.field.at(510 + r, 511 + c) = 5;  // straddles the right-hand edge
            fin.field.at(300 + r, 300 + c) = 6;
        }
    inf.Step(1, true, 500);
    EXPECT_EQ(4, inf.field.LiveCount());
    EXPECT_EQ(5, inf.field.at(511, 0));
    // Nothing is reborn in a block whose cells age alike: 6 falls to 1 after five steps, and all
    // four reach 0 together in the sixth.
    fin.Step(32, false, 5);
    EXPECT_EQ(4, fin.field.LiveCount());
    EXPECT_EQ(1, fin.field.at(300, 300));
    fin.Step(32, false);
    EXPECT_EQ(0, fin.field.LiveCount());
}

TEST(GenerationKernel, BlockWithOneYoungCellIsRebornAndFadesAway)
{
    // After two steps the ages are 0, 3, 3, 3. The dead cell then has three live neighbours and is
    // reborn at 31 while they drop to 2. Two steps later they are gone, and the lone cell, now 29,
    // dies for want of neighbours.
    World w;
    w.field.at(50, 50) = 2;
    w.field.at(50, 51) = 5;
    w.field.at(51, 50) = 5;
    w.field.at(51, 51) = 5;
    w.Step(32, false, 2);
    EXPECT_EQ(0, w.field.at(50, 50));
    EXPECT_EQ(3, w.field.LiveCount());
    w.Step(32, false);  // step 3
    EXPECT_EQ(31, w.field.at(50, 50));
    EXPECT_EQ(2, w.field.at(50, 51));
    EXPECT_EQ(2, w.field.at(51, 50));
    EXPECT_EQ(2, w.field.at(51, 51));
    w.Step(32, false, 2);  // step 5
    EXPECT_EQ(1, w.field.LiveCount());
    EXPECT_EQ(29, w.field.at(50, 50));
    w.Step(32, false);  // step 6
    EXPECT_EQ(0, w.field.LiveCount());
}

// A glider that moves one row and one column up every four generations.
void PlaceGlider(Field& f, int row, int col, std::uint8_t value)
{
    // Coordinates past 511 wrap, so a glider may be placed across the corner.
    f.at(row, col + 1) = value;
    f.at(row + 1, col + 2) = value;
    f.at(row + 2, col) = value;
    f.at(row + 2, col + 1) = value;
    f.at(row + 2, col + 2) = value;
}

TEST(GenerationKernel, GliderSurvivesOnlyWithLifetimeFiveOrMoreWhenFinite)
{
    struct Case
    {
        std::uint8_t lifetime;
        bool infinite;
        bool survives;
    };
    // A glider needs some of its cells for four generations in a row. Born with lifetime 5, a cell
    // reads 4, 3, 2, 1 and lasts that long; with 4 it reads 3, 2, 1 and is missing in the fourth.
    // Without ageing a lifetime of 1 is enough.
    const Case cases[] = {{4, false, false}, {5, false, true}, {255, false, true}, {1, true, true}, {4, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "L " << int(c.lifetime) << (c.infinite ? " infinite" : " finite"));
        World w;
        PlaceGlider(w.field, 100, 100, c.lifetime);
        w.Step(c.lifetime, c.infinite, 40);
        if (c.survives)
        {
            // 40 generations move it 10 cells diagonally, in shape.
            Field expected;
            // The value is arbitrary, since LiveCells compares positions and not ages.
            PlaceGlider(expected, 110, 110, 1);
            EXPECT_EQ(expected.LiveCells(), w.field.LiveCells());
        }
        else
        {
            EXPECT_EQ(0, w.field.LiveCount());
        }
    }
}

TEST(GenerationKernel, GliderCrossesTheCornerAndReturnsAfter2048Steps)
{
    for (bool infinite : {true, false})
    {
        SCOPED_TRACE(infinite ? "infinite" : "finite");
        World w;
        PlaceGlider(w.field, 510, 510, 8);
        const auto start = w.field.LiveCells();
        w.Step(8, infinite, 8);  // two cells on: across the corner, in shape
        Field shifted;
        PlaceGlider(shifted, 0, 0, 1);
        EXPECT_EQ(shifted.LiveCells(), w.field.LiveCells());
        // 8 + 2040 = 2048 steps at four per cell make 512 cells, once round the field in both
        // directions.
        w.Step(8, infinite, 2040);
        EXPECT_EQ(start, w.field.LiveCells());
    }
}

TEST(GenerationKernel, LifetimeBoundsOfNewborns)
{
    struct Case
    {
        std::uint8_t lifetime;
        bool infinite;
        int newborn;  // value of the cell born in the first step
    };
    // Finite newborns lose one at once, so 1 gives 0 and 255 gives 254, while 0 stays 0 and does
    // not wrap to 255.
    const Case cases[] = {{0, false, 0}, {0, true, 0}, {1, false, 0}, {1, true, 1}, {255, false, 254}, {255, true, 255}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "L " << int(c.lifetime) << (c.infinite ? " infinite" : " finite"));
        World w;
        w.field.at(10, 10) = 200;
        w.field.at(10, 11) = 200;
        w.field.at(11, 10) = 200;
        w.Step(c.lifetime, c.infinite);
        EXPECT_EQ(c.newborn, w.field.at(11, 11));
        // The birth is marked even where the newborn's value is already 0.
        EXPECT_EQ(1, w.birth[Field::Index(11, 11)]);
        // The three starting cells have two neighbours each and survive, ageing only when
        // lifetimes are finite.
        EXPECT_EQ(c.infinite ? 200 : 199, w.field.at(10, 10));
    }
}

TEST(GenerationKernel, YearCounterWrapsAround)
{
    // Plain signed addition would overflow here, which C++ leaves undefined; the counter has to go
    // on from the lowest value.
    EXPECT_EQ(INT32_MIN, NextYear(INT32_MAX));
    EXPECT_EQ(1, NextYear(0));
    EXPECT_EQ(0, NextYear(-1));
}

}  // namespace
