/*
 * Turns the text of a pattern file into a Pattern, or throws PatternError at the place of the
 * fault. ReadPattern lets DetectPatternFormat look at the text, then hands the whole of it to one
 * reader, which starts again from the top. The readers walk it through Lines and work on views
 * into it, so nothing is copied line by line. RLE and plaintext count cells from the top-left
 * corner; the two Life formats may use any coordinates, negative ones too, and go through
 * CellSpread, which shifts them. Rules named in RLE and Life 1.05 files are judged by RuleRefusal.
 */
#include "tools/kvrtool/PatternReader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

#include "tools/kvrtool/Printable.h"

namespace {

// A view into the caller's text, not a copy; ColumnOf relies on that to turn a position back into
// a column.
struct Line
{
    std::string_view text;  // without the line break
    int number = 0;         // from 1
};

// The lines of a text one at a time, none of them kept: memory does not grow
// with the number of lines.
class Lines
{
public:
    explicit Lines(std::string_view text) : m_rest(text) {}

    // Cuts the front line off m_rest. A line break at the very end adds no empty line:
    // "a\r\n\nb\n" gives "a", "" and "b", numbered 1 to 3.
    bool Next(Line& line)
    {
        if (m_rest.empty())
            return false;
        const size_t end = m_rest.find('\n');
        std::string_view text = m_rest.substr(0, end);
        // At most one '\r' goes, the one of a Windows line break; m_lastLength is then the length
        // without it.
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        // Without a '\n' everything left is the last line. The case is needed because npos + 1
        // wraps round to 0, which would remove nothing and give the same line for ever.
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        line = {text, ++m_number};
        m_lastLength = text.size();
        return true;
    }

    // The place just after the last character of the file; reads the lines left.
    std::pair<int, int> End()
    {
        // Next has to run to the end, since m_number and m_lastLength describe only the latest
        // line it gave.
        Line line;
        while (Next(line))
        {
        }
        // An empty text has no line to point at, so its first place stands in.
        if (m_number == 0)
            return {1, 1};
        return {m_number, static_cast<int>(m_lastLength) + 1};
    }

private:
    std::string_view m_rest;
    int m_number = 0;
    size_t m_lastLength = 0;
};

// A UTF-8 byte order mark, as Notepad writes one, is no part of the pattern.
std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // The shortened view is all the readers see, so columns on the first line are counted from
    // after the mark.
    if (text.substr(0, kMark.size()) == kMark)
        text.remove_prefix(kMark.size());
    return text;
}

