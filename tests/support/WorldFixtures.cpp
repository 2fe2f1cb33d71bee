/*
 * Builds and inspects test fields stored row by row, where any nonzero byte is alive. The
 * generators draw from the caller's engine, so its state decides the field.
 */
#include "tests/support/WorldFixtures.h"

// GoogleTest finds this overload by argument-dependent lookup and prints a CString as readable
// text in failures.
void PrintTo(const CString& s, std::ostream* os)
{
    *os << '"' << s.ToUtf8() << '"';
}

int Field::LiveCount() const
{
    int n = 0;
    for (std::uint8_t v : cells)
        n += v != 0 ? 1 : 0;
    return n;
}

std::vector<std::pair<int, int>> Field::LiveCells() const
{
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < kCellCount; ++i)
        if (cells[static_cast<size_t>(i)] != 0)
            out.emplace_back(i / kWorldSize, i % kWorldSize);
    return out;
}

Field RandomBytes(std::mt19937& rng)
{
    Field f;
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::uint8_t& v : f.cells)
        v = static_cast<std::uint8_t>(byte(rng));
    return f;
}

Field RandomSoup(std::mt19937& rng)
{
    Field f;
    std::uniform_int_distribution<int> value(1, 255);
    std::bernoulli_distribution alive(0.5);
    // A dead cell draws no value, so the number of draws varies.
    for (std::uint8_t& v : f.cells)
        v = alive(rng) ? static_cast<std::uint8_t>(value(rng)) : 0;
    return f;
}
