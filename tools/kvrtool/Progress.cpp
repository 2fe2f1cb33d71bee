/*
 * Draws a text progress bar with percentage, count and rate on a stream. Update drops calls that
 * come too soon after the last drawing, while Finish draws regardless and ends the line. Both
 * return at once when the bar is not shown.
 */
#include "tools/kvrtool/Progress.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

}  // namespace

Progress::Progress(std::ostream& out, std::uint64_t total, bool shown)
    : m_out(out), m_total(total), m_shown(shown), m_start(std::chrono::steady_clock::now()), m_lastDrawn(m_start)
{
}

void Progress::Update(std::uint64_t done)
{
    if (!m_shown)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastDrawn >= kRedrawEvery)
        Draw(done, now);
}

void Progress::Finish(std::uint64_t done)
{
    if (!m_shown)
        return;
    Draw(done, std::chrono::steady_clock::now());
    m_out << '\n' << std::flush;
}

void Progress::Draw(std::uint64_t done, std::chrono::steady_clock::time_point now)
{
    m_lastDrawn = now;
    // An empty run counts as complete, which also avoids dividing by zero. done must not exceed
    // m_total, or the count of dashes below goes negative. With 50 of 200 the fraction is 0.25,
    // giving 7 marks (7.5 cut), 23 dashes and 25%.
    const double fraction = m_total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(m_total);
    const int filled = static_cast<int>(fraction * kBarWidth);
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    std::string line = "\r[";
    line.append(static_cast<size_t>(filled), '#');
    line.append(static_cast<size_t>(kBarWidth - filled), '-');
    char text[128];
    std::snprintf(text, sizeof text, "] %3d%%  %llu/%llu generations", static_cast<int>(fraction * 100.0),
                  static_cast<unsigned long long>(done), static_cast<unsigned long long>(m_total));
    line += text;
    if (seconds > 0.0)
    {
        std::snprintf(text, sizeof text, "  %.0f per second", static_cast<double>(done) / seconds);
        line += text;
    }
    const size_t length = line.size();
    // Spaces cover what a longer earlier line left on screen, since \r erases nothing.
    if (length < m_lastLength)
        line.append(m_lastLength - length, ' ');
    m_lastLength = length;
    m_out << line << std::flush;
}
