#include "tools/kvrtool/FieldPattern.h"

#include <array>
#include <tuple>

#include "world/WorldGeometry.h"

namespace {

int Wrap(long long v)
{
    const long long m = v % kWorldSize;
    return static_cast<int>(m < 0 ? m + kWorldSize : m);
}

// The shortest stretch of a circle of kWorldSize places that covers every
// used one, as its first place and length. It lies opposite the longest run of
// unused places; of equally long runs, the one that leaves the stretch
// unwrapped is preferred, so that a box runs across the edges only when it must.
std::pair<int, int> CoveringStretch(const std::array<bool, kWorldSize>& used)
{
    int anyUsed = -1;
    for (int i = 0; i < kWorldSize; ++i)
        if (used[i])
        {
            anyUsed = i;
            break;
        }
    int bestStart = 0, bestLength = kWorldSize;
    int bestGap = -1;
    bool bestUnwrapped = false;
    // Walk once round the circle from a used place, closing each run of unused ones.
    int gapStart = -1;
    for (int step = 1; step <= kWorldSize; ++step)
    {
        const int i = (anyUsed + step) % kWorldSize;
        if (!used[i])
        {
            if (gapStart < 0)
                gapStart = step;
            continue;
        }
        if (gapStart >= 0)
        {
            const int gap = step - gapStart;
            const int first = i;  // the stretch starts after the gap
            const bool unwrapped = first + (kWorldSize - gap) <= kWorldSize;
            if (gap > bestGap || (gap == bestGap && unwrapped && !bestUnwrapped))
            {
                bestGap = gap;
                bestStart = first;
                bestLength = kWorldSize - gap;
                bestUnwrapped = unwrapped;
            }
            gapStart = -1;
        }
    }
    if (bestGap < 0)
        return {0, kWorldSize};  // every place used
    return {bestStart, bestLength};
}

}  // namespace

int CellBox::Right() const
{
    return (left + width - 1) % kWorldSize;
}

int CellBox::Top() const
{
    return (bottom + height - 1) % kWorldSize;
}

void PlacePattern(const Pattern& pattern, int left, int top, std::uint8_t value, std::uint8_t* cells)
{
    for (const auto& [x, y] : pattern.cells)
        cells[Wrap(static_cast<long long>(top) - y) * kWorldSize + Wrap(static_cast<long long>(left) + x)] = value;
}

std::pair<int, int> CentredPlace(const Pattern& pattern)
{
    return {(kWorldSize - pattern.width) / 2, kWorldSize - 1 - (kWorldSize - pattern.height) / 2};
}

int CountLiving(const std::uint8_t* cells)
{
    int n = 0;
    for (int i = 0; i < kCellCount; ++i)
        n += cells[i] != 0 ? 1 : 0;
    return n;
}

std::optional<CellBox> LivingBox(const std::uint8_t* cells)
{
    std::array<bool, kWorldSize> columns{};
    std::array<bool, kWorldSize> rows{};
    bool any = false;
    for (int r = 0; r < kWorldSize; ++r)
        for (int c = 0; c < kWorldSize; ++c)
            if (cells[r * kWorldSize + c] != 0)
            {
                rows[r] = true;
                columns[c] = true;
                any = true;
            }
    if (!any)
        return std::nullopt;
    CellBox box;
    std::tie(box.left, box.width) = CoveringStretch(columns);
    std::tie(box.bottom, box.height) = CoveringStretch(rows);
    return box;
}

Pattern BoxPattern(const std::uint8_t* cells, const CellBox& box)
{
    Pattern pattern;
    pattern.width = box.width;
    pattern.height = box.height;
    const int top = box.Top();
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (cells[Wrap(top - y) * kWorldSize + Wrap(box.left + x)] != 0)
                pattern.cells.emplace_back(x, y);
    return pattern;
}

Pattern FieldPattern(const std::uint8_t* cells)
{
    return BoxPattern(cells, CellBox{0, 0, kWorldSize, kWorldSize});
}