bool IsSpace(char ch)
{
    // '\n' is absent because Lines has already cut the text at it. The fixed list, unlike
    // std::isspace, does not depend on the locale.
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\f' || ch == '\v';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::string_view Trim(std::string_view s)
{
    // Only the ends of the view move, so the result still points into the same text, even when
    // empty, and can be given to ColumnOf.
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsBlank(std::string_view s)
{
    return Trim(s).empty();
}

bool StartsWith(std::string_view s, std::string_view prefix)
{
    // substr stops at the end of s, so a text shorter than the prefix compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    // std::tolower is defined for unsigned char values and EOF only, and a plain char may be
    // negative from byte 0x80 on, hence the cast.
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// A character as an error message shows it.
std::string Shown(char ch)
{
    const auto byte = static_cast<unsigned char>(ch);
    // Visible ASCII appears in quotes; anything else, a space included, is given by number, so a
    // space reads "byte 0x20".
    if (byte >= 0x21 && byte < 0x7F)
        return std::string("'") + ch + "'";
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", byte);
    return buf;
}

// part must be a view into line.text, as the column is the distance between two pointers: a part
// starting at the third byte gives 2 + 1 = 3.
int ColumnOf(const Line& line, std::string_view part)
{
    return static_cast<int>(part.data() - line.text.data()) + 1;
}

// Fits a 32-bit int, the type cells are stored in, and leaves long long ample room for sums.
constexpr long long kMaxCoordinate = 1000000000;

// Reads an optionally signed whole number at the front of s, advancing s;
// false when there is none or it is beyond kMaxCoordinate.
bool TakeInteger(std::string_view& s, long long& value)
{
    size_t i = 0;
    bool negative = false;
    // i steps over either sign, but only '-' sets negative. A sign with no digit behind it fails
    // in the next check.
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    if (i == s.size() || !IsDigit(s[i]))
        return false;
    long long v = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i)
    {
        v = v * 10 + (s[i] - '0');
        // Tested after each digit, so v never exceeds ten times the limit plus 9 and cannot
        // overflow, however many digits follow.
        if (v > kMaxCoordinate)
            return false;
    }
    value = negative ? -v : v;
    // s moves on success only. After a failure it still starts at the number, which is how
    // ReadLife106 reports the right column.
    s.remove_prefix(i);
    return true;
}

// Collects cells at any coordinates and refuses a spread wider or taller than
// the world; the pattern's box is the cells' own.
class CellSpread
{
public:
    explicit CellSpread(const std::string& fileName) : m_fileName(fileName) {}

    // line and column tell where the cell was read, because the cell that stretches the box too
    // far is the one reported.
    void Add(long long x, long long y, int line, int column)
    {
        // The first cell sets the box. Starting from the fields' zeros would count (0, 0) as a
        // cell, and a lone cell at (1000, 1000) would be refused.
        if (m_pattern.cells.empty())
        {
            m_minX = m_maxX = x;
            m_minY = m_maxY = y;
        }
        m_minX = std::min(m_minX, x);
        m_maxX = std::max(m_maxX, x);
        m_minY = std::min(m_minY, y);
        m_maxY = std::max(m_maxY, y);
        // The columns covered are the difference plus one: 0 to 511 differ by 511 and pass, while
        // 0 to 512 differ by 512, make 513 columns and are refused.
        if (m_maxX - m_minX >= kMaxPatternSide)
            throw PatternError(m_fileName, line, column,
                               "the cells spread over more than 512 columns; a Kestovar world is 512 wide");
        if (m_maxY - m_minY >= kMaxPatternSide)
            throw PatternError(m_fileName, line, column,
                               "the cells spread over more than 512 lines; a Kestovar world is 512 tall");
        m_pattern.cells.emplace_back(static_cast<int>(x), static_cast<int>(y));
        // Repeated cells are dropped now and then: within 512 x 512 there are
        // at most that many different ones, however long the file.
        if (m_pattern.cells.size() >= m_nextTidy)
        {
            m_pattern.Normalize();
            // Normalize leaves at most 512 x 512 = 262144 cells, whose double is still below
            // kFirstTidy, so the next tidying waits for 1048576 cells again.
            m_nextTidy = std::max(kFirstTidy, 2 * m_pattern.cells.size());
        }
    }

    // Moves the corner of the box to (0, 0): cells (-3, 5) and (1, 6) become (0, 0) and (4, 1) in
    // a pattern of 5 x 2. Call it once, after the last Add, because it shifts the stored cells but
    // leaves the bounds as they were.
    Pattern Take()
    {
        // Without cells there is no box, and width and height stay 0.
        if (!m_pattern.cells.empty())
        {
            m_pattern.width = static_cast<int>(m_maxX - m_minX + 1);
            m_pattern.height = static_cast<int>(m_maxY - m_minY + 1);
            for (auto& [x, y] : m_pattern.cells)
            {
                x -= static_cast<int>(m_minX);
                y -= static_cast<int>(m_minY);
            }
        }
        // Needed even after earlier tidying: Life 1.06 may list cells in any order and more than
        // once.
        m_pattern.Normalize();
        return m_pattern;
    }

private:
    static constexpr size_t kFirstTidy = 1 << 20;

    // A reference, so the name must live as long as the CellSpread; the readers pass their own
    // parameter.
    const std::string& m_fileName;
    Pattern m_pattern;
    size_t m_nextTidy = kFirstTidy;
    long long m_minX = 0, m_maxX = 0, m_minY = 0, m_maxY = 0;
};

// Digits of a rule's neighbour counts; false for anything else.
bool TakeCounts(std::string_view& s, std::set<int>& counts)
{
    // Stops at the first character that is no digit and leaves it to the caller. Finding no digit
    // at all is a success that adds nothing.
    while (!s.empty() && IsDigit(s.front()))
    {
        // A cell has eight neighbours, so 9 cannot be a count.
        if (s.front() > '8')
            return false;
        counts.insert(s.front() - '0');
        s.remove_prefix(1);
    }
    return true;
}

// Expects r in lower case. The sets may be partly filled when the result is false.
bool ParseBirthSurvival(std::string_view r, std::set<int>& birth, std::set<int>& survival)
{
    if (r == "life" || r == "conway" || r == "conway's life" || r == "conwayslife")
    {
        birth = {3};
        survival = {2, 3};
        return true;
    }
    // The slash is optional because the next letter marks the second part: "b3s23" and "b3/s23"
    // give the same sets.
    auto skipSlash = [&r] {
        if (!r.empty() && r.front() == '/')
            r.remove_prefix(1);
    };
    if (!r.empty() && r.front() == 'b')
    {
        r.remove_prefix(1);
        if (!TakeCounts(r, birth))
            return false;
        skipSlash();
        if (r.empty() || r.front() != 's')
            return false;
        r.remove_prefix(1);
        // Requiring r to be used up refuses trailing characters, as in "b3/s23x".
        return TakeCounts(r, survival) && r.empty();
    }
    if (!r.empty() && r.front() == 's')
    {
        r.remove_prefix(1);
        if (!TakeCounts(r, survival))
            return false;
        skipSlash();
        if (r.empty() || r.front() != 'b')
            return false;
        r.remove_prefix(1);
        return TakeCounts(r, birth) && r.empty();
    }
    // The old survival/birth notation: "23/3".
    if (!TakeCounts(r, survival) || r.empty() || r.front() != '/')
        return false;
    // With no letters the slash is all that parts the counts: "23/3" gives survival {2, 3} and
    // birth {3}, while "233" runs out before a slash and has already failed.
    r.remove_prefix(1);
    return TakeCounts(r, birth) && r.empty();
}

// ---- RLE ----------------------------------------------------------------------

struct RleHeader
{
    // -1 marks a side the header has not given, since 0 is a valid size.
    int width = -1;
    int height = -1;
};

// Cuts NAME = VALUE pairs off the front of rest. Unknown names are passed over, a missing rule is
// accepted, and of a repeated x or y the last one counts.
RleHeader ReadRleHeader(const Line& line, const std::string& fileName)
{
    RleHeader header;
    std::string_view rest = line.text;
    auto fail = [&](std::string_view at, const std::string& message) -> PatternError {
        return PatternError(fileName, line.number, ColumnOf(line, at), message);
    };
    auto skipSpaces = [&rest] {
        while (!rest.empty() && IsSpace(rest.front()))
            rest.remove_prefix(1);
    };
    skipSpaces();
    if (rest.empty() || std::tolower(static_cast<unsigned char>(rest.front())) != 'x')
        throw fail(rest, "expected the header line \"x = WIDTH, y = HEIGHT, rule = B3/S23\"");
    // skipSpaces runs before every test, so blanks at the end of the line end the loop instead of
    // starting another name.
    while (skipSpaces(), !rest.empty())
    {
        const std::string_view keyStart = rest;
        size_t n = 0;
        while (n < rest.size() && std::isalpha(static_cast<unsigned char>(rest[n])))
            ++n;
        const std::string key = Lower(rest.substr(0, n));
        rest.remove_prefix(n);
        skipSpaces();
        if (key.empty() || rest.empty() || rest.front() != '=')
            throw fail(rest, "expected NAME = VALUE in the header line");
        rest.remove_prefix(1);
        skipSpaces();
        std::string_view value;
        if (key == "rule")
        {
            // The rule runs to the end of the line: it may hold commas (":T512,512").
            value = Trim(rest);
            rest = {};
        }
        else
        {
            // The comma itself stays at the front of rest; the end of the loop takes it off.
            const size_t comma = rest.find(',');
            value = Trim(rest.substr(0, comma));
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma);
        }
        if (key == "x" || key == "y")
        {
            const bool isX = key == "x";
            long long v = 0;
            std::string_view digits = value;
            // TakeInteger alone would accept "+3", "-0" and the front of "3a", so signs and
            // leftovers are refused here. An empty value already fails in TakeInteger, before
            // value.front() could be read.
            if (!TakeInteger(digits, v) || !digits.empty() || v < 0 || value.front() == '+' || value.front() == '-')
                throw fail(value.empty() ? rest : value,
                           std::string("the header's ") + key + " must be a whole number of cells");
            if (v > kMaxPatternSide)
                throw fail(value, "the pattern is " + std::to_string(v) + (isX ? " cells wide" : " cells tall") +
                                      "; a Kestovar world is 512");
            (isX ? header.width : header.height) = static_cast<int>(v);
        }
        else if (key == "rule")
        {
            // rest no longer points into the line here, so an empty rule is reported at its name
            // instead.
            if (auto refusal = RuleRefusal(value))
                throw fail(value.empty() ? keyStart : value, *refusal);
        }
        skipSpaces();
        if (!rest.empty())
        {
            if (rest.front() != ',')
                throw fail(rest, "expected ',' between the header's values");
            // A comma that ends the line is accepted: rest is then empty and the loop stops.
            rest.remove_prefix(1);
        }
    }
    if (header.width < 0)
        throw fail(line.text, "the header line gives no width x");
    if (header.height < 0)
        throw fail(line.text, "the header line gives no height y");
    return header;
}

// Tags of RLE for more than two states. They are refused either way; knowing them only picks a
// clearer message.
bool IsMultiStateTag(char ch)
{
    return ch == '.' || (ch >= 'A' && ch <= 'X') || (ch >= 'p' && ch <= 'y');
}

}  // namespace

