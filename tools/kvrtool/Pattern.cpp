/*
 * Puts a pattern's cells into one order without repeats and builds the text of a pattern error
 * from its place.
 */
#include "tools/kvrtool/Pattern.h"

#include <algorithm>

void Pattern::Normalize()
{
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    // std::unique drops only equal neighbours, so the sort must come first.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
}

PatternError::PatternError(const std::string& fileName, int line, int column, const std::string& message)
    : std::runtime_error(fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message),
      m_fileName(fileName),
      m_line(line),
      m_column(column),
      m_message(message)
{
}
