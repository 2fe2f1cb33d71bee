#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "world/WorldGeometry.h"

// The generation step written once over a vector of byte lanes. A lanes type V
// gives the vector (V::Vec, V::kWidth cells, a divisor of kWorldSize) and these
// operations, each lane by lane unless said otherwise:
//   Load, Store            unaligned, kWidth bytes
//   Splat(b)               b in every lane
//   Add, SubSat, Min       wrapping add, unsigned saturating subtract, unsigned minimum
//   Equal                  0xFF where equal, else 0
//   And, AndNot(a, b), Or  bitwise; AndNot is ~a & b
//   ShiftUp(v, b)          lane i takes v[i - 1], lane 0 takes b
//   ShiftDown(v, b)        lane i takes v[i + 1], the last lane takes b
//   Lookup<T>(i)           T.at[i] for i from 0 to 15
// Each instance must use a lanes type local to its own file, so that code
// compiled for one instruction set is never shared with another.

// A byte for each count from 0 to 15, read with Lookup.
struct RuleTable
{
    std::uint8_t at[16];
};

// The rule by the living cells of a 3 x 3 block, the centre included: an empty
// centre is born where the block holds three (three neighbours), a living one
// stays where it holds three or four (two or three neighbours).
inline constexpr RuleTable kBornWhere = {{0, 0, 0, 0xFF}};
inline constexpr RuleTable kStaysWhere = {{0, 0, 0, 0xFF, 0xFF}};

// One fused pass over the rows, in place. The neighbour count of a cell comes
// from the triples (the living cells among each cell and its left and right
// neighbours) of its own row and the rows below and above. Before row r is
// rewritten, the triples of row r + 1 are formed from its untouched cells and
// kept in a ring of three rows; the triples of the old row 0, needed again by
// row 511, are kept aside.
//
// Every store goes through the cache. Streaming stores for the masks were
// measured up to a tenth faster in some placements of the arrays and up to four
// times slower in others: a load whose address matches a pending streaming
// store in its low twelve bits waits for that store.
template <class V>
class GenerationKernel
{
public:
    static void Step(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                     bool infinite)
    {
        const Constants k = {V::Splat(0), V::Splat(1), V::Splat(lifetime), V::Splat(infinite ? 0 : 1)};
        alignas(64) std::uint8_t ring[3][N];
        alignas(64) std::uint8_t row0[N];
        const auto ignore = [](int, Vec) {};
        Triples(cells + (N - 1) * N, ring[2], k.one, ignore);
        Triples(cells, row0, k.one, ignore);
        const std::uint8_t* below = ring[2];
        const std::uint8_t* here = row0;
        for (int r = 0; r < N - 1; ++r)
        {
            std::uint8_t* const above = ring[r % 3];
            const int at = r * N;
            Triples(cells + at + N, above, k.one, [&](int c, Vec a) {
                Update(cells + at + c, birth + at + c, death + at + c, V::Load(below + c), V::Load(here + c), a, k);
            });
            below = here;
            here = above;
        }
        // Row 511: the row above is the old row 0.
        const int at = (N - 1) * N;
        for (int c = 0; c < N; c += W)
            Update(cells + at + c, birth + at + c, death + at + c, V::Load(below + c), V::Load(here + c),
                   V::Load(row0 + c), k);
    }

private:
    using Vec = typename V::Vec;
    static constexpr int N = kWorldSize;
    static constexpr int W = V::kWidth;
    static constexpr int kLast = N - W;  // column of the last vector of a row
    static_assert(N % W == 0 && N >= 2 * W, "a row is a whole number of vectors, at least two");

    // The step's constants, held by the pass itself: were they reached through
    // a pointer, any store through the byte pointers might change them as far
    // as the compiler knows, and it would load them again after every store.
    struct Constants
    {
        Vec zero;
        Vec one;
        Vec lifetime;
        Vec age;  // 1, or 0 with the infinite switch on
    };

    static Vec Triple(Vec left, Vec mid, Vec right, Vec one)
    {
        return V::Add(V::Add(V::Min(left, one), V::Min(mid, one)), V::Min(right, one));
    }

    // Forms the triples of a row into out and hands each vector of them, with
    // its column, to use. The row's ends take their outer neighbours from the
    // other end.
    template <class Use>
    static void Triples(const std::uint8_t* row, std::uint8_t* out, Vec one, Use use)
    {
        const Vec first = V::Load(row);
        const Vec firstTriple = Triple(V::ShiftUp(first, row[N - 1]), first, V::Load(row + 1), one);
        V::Store(out, firstTriple);
        use(0, firstTriple);
        for (int c = W; c < kLast; c += W)
        {
            const Vec t = Triple(V::Load(row + c - 1), V::Load(row + c), V::Load(row + c + 1), one);
            V::Store(out + c, t);
            use(c, t);
        }
        const Vec last = V::Load(row + kLast);
        const Vec lastTriple = Triple(V::Load(row + kLast - 1), last, V::ShiftDown(last, row[0]), one);
        V::Store(out + kLast, lastTriple);
        use(kLast, lastTriple);
    }

    // Census and update of the W cells at cells, given the triples of the rows
    // below, here and above at their columns.
    static void Update(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, Vec below, Vec here, Vec above,
                       const Constants& k)
    {
        const Vec block = V::Add(V::Add(below, here), above);
        const Vec cell = V::Load(cells);
        const Vec empty = V::Equal(cell, k.zero);
        const Vec born = V::And(V::template Lookup<kBornWhere>(block), empty);
        // Also set for some empty cells, where the cell's own value 0 clears it.
        const Vec stays = V::template Lookup<kStaysWhere>(block);
        V::Store(birth, V::And(born, k.one));
        V::Store(death, V::AndNot(V::Or(stays, empty), k.one));
        const Vec next = V::Or(V::And(cell, stays), V::And(born, k.lifetime));
        V::Store(cells, V::SubSat(next, k.age));
    }
};