std::optional<std::string> RuleRefusal(std::string_view rule)
{
    // Inner spaces go too, so "B3 / S23" becomes "b3/s23".
    std::string r;
    for (char ch : rule)
        if (!IsSpace(ch))
            r += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string grid;
    // "b3/s23:t512,512" is split into the rule "b3/s23" and the grid "t512,512"; the grid is
    // copied before resize cuts it off.
    if (const size_t colon = r.find(':'); colon != std::string::npos)
    {
        grid = r.substr(colon + 1);
        r.resize(colon);
    }
    std::set<int> birth, survival;
    const std::string shown = Printable(Trim(rule), kExcerptCharacters);
    // Sets compare by content, so order and repeats within the counts do not matter: "S32/B3" and
    // "B33/S23" both pass.
    if (!ParseBirthSurvival(r, birth, survival) || birth != std::set<int>{3} || survival != std::set<int>{2, 3})
        return "rule \"" + shown + "\" is not taken: kvrtool takes only B3/S23, Conway's Life";
    if (!grid.empty() && grid != "t512,512" && grid != "t512")
        return "rule \"" + shown + "\": its grid is not the world's 512 x 512 torus (:T512,512)";
    return std::nullopt;
}

PatternFormat DetectPatternFormat(std::string_view text, std::string_view fileName)
{
    Lines lines(WithoutByteOrderMark(text));
    Line line;
    bool more = lines.Next(line);
    if (more)
    {
        const std::string_view first = Trim(line.text);
        if (StartsWith(first, "#Life 1.06"))
            return PatternFormat::Life106;
        if (StartsWith(first, "#Life 1.05"))
            return PatternFormat::Life105;
    }
    // The loop starts with the line already read, since the first line may itself be the RLE
    // header.
    for (; more; more = lines.Next(line))
    {
        const std::string_view t = Trim(line.text);
        if (t.empty() || t.front() == '#')
            continue;
        // Only the first line that is neither blank nor a '#' line decides, hence the break: an "x
        // =" further down does not make the file RLE.
        if (t.front() == 'x' || t.front() == 'X')
        {
            std::string_view rest = Trim(t.substr(1));
            if (!rest.empty() && rest.front() == '=')
                return PatternFormat::Rle;
        }
        break;
    }
    const size_t dot = fileName.rfind('.');
    // The last dot counts and case does not, so "a.old.RLE" is read as RLE, and ReadRle then
    // reports a header that is missing.
    if (dot != std::string_view::npos && Lower(fileName.substr(dot)) == ".rle")
        return PatternFormat::Rle;
    return PatternFormat::Plaintext;
}

