#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

// The progress bar of a long run on a terminal: done and total generations and
// the rate, redrawn in place at most ten times a second.
class Progress
{
public:
    Progress(std::ostream& out, std::uint64_t total, bool shown);

    // Cheap enough to call every few hundred generations.
    void Update(std::uint64_t done);
    // The last state, on a line of its own.
    void Finish(std::uint64_t done);

private:
    void Draw(std::uint64_t done, std::chrono::steady_clock::time_point now);

    std::ostream& m_out;
    std::uint64_t m_total;
    bool m_shown;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_lastDrawn;
    size_t m_lastLength = 0;
};
