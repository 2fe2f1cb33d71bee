/*
 * Checks the readers that turn RLE, plaintext, Life 1.05 and Life 1.06 text into one Pattern: a
 * width, a height and the living cells as (column, line), counted from the top left and ordered
 * line by line. Format detection and the check of the rule are tested on their own, and
 * ReadPattern is tested as the two steps of detecting and reading together. Text that cannot be
 * taken must end in a PatternError that carries the line, the column and a message. Most tests are
 * tables, so a new spelling or error usually needs just another entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/kvrtool/PatternReader.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// The glider as other Life programs show it: the top line of the file on top,
// moving down and to the right.
const Cells kGlider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

struct SpellingCase
{
    // Becomes part of the gtest test name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
};

class RleSpelling : public testing::TestWithParam<SpellingCase>
{
};

TEST_P(RleSpelling, GivesTheGlider)
{
    const Pattern p = ReadRle(GetParam().text, "glider.rle");
    EXPECT_EQ(3, p.width);
    EXPECT_EQ(3, p.height);
    EXPECT_EQ(kGlider, p.cells);
}

// The cells "bo$2bo$3o!" read as follows: one dead cell, then a living one at (1, 0); next line,
// two dead, living at (2, 1); next line, three living from (0, 2) to (2, 2). A count may be parted
// from its letter by a line break, as in "2\nbo", and still belongs to it. Whatever follows the
// '!' is ignored, even if it looks like cells.
INSTANTIATE_TEST_SUITE_P(
    KvrtoolPatterns, RleSpelling,
    testing::Values(SpellingCase{"Plain", "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
                    SpellingCase{"CommentsAndName", "#N Glider\n#O someone\n#C a comment\nx = 3, y = 3\nbo$2bo$3o!"},
                    SpellingCase{"NoSpaces", "x=3,y=3,rule=B3/S23\nbo$2bo$3o!"},
                    SpellingCase{"CrLf", "#C dos\r\nx = 3, y = 3, rule = b3/s23\r\nbo$2bo$\r\n3o!\r\n"},
                    SpellingCase{"RunsAcrossLines", "x = 3, y = 3\nb\no$2\nbo$3\no\n!"},
                    SpellingCase{"BlanksInsideTheCells", "x = 3, y = 3\n b o $ 2b o $ 3o !"},
                    SpellingCase{"DeadCellsAtLineEndsAndTextAfterTheEnd", "x = 3, y = 3\nbob$2bo$3o!$$ooo\nnot cells"},
                    SpellingCase{"UpperCaseKeys", "X = 3, Y = 3, RULE = B3/S23\nbo$2bo$3o!"},
                    SpellingCase{"LeadingBlankLine", "\n  \nx = 3, y = 3\nbo$2bo$3o!"},
                    SpellingCase{"CommentLineInTheCells", "x = 3, y = 3\nbo$2bo$\n#C between\n3o!"}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

TEST(KvrtoolPatterns, RleRunsOfLinesSkipEmptyLines)
{
    const Pattern p = ReadRle("x = 5, y = 5\n2o3$3b2o!", "t.rle");
    EXPECT_EQ(5, p.width);
    EXPECT_EQ(5, p.height);
    EXPECT_EQ((Cells{{0, 0}, {1, 0}, {3, 3}, {4, 3}}), p.cells);
}

TEST(KvrtoolPatterns, RleTakesAWholeWorldWideLine)
{
    const Pattern p = ReadRle("x = 512, y = 512\n511b$510bo$511o!", "t.rle");
    ASSERT_EQ(512u, p.cells.size());
    EXPECT_EQ((std::pair<int, int>{510, 1}), p.cells.front());
    EXPECT_EQ((std::pair<int, int>{510, 2}), p.cells.back());
}

// Blanks at the end of a row do not widen the pattern, and empty lines after the last row do not
// make it taller: both sizes stay 3.
TEST(KvrtoolPatterns, PlaintextReadsDotsAndOs)
{
    const Pattern p = ReadPlaintext("!Name: glider\n!\n.O.\n..O  \nOOO\n\n\n", "glider.cells");
    EXPECT_EQ(3, p.width);
    EXPECT_EQ(3, p.height);
    EXPECT_EQ(kGlider, p.cells);
}

TEST(KvrtoolPatterns, PlaintextShortLinesAndEmptyLinesAreDeadCells)
{
    const Pattern p = ReadPlaintext("O\n\n..O\n", "t.cells");
    EXPECT_EQ(3, p.width);
    EXPECT_EQ(3, p.height);
    EXPECT_EQ((Cells{{0, 0}, {2, 2}}), p.cells);
}

// Unlike an empty line, a line that begins with '!' does not move on to the next row, wherever it
// stands.
TEST(KvrtoolPatterns, PlaintextCommentLinesBetweenRowsAreNoRows)
{
    const Pattern p = ReadPlaintext("!Name: glider\n.O.\n!between the rows\n..O\n!\nOOO\n!after the cells\n", "g.cells");
    EXPECT_EQ(3, p.width);
    EXPECT_EQ(3, p.height);
    EXPECT_EQ(kGlider, p.cells);
}

// The smallest x and y, both -1 here, are subtracted, so "1 1" becomes (2, 2) and the size is the
// spread from -1 to 1, which is 3 each way. The cells come out ordered by line and then by column,
// not in file order, and the repeated "1 1" counts once.
TEST(KvrtoolPatterns, Life106TakesAnyCoordinatesAndDropsRepeats)
{
    const Pattern p = ReadLife106("#Life 1.06\n#D a comment\n1 -1\n-1 -1\n0 -1\n1 1\n1 1\n", "t.lif");
    EXPECT_EQ(3, p.width);
    EXPECT_EQ(3, p.height);
    EXPECT_EQ((Cells{{0, 0}, {1, 0}, {2, 0}, {2, 2}}), p.cells);
}

// The first block's cells are at x, y = (0, -1) and (-1, 0), the second's at (2, 0) and (3, 0).
// Taking off the smallest x and y, -1 and -1, gives the cells below; x from -1 to 3 makes the
// width 5. "#N" stands for the normal rules and is accepted.
TEST(KvrtoolPatterns, Life105PlacesEachBlockAtItsCorner)
{
    const Pattern p = ReadLife105("#Life 1.05\n#D two blocks\n#N\n#P -1 -1\n.*\n*\n#P 2 0\n**\n", "t.lif");
    EXPECT_EQ(5, p.width);
    EXPECT_EQ(2, p.height);
    EXPECT_EQ((Cells{{1, 0}, {0, 1}, {3, 1}, {4, 1}}), p.cells);
}

struct FormatCase
{
    const char* text;
    const char* fileName;
    PatternFormat format;
};

class KvrtoolPatternFormat : public testing::TestWithParam<FormatCase>
{
};

TEST_P(KvrtoolPatternFormat, IsTakenFromTheTextFirst)
{
    EXPECT_EQ(GetParam().format, DetectPatternFormat(GetParam().text, GetParam().fileName));
}

// The header line makes a text RLE even when its name ends in .cells. Detection does not promise
// that the text can be read: the headerless cells count as Rle here, yet ReadRle refuses such a
// text for its missing header.
INSTANTIATE_TEST_SUITE_P(Cases, KvrtoolPatternFormat,
                         testing::Values(FormatCase{"#Life 1.06\n0 0\n", "a.txt", PatternFormat::Life106},
                                         FormatCase{"#Life 1.05\n*\n", "a.lif", PatternFormat::Life105},
                                         FormatCase{"#N gun\n#C x\nx = 1, y = 1\no!", "a.txt", PatternFormat::Rle},
                                         FormatCase{"x = 1, y = 1\no!", "a.cells", PatternFormat::Rle},
                                         FormatCase{"!Name: a\nOO\n", "a.cells", PatternFormat::Plaintext},
                                         FormatCase{"O.O\n", "noextension", PatternFormat::Plaintext},
                                         FormatCase{"bo$2bo$3o!", "headerless.RLE", PatternFormat::Rle}));

// Notepad begins a UTF-8 file with a byte order mark: each format reads on
// after it, as the same format, to the same cells.
struct MarkCase
{
    const char* name;
    const char* text;
    PatternFormat format;
};

class KvrtoolByteOrderMark : public testing::TestWithParam<MarkCase>
{
};

TEST_P(KvrtoolByteOrderMark, IsReadPastInEveryFormat)
{
    const MarkCase& c = GetParam();
    const std::string marked = std::string("\xEF\xBB\xBF") + c.text;
    // The text without the mark must be detected first, or the comparisons below could agree on
    // the wrong format. The file name is the same in each case, so the differing formats have to
    // come from the text.
    ASSERT_EQ(c.format, DetectPatternFormat(c.text, "pattern.txt"));
    EXPECT_EQ(c.format, DetectPatternFormat(marked, "pattern.txt"));
    const Pattern plain = ReadPattern(c.text, "pattern.txt");
    const Pattern read = ReadPattern(marked, "pattern.txt");
    EXPECT_EQ(plain.cells, read.cells);
    EXPECT_EQ(plain.width, read.width);
    EXPECT_EQ(plain.height, read.height);
    // Two readings that are both empty would also be equal; the five cells of the glider rule that
    // out.
    EXPECT_EQ(5u, read.cells.size());
}

// The lines end in CR LF, so the readers have to get past the carriage returns as well as the
// mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, KvrtoolByteOrderMark,
    testing::Values(MarkCase{"Rle", "x = 3, y = 3, rule = B3/S23\r\nbo$2bo$3o!\r\n", PatternFormat::Rle},
                    MarkCase{"RleWithComments", "#N Glider\r\nx = 3, y = 3\r\nbo$2bo$3o!\r\n", PatternFormat::Rle},
                    MarkCase{"Plaintext", ".O.\r\n..O\r\nOOO\r\n", PatternFormat::Plaintext},
                    MarkCase{"PlaintextWithName", "!Name: glider\r\n.O.\r\n..O\r\nOOO\r\n", PatternFormat::Plaintext},
                    MarkCase{"Life105", "#Life 1.05\r\n#P 0 0\r\n.*.\r\n..*\r\n***\r\n", PatternFormat::Life105},
                    MarkCase{"Life106", "#Life 1.06\r\n1 0\r\n2 1\r\n0 2\r\n1 2\r\n2 2\r\n", PatternFormat::Life106}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// RuleRefusal gives nullopt for a rule that is taken. Case, blanks and the order of digits do not
// matter, and with letters either half may come first. Without letters the survival counts lead,
// so "23/3" is S23/B3. A torus suffix is accepted if its size is 512, written once or twice.
TEST(KvrtoolRules, ConwaysLifeInItsUsualSpellingsIsTaken)
{
    for (const char* rule : {"B3/S23", "b3/s23", "B3S23", "S23/B3", "s23b3", "23/3", "B3/S32", " B3 / S23 ", "Life",
                             "B3/S23:T512,512", "b3/s23:t512", "23/3:T512,512"})
        EXPECT_EQ(std::nullopt, RuleRefusal(rule)) << rule;
}

// The refusal quotes the rule as it was written. If the births and survivals are right but the
// grid is not, the message is about the grid; a plane (:P) is refused even at 512 x 512, as the
// world wraps.
TEST(KvrtoolRules, OtherRulesAndGridsAreRefusedByName)
{
    struct Case
    {
        const char* rule;
        const char* message;
    };
    for (const Case& c : {Case{"B36/S23", "rule \"B36/S23\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
                          Case{"B3/S23/3", "rule \"B3/S23/3\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
                          Case{"B3/S2", "rule \"B3/S2\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
                          Case{"LifeHistory", "rule \"LifeHistory\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
                          Case{"B39/S23", "rule \"B39/S23\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
                          Case{"", "rule \"\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
                          Case{"B3/S23:T100,100",
                               "rule \"B3/S23:T100,100\": its grid is not the world's 512 x 512 torus (:T512,512)"},
                          Case{"B3/S23:P512,512",
                               "rule \"B3/S23:P512,512\": its grid is not the world's 512 x 512 torus (:T512,512)"}})
        EXPECT_EQ(std::optional<std::string>(c.message), RuleRefusal(c.rule)) << c.rule;
}

struct BadCase
{
    const char* name;
    PatternFormat format;
    // A std::string and not a char pointer, because one case holds a NUL and others are built at
    // run time.
    std::string text;
    // Line and column both count from 1, and the message is the text without the file name and
    // place.
    int line;
    int column;
    std::string message;
};

// Calls the reader of the given format directly and not through detection, so that a broken text
// reaches the reader under test instead of being taken for another format.
Pattern ReadAs(PatternFormat format, const std::string& text, const std::string& fileName)
{
    switch (format)
    {
    case PatternFormat::Rle:
        return ReadRle(text, fileName);
    case PatternFormat::Plaintext:
        return ReadPlaintext(text, fileName);
    case PatternFormat::Life105:
        return ReadLife105(text, fileName);
    case PatternFormat::Life106:
        break;
    }
    return ReadLife106(text, fileName);
}

class KvrtoolBadPattern : public testing::TestWithParam<BadCase>
{
};

TEST_P(KvrtoolBadPattern, IsRefusedWithItsPlace)
{
    const BadCase& c = GetParam();
    try
    {
        ReadAs(c.format, c.text, "dir/bad.pat");
        // Reached when nothing was thrown. FAIL records the failure and returns from the test
        // without throwing, so the handler below does not see it.
        FAIL() << "no error";
    }
    catch (const PatternError& e)
    {
        EXPECT_EQ(c.line, e.Line());
        EXPECT_EQ(c.column, e.Column());
        EXPECT_EQ(c.message, e.Message());
        // The full text has the form file:line:column: message, with the file name just as it was
        // passed to the reader.
        EXPECT_EQ("dir/bad.pat:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": " + c.message,
                  std::string(e.what()));
    }
}

// Needed for repeating more than one character, which std::string's fill constructor cannot do; a
// count of 0 gives an empty string.
std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Where the place points depends on the error. A bad rule is marked at its first character: "x =
// 3, y = 3, rule = " is 21 long, so column 22. In "4o" the letter is marked, but in "0o" the
// count. A missing '!' is reported just past the last character, and too long a line at its first
// surplus cell, 513. Limits are tested one step over: y from 0 to 511 fits, 512 does not. The text
// with the NUL needs its length, 36, or it would end at the NUL. A quoted rule is cut after 60
// characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, KvrtoolBadPattern,
    testing::Values(
        BadCase{"RleOtherRule", PatternFormat::Rle, "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!", 1, 22,
                "rule \"B36/S23\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
        // Columns count from after a byte order mark.
        BadCase{"RleOtherRuleAfterAByteOrderMark", PatternFormat::Rle,
                "\xEF\xBB\xBFx = 3, y = 3, rule = B36/S23\nbo$2bo$3o!", 1, 22,
                "rule \"B36/S23\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
        BadCase{"PlaintextAfterAByteOrderMark", PatternFormat::Plaintext, "\xEF\xBB\xBF.O.\n.X.\n", 2, 2,
                "unexpected 'X': plaintext cells are '.' and 'O'"},
        // Text of the file in a message: control characters escaped, a NUL
        // included, a long excerpt cut short.
        BadCase{"RleRuleWithControlCharacters", PatternFormat::Rle,
                std::string("x = 3, y = 3, rule = B3\x1b[2J\0S23\x7f\n3o!", 36), 1, 22,
                "rule \"B3\\x1b[2J\\0S23\\x7f\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
        BadCase{"RleLongRule", PatternFormat::Rle, "x = 3, y = 3, rule = B" + std::string(100000, '9') + "\n3o!", 1, 22,
                "rule \"B" + std::string(59, '9') + "\xE2\x80\xA6\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
        BadCase{"Life105RuleWithBytesThatAreNoText", PatternFormat::Life105, "#Life 1.05\n#R 23/3\xff\xfe\n*\n", 2, 4,
                "rule \"23/3\\xff\\xfe\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
        BadCase{"RleOtherTorus", PatternFormat::Rle, "#C x\nx = 3, y = 3, rule = B3/S23:T64,64\nbo$2bo$3o!", 2, 22,
                "rule \"B3/S23:T64,64\": its grid is not the world's 512 x 512 torus (:T512,512)"},
        BadCase{"RleTooWide", PatternFormat::Rle, "x = 600, y = 3\n600o!", 1, 5,
                "the pattern is 600 cells wide; a Kestovar world is 512"},
        BadCase{"RleTooTall", PatternFormat::Rle, "x = 3, y = 513\no!", 1, 12,
                "the pattern is 513 cells tall; a Kestovar world is 512"},
        BadCase{"RleMultiState", PatternFormat::Rle, "x = 3, y = 3\nbo$2bo$3A!", 2, 9,
                "multi-state cell 'A': only two-state patterns (b and o) are taken"},
        BadCase{"RleMultiStateDot", PatternFormat::Rle, "x = 3, y = 3\n.A$2bo$3o!", 2, 1,
                "multi-state cell '.': only two-state patterns (b and o) are taken"},
        BadCase{"RleUnknownLetter", PatternFormat::Rle, "x = 3, y = 3\nbo$2bz$3o!", 2, 6, "unexpected 'z' in the cells"},
        BadCase{"RleCellsBeyondTheHeader", PatternFormat::Rle, "x = 3, y = 3\nbo$2bo$4o!", 2, 9,
                "living cells outside the header's x = 3, y = 3"},
        BadCase{"RleLinesBeyondTheHeader", PatternFormat::Rle, "x = 3, y = 3\nbo$2bo$3o$o!", 2, 11,
                "living cells outside the header's x = 3, y = 3"},
        BadCase{"RleNoEnd", PatternFormat::Rle, "x = 3, y = 3\nbo$2bo$3o\n", 2, 10, "the cells end without the closing '!'"},
        BadCase{"RleNoHeader", PatternFormat::Rle, "#C only comments\n", 1, 17,
                "no header line \"x = WIDTH, y = HEIGHT, rule = B3/S23\""},
        BadCase{"RleHeaderNotFirst", PatternFormat::Rle, "bo$2bo$3o!\n", 1, 1,
                "expected the header line \"x = WIDTH, y = HEIGHT, rule = B3/S23\""},
        BadCase{"RleWidthNotANumber", PatternFormat::Rle, "x = three, y = 3\n3o!", 1, 5,
                "the header's x must be a whole number of cells"},
        BadCase{"RleNoHeight", PatternFormat::Rle, "x = 3\n3o!", 1, 1, "the header line gives no height y"},
        BadCase{"RleZeroRun", PatternFormat::Rle, "x = 3, y = 3\nbo$2bo$0o!", 2, 8, "a run count must be at least 1"},
        BadCase{"PlaintextOtherCharacter", PatternFormat::Plaintext, "!Name: t\n.O.\n..X\n", 3, 3,
                "unexpected 'X': plaintext cells are '.' and 'O'"},
        BadCase{"PlaintextControlCharacter", PatternFormat::Plaintext, "O\tO\n", 1, 2,
                "unexpected byte 0x09: plaintext cells are '.' and 'O'"},
        BadCase{"PlaintextTooWide", PatternFormat::Plaintext, "!Name: t\n" + std::string(600, '.') + "O\n", 2, 513,
                "the line is 601 cells long; a Kestovar world is 512 wide"},
        BadCase{"PlaintextTooTall", PatternFormat::Plaintext, "!Name: t\n" + Repeat("O\n", 513), 514, 1,
                "the pattern is more than 512 lines tall; a Kestovar world is 512"},
        BadCase{"Life106NotANumber", PatternFormat::Life106, "#Life 1.06\n0 0\n1 x\n", 3, 3,
                "expected the two whole numbers \"x y\" of a living cell"},
        BadCase{"Life106Extra", PatternFormat::Life106, "#Life 1.06\n0 0 1\n", 2, 5,
                "expected the two whole numbers \"x y\" of a living cell"},
        BadCase{"Life106TooWide", PatternFormat::Life106, "#Life 1.06\n0 0\n  -512 0\n", 3, 3,
                "the cells spread over more than 512 columns; a Kestovar world is 512 wide"},
        BadCase{"Life106TooTall", PatternFormat::Life106, "#Life 1.06\n0 0\n0 511\n0 512\n", 4, 1,
                "the cells spread over more than 512 lines; a Kestovar world is 512 tall"},
        BadCase{"Life105OtherRule", PatternFormat::Life105, "#Life 1.05\n#R 23/36\n*.*\n", 2, 4,
                "rule \"23/36\" is not taken: kvrtool takes only B3/S23, Conway's Life"},
        BadCase{"Life105OtherCharacter", PatternFormat::Life105, "#Life 1.05\n#P 0 0\n*x*\n", 3, 2,
                "unexpected 'x': Life 1.05 cells are '.' and '*'"},
        BadCase{"Life105BadBlock", PatternFormat::Life105, "#Life 1.05\n#P a 0\n*\n", 2, 4,
                "expected \"#P x y\", the block's top-left cell"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

}  // namespace