Pattern ReadPattern(std::string_view text, const std::string& fileName)
{
    switch (DetectPatternFormat(text, fileName))
    {
    case PatternFormat::Rle:
        return ReadRle(text, fileName);
    case PatternFormat::Life105:
        return ReadLife105(text, fileName);
    case PatternFormat::Life106:
        return ReadLife106(text, fileName);
    case PatternFormat::Plaintext:
        break;
    }
    return ReadPlaintext(text, fileName);
}

// Moves a cursor (x, y) through the runs. Under the header "x = 3, y = 3", the cells "bo$2bo$3o!"
// give (1, 0), (2, 1), (0, 2), (1, 2) and (2, 2).
Pattern ReadRle(std::string_view text, const std::string& fileName)
{
    Lines lines(WithoutByteOrderMark(text));
    Line headerLine;
    bool found = false;
    // front() is reached only for a line that is not blank, so there is a character to look at.
    while (!found && lines.Next(headerLine))
        found = !IsBlank(headerLine.text) && Trim(headerLine.text).front() != '#';
    if (!found)
    {
        const auto [line, column] = lines.End();
        throw PatternError(fileName, line, column, "no header line \"x = WIDTH, y = HEIGHT, rule = B3/S23\"");
    }
    const RleHeader header = ReadRleHeader(headerLine, fileName);
    Pattern pattern;
    pattern.width = header.width;
    pattern.height = header.height;
    long long x = 0, y = 0;
    long long count = 0;
    // Kept apart from count so that "0b", an error, differs from "b", a run of 1. Both live
    // outside the line loop, so a count may be split: "1" ending one line and "2o" starting the
    // next make 12 cells.
    bool haveCount = false;
    int countLine = 0, countColumn = 0;
    for (Line line; lines.Next(line);)
    {
        // A '#' line between runs is a comment; in the middle of a count it is not skipped, and
        // its '#' is refused.
        if (!haveCount && StartsWith(Trim(line.text), "#"))
            continue;
        for (size_t k = 0; k < line.text.size(); ++k)
        {
            const char ch = line.text[k];
            const int column = static_cast<int>(k) + 1;
            if (IsSpace(ch))
                continue;
            if (IsDigit(ch))
            {
                if (!haveCount)
                {
                    // A fault in the count may show only later, even on another line, so the place
                    // of its first digit is kept.
                    countLine = line.number;
                    countColumn = column;
                }
                haveCount = true;
                count = count * 10 + (ch - '0');
                if (count > kMaxCoordinate)
                    throw PatternError(fileName, countLine, countColumn, "the run count is too large");
                continue;
            }
            if (haveCount && count == 0)
                throw PatternError(fileName, countLine, countColumn, "a run count must be at least 1");
            const long long run = haveCount ? count : 1;
            haveCount = false;
            count = 0;
            switch (ch)
            {
            case 'b':
                // Dead cells may run past the width unchecked; only living ones must lie within
                // the header's box.
                x += run;
                break;
            case 'o':
                // Must come before the loop: a run may be as long as 1000000000, and this check
                // keeps it to the width, at most 512 cells.
                if (y >= pattern.height || x + run > pattern.width)
                    throw PatternError(fileName, line.number, column,
                                       "living cells outside the header's x = " + std::to_string(pattern.width) +
                                           ", y = " + std::to_string(pattern.height));
                for (long long n = 0; n < run; ++n)
                    pattern.cells.emplace_back(static_cast<int>(x + n), static_cast<int>(y));
                x += run;
                break;
            case '$':
                // "3$" ends the current line and leaves two empty ones.
                y += run;
                x = 0;
                break;
            case '!':
                // Reading stops at '!'; whatever follows in the file is ignored.
                pattern.Normalize();
                return pattern;
            default:
                if (IsMultiStateTag(ch))
                    throw PatternError(fileName, line.number, column,
                                       "multi-state cell " + Shown(ch) + ": only two-state patterns (b and o) are taken");
                throw PatternError(fileName, line.number, column, "unexpected " + Shown(ch) + " in the cells");
            }
        }
    }
    const auto [line, column] = lines.End();
    throw PatternError(fileName, line, column, "the cells end without the closing '!'");
}

