#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A two-state Life pattern as pattern files hold it: width x height cells with
// x to the right and y downwards, so y 0 is the first (top) line of the file.
struct Pattern
{
    int width = 0;
    int height = 0;
    std::vector<std::pair<int, int>> cells;  // (x, y) of the living cells

    // Sorts the cells by line, then column, and drops repeated ones.
    void Normalize();
};

// Neither side of a pattern may exceed the world's.
constexpr int kMaxPatternSide = 512;

// A pattern file that cannot be taken, with the place of the fault: 1-based
// line and column (in bytes). what() is "file:line:column: message".
class PatternError : public std::runtime_error
{
public:
    PatternError(const std::string& fileName, int line, int column, const std::string& message);

    const std::string& FileName() const { return m_fileName; }
    int Line() const { return m_line; }
    int Column() const { return m_column; }
    const std::string& Message() const { return m_message; }

private:
    std::string m_fileName;
    int m_line;
    int m_column;
    std::string m_message;
};
