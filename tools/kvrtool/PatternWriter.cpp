/*
 * Writes a Pattern as the text of an RLE, plaintext or Life 1.06 file. WriteRle and WritePlaintext
 * first spread the cell list over a grid, so its order and repeats do not matter, but each cell
 * must lie inside width x height. WriteRle then hands its runs to RleRuns, which gathers them into
 * lines.
 */
#include "tools/kvrtool/PatternWriter.h"

namespace {

constexpr size_t kRleLineLength = 70;

// The pattern as a grid of 0 and 1, line after line.
std::vector<char> Grid(const Pattern& pattern)
{
    std::vector<char> grid(static_cast<size_t>(pattern.width) * static_cast<size_t>(pattern.height), 0);
    for (const auto& [x, y] : pattern.cells)
        grid[static_cast<size_t>(y) * static_cast<size_t>(pattern.width) + static_cast<size_t>(x)] = 1;
    return grid;
}

class RleRuns
{
public:
    explicit RleRuns(std::string& out) : m_out(out) {}

    // A run is never split: with 68 characters in the line, "12b" would make 71, so the line is
    // broken first. A count of 1 is left out.
    void Add(int count, char tag)
    {
        std::string item = count > 1 ? std::to_string(count) : std::string();
        item += tag;
        if (m_line.size() + item.size() > kRleLineLength)
            Break();
        m_line += item;
    }

    void Break()
    {
        m_out += m_line;
        m_out += '\n';
        m_line.clear();
    }

private:
    std::string& m_out;
    std::string m_line;
};

}  // namespace

std::string WriteRle(const Pattern& pattern, const std::vector<std::string>& comments)
{
    std::string out;
    for (const std::string& comment : comments)
        out += "#C " + comment + "\n";
    out += "x = " + std::to_string(pattern.width) + ", y = " + std::to_string(pattern.height) +
           ", rule = " + std::string(kTorusRule) + "\n";
    const std::vector<char> grid = Grid(pattern);
    RleRuns runs(out);
    int cursorY = 0;  // the line the runs have reached
    for (int y = 0; y < pattern.height; ++y)
    {
        const char* row = grid.data() + static_cast<size_t>(y) * static_cast<size_t>(pattern.width);
        int x = 0;
        while (x < pattern.width)
        {
            int dead = 0;
            while (x + dead < pattern.width && row[x + dead] == 0)
                ++dead;
            if (x + dead == pattern.width)
                break;  // dead cells at the end of a line are left out
            int live = 0;
            while (x + dead + live < pattern.width && row[x + dead + live] != 0)
                ++live;
            if (y > cursorY)
            {
                runs.Add(y - cursorY, '$');
                cursorY = y;
            }
            if (dead > 0)
                runs.Add(dead, 'b');
            runs.Add(live, 'o');
            x += dead + live;
        }
    }
    runs.Add(1, '!');
    // Without this the last line would stay in RleRuns and be lost.
    runs.Break();
    return out;
}

std::string WritePlaintext(const Pattern& pattern, std::string_view name)
{
    std::string out = "!Name: " + std::string(name) + "\n";
    const std::vector<char> grid = Grid(pattern);
    for (int y = 0; y < pattern.height; ++y)
    {
        // Dead cells are written up to the full width, so ReadPlaintext finds the same width and
        // height again.
        for (int x = 0; x < pattern.width; ++x)
            out += grid[static_cast<size_t>(y) * static_cast<size_t>(pattern.width) + static_cast<size_t>(x)] ? 'O' : '.';
        out += '\n';
    }
    return out;
}

std::string WriteLife106(const Pattern& pattern, int dx, int dy)
{
    // Sorting a copy leaves the caller's pattern alone and makes the output independent of the
    // cells' order.
    Pattern sorted = pattern;
    sorted.Normalize();
    std::string out = "#Life 1.06\n";
    for (const auto& [x, y] : sorted.cells)
        out += std::to_string(x + dx) + " " + std::to_string(y + dy) + "\n";
    return out;
}