// ---- plaintext -------------------------------------------------------------------

Pattern ReadPlaintext(std::string_view text, const std::string& fileName)
{
    Pattern pattern;
    // Counts the pattern's lines without the '!' comments, while line.number counts those of the
    // file.
    int y = 0;
    Lines lines(WithoutByteOrderMark(text));
    for (Line line; lines.Next(line);)
    {
        if (StartsWith(line.text, "!"))
            continue;
        std::string_view cells = line.text;
        // Only the end is trimmed, so a space before or between cells is refused below.
        while (!cells.empty() && IsSpace(cells.back()))
            cells.remove_suffix(1);
        if (cells.empty())
        {
            // An empty line moves y but not height, so it counts only when a line with cells
            // follows; blank lines at the end of the file add nothing.
            ++y;
            continue;
        }
        if (y >= kMaxPatternSide)
            throw PatternError(fileName, line.number, 1, "the pattern is more than 512 lines tall; a Kestovar world is 512");
        for (size_t k = 0; k < cells.size(); ++k)
        {
            const char ch = cells[k];
            if (ch != '.' && ch != 'O' && ch != 'o' && ch != '*')
                throw PatternError(fileName, line.number, static_cast<int>(k) + 1,
                                   "unexpected " + Shown(ch) + ": plaintext cells are '.' and 'O'");
            // Column 512 has k = 511, so only a longer line gets here. Dots count as well: 513 of
            // them are refused.
            if (k == static_cast<size_t>(kMaxPatternSide))
                throw PatternError(fileName, line.number, kMaxPatternSide + 1,
                                   "the line is " + std::to_string(cells.size()) + " cells long; a Kestovar world is 512 wide");
            if (ch != '.')
                pattern.cells.emplace_back(static_cast<int>(k), y);
        }
        pattern.width = std::max(pattern.width, static_cast<int>(cells.size()));
        // Takes in this line and any empty ones above it: a line of cells after two empty ones
        // gives height 3.
        pattern.height = ++y;
    }
    pattern.Normalize();
    return pattern;
}

// ---- Life 1.06 and 1.05 -------------------------------------------------------------

Pattern ReadLife106(std::string_view text, const std::string& fileName)
{
    Lines lines(WithoutByteOrderMark(text));
    Line line;
    if (!lines.Next(line) || !StartsWith(Trim(line.text), "#Life 1.06"))
        throw PatternError(fileName, 1, 1, "expected the first line \"#Life 1.06\"");
    CellSpread spread(fileName);
    while (lines.Next(line))
    {
        std::string_view rest = line.text;
        while (!rest.empty() && IsSpace(rest.front()))
            rest.remove_prefix(1);
        if (rest.empty() || rest.front() == '#')
            continue;
        // Taken before rest moves on, so a cell that CellSpread refuses is reported at its x.
        const int column = ColumnOf(line, rest);
        auto fail = [&] {
            return PatternError(fileName, line.number, ColumnOf(line, rest),
                                "expected the two whole numbers \"x y\" of a living cell");
        };
        auto skipSpaces = [&rest] {
            while (!rest.empty() && IsSpace(rest.front()))
                rest.remove_prefix(1);
        };
        long long x = 0, y = 0;
        // Without the demand for a space, "12-3" would pass as 12 and -3.
        if (!TakeInteger(rest, x) || rest.empty() || !IsSpace(rest.front()))
            throw fail();
        skipSpaces();
        if (!TakeInteger(rest, y))
            throw fail();
        skipSpaces();
        if (!rest.empty())
            throw fail();
        spread.Add(x, y, line.number, column);
    }
    return spread.Take();
}

Pattern ReadLife105(std::string_view text, const std::string& fileName)
{
    Lines lines(WithoutByteOrderMark(text));
    Line line;
    if (!lines.Next(line) || !StartsWith(Trim(line.text), "#Life 1.05"))
        throw PatternError(fileName, 1, 1, "expected the first line \"#Life 1.05\"");
    CellSpread spread(fileName);
    // The block starts at (0, 0) until a #P line moves it; row counts the cell lines since then.
    long long blockX = 0, blockY = 0;
    long long row = 0;
    while (lines.Next(line))
    {
        const std::string_view t = Trim(line.text);
        if (t.empty())
            continue;
        if (t.front() == '#')
        {
            // A lone '#' has no second character for t[1] to read.
            if (t.size() < 2)
                continue;
            // The second character alone decides, in either case. Lines other than #R and #P are
            // skipped.
            const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(t[1])));
            std::string_view arg = Trim(t.substr(2));
            if (kind == 'R')
            {
                if (auto refusal = RuleRefusal(arg))
                    throw PatternError(fileName, line.number, ColumnOf(line, arg.empty() ? t : arg), *refusal);
            }
            else if (kind == 'P')
            {
                // Computed before TakeInteger shortens arg; with nothing after "#P" it is the
                // place of the '#'.
                const int column = ColumnOf(line, arg.empty() ? t : arg);
                bool ok = TakeInteger(arg, blockX);
                if (ok)
                {
                    arg = Trim(arg);
                    ok = TakeInteger(arg, blockY) && Trim(arg).empty();
                }
                if (!ok)
                    throw PatternError(fileName, line.number, column, "expected \"#P x y\", the block's top-left cell");
                row = 0;
            }
            continue;
        }
        std::string_view cells = line.text;
        while (!cells.empty() && IsSpace(cells.back()))
            cells.remove_suffix(1);
        for (size_t k = 0; k < cells.size(); ++k)
        {
            const char ch = cells[k];
            const int column = static_cast<int>(k) + 1;
            if (ch == '.')
                continue;
            if (ch != '*')
                throw PatternError(fileName, line.number, column,
                                   "unexpected " + Shown(ch) + ": Life 1.05 cells are '.' and '*'");
            // After "#P -2 1", a '*' in the third column of the block's second line is the cell
            // (0, 2). Blocks may overlap, as CellSpread drops repeated cells.
            spread.Add(blockX + static_cast<long long>(k), blockY + row, line.number, column);
        }
        ++row;
    }
    return spread.Take();
}
