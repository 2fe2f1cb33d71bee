/*
 * Pins down how CString formats, converts, compares and cuts text. Most tests are tables: a row
 * holds the input or the finished CString together with the expected text or 16-bit units, and a
 * loop compares the two. Formatting goes through Fmt and is compared as UTF-8. The conversion
 * tests look at single units, because malformed input and lone surrogates would not show in
 * printed text. Two pairs of conversions are kept apart: the strict one replaces bad input with
 * U+FFFD, while the escaped one can give the original bytes back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/String.h"
#include "tests/support/WorldFixtures.h"

namespace {

// Passes its variable arguments on to FormatV, so that a table row can hold a finished string. The
// arguments must match the conversions in type, as with printf, and va_end has to run before the
// function returns.
CString Fmt(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    CString s;
    s.FormatV(format, args);
    va_end(args);
    return s;
}

TEST(String, FormatsLikePrintf)
{
    struct Case
    {
        CString got;
        const char* want;
    };
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int, and the minus sign is only applied afterwards. In the row with the star, the 4 is taken
    // as the width and the 7 as the value, which gives three blanks and a 7.
    const Case cases[] = {
        {Fmt(_T("%i"), 0), "0"},
        {Fmt(_T("%i"), -2147483647 - 1), "-2147483648"},
        {Fmt(_T("%d|%5d|%-5d|%05d"), 42, 42, 42, -42), "42|   42|42   |-0042"},
        {Fmt(_T("%u %x %X %#x %o"), 4294967295u, 255u, 255u, 255u, 8u), "4294967295 ff FF 0xff 10"},
        {Fmt(_T("%lld %I64u"), -9000000000LL, 18000000000ULL), "-9000000000 18000000000"},
        {Fmt(_T("%s=%.2s|%6s|%-4s|"), _T("ab"), _T("xyz"), _T("r"), _T("l")), "ab=xy|     r|l   |"},
        {Fmt(_T("%c%c 100%%"), 'o', 'k'), "ok 100%"},
        {Fmt(_T("%+d % d %*d"), 5, 5, 4, 7), "+5  5    7"},
        // A precision gives the digits; the zero flag then pads with blanks.
        {Fmt(_T("%.3d|%08.3d|%-8.3d|%08.3x|%05.0d"), 7, 42, -42, 255u, 0), "007|     042|-042    |     0ff|     "},
        {Fmt(_T("%05d|%05x|%-05d|"), -7, 255u, 3), "-0007|000ff|3    |"},
        // A negative * width aligns to the left; a negative * precision counts as none.
        {Fmt(_T("%*d|%*s|%.*d|"), -5, 42, -3, _T("a"), -1, 42), "42   |a  |42|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.want, c.got.ToUtf8());
}

TEST(String, AlternateOctalHasOneLeadingZero)
{
    struct Case
    {
        CString got;
        const char* want;
    };
    // The # flag adds a zero only where the digits do not begin with one: 8 is 10 in octal and
    // becomes 010, and a precision of 3 already gives 010, so nothing more is added. Zero with
    // precision 0 has no digits at all, yet # still leaves one 0. In hexadecimal a zero gets no
    // 0x.
    const Case cases[] = {
        {Fmt(_T("%#o"), 0u), "0"},        {Fmt(_T("%#o"), 8u), "010"},     {Fmt(_T("%#.3o"), 8u), "010"},
        {Fmt(_T("%#.4o"), 8u), "0010"},   {Fmt(_T("%#5o"), 8u), "  010"},  {Fmt(_T("%#05o"), 8u), "00010"},
        {Fmt(_T("%#-5o|"), 8u), "010  |"}, {Fmt(_T("%#.0o"), 0u), "0"},    {Fmt(_T("%.0o|%#x"), 0u, 0u), "|0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.want, c.got.ToUtf8());
}

// Widths and precisions beyond the bound count as the bound, whatever their size or sign.
TEST(String, HostileWidthsAndPrecisionsAreBounded)
{
    // The bound applies to the width and to the precision, not to the whole text, so a sign or a
    // character after the conversion makes the result one longer.
    const int kBound = 4096;
    struct Case
    {
        CString got;
        int length;
        const char* head;  // how the text begins
        const char* tail;  // and ends
    };
    // INT_MIN as a star width is the delicate row: it asks for left alignment, but its positive
    // counterpart does not fit an int, so it cannot simply be negated. Digit runs such as
    // 99999999999 are too large for an int as well and must end at the bound without wrapping. A
    // huge precision on %s only limits the text, so abc stays three characters long.
    const Case cases[] = {
        {Fmt(_T("%4096d"), 5), kBound, " ", " 5"},
        {Fmt(_T("%4097d"), 5), kBound, " ", " 5"},
        {Fmt(_T("%999999999d"), 5), kBound, " ", " 5"},
        {Fmt(_T("%99999999999d"), 5), kBound, " ", " 5"},
        {Fmt(_T("%99999999999999999999999999d|"), 5), kBound + 1, " ", "5|"},
        {Fmt(_T("%*d"), INT_MAX, 7), kBound, " ", " 7"},
        {Fmt(_T("%*d"), INT_MIN, 7), kBound, "7 ", " "},
        {Fmt(_T("%*d"), INT_MIN + 1, -7), kBound, "-7 ", " "},
        {Fmt(_T("%.99999999999d"), 3), kBound, "00", "03"},
        {Fmt(_T("%.*u"), INT_MAX, 3u), kBound, "00", "03"},
        {Fmt(_T("%+.*d"), INT_MAX, -3), kBound + 1, "-00", "03"},
        {Fmt(_T("%.99999999999s|"), _T("abc")), 4, "abc|", "abc|"},
        {Fmt(_T("%-99999999999s|"), _T("abc")), kBound + 1, "abc ", " |"},
        {Fmt(_T("%*.*x|"), INT_MIN, INT_MIN, 255u), kBound + 1, "ff ", " |"},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(testing::Message() << "case " << i);
        const std::string got = c.got.ToUtf8();
        EXPECT_EQ(static_cast<size_t>(c.length), got.size());
        EXPECT_EQ(c.head, got.substr(0, std::strlen(c.head)));
        // The smaller of the two lengths is subtracted, so a result shorter than the expected tail
        // fails the comparison instead of making substr throw for a position out of range.
        EXPECT_EQ(c.tail, got.substr(got.size() - std::min(got.size(), std::strlen(c.tail))));
    }
}

TEST(String, AppendFormatKeepsWhatIsThere)
{
    CString s(_T("Pages "));
    s.AppendFormat(_T("%u-%u"), 3u, 4u);
    EXPECT_EQ(CString(_T("Pages 3-4")), s);
    // Appending an empty result must leave the text alone, whereas Format below replaces all of
    // it.
    s.AppendFormat(_T("%s"), _T(""));
    EXPECT_EQ(CString(_T("Pages 3-4")), s);
    s.Format(_T("%d"), 1);
    EXPECT_EQ(CString(_T("1")), s);
}

TEST(String, KeepsRussianTextThroughUtf8)
{
    const char* text = "Время жизни клетки L = %i";
    CString format = CString::FromUtf8(text);
    // The length counts UTF-16 units, not bytes: the 16 Cyrillic letters take two bytes each in
    // UTF-8 but one unit each here, so 41 bytes become 25 units.
    EXPECT_EQ(25, format.GetLength());
    CString s;
    s.Format(format, 255);
    EXPECT_EQ("Время жизни клетки L = 255", s.ToUtf8());
    EXPECT_EQ(text, format.ToUtf8());
    EXPECT_EQ("\xF0\x9F\x98\x80", CString::FromUtf8("\xF0\x9F\x98\x80").ToUtf8());
}

// Malformed UTF-8 becomes U+FFFD, one for each maximal part of a sequence that
// could have begun well: a bad byte after a good start ends that part and is read afresh.
TEST(String, FromUtf8DecodesStrictly)
{
    struct Case
    {
        const char* bytes;
        std::vector<unsigned> units;
    };
    const unsigned R = 0xFFFD;
    // A character above U+FFFF becomes two units: U+1F600 less 0x10000 is 0xF600, whose upper ten
    // bits give 0xD83D and lower ten 0xDE00. For F0 8F BF BF the second byte is already out of
    // range after F0, so each of the four bytes gets its own U+FFFD. Literals are split before
    // letters such as A or b because a hex escape would otherwise take them in as further digits.
    const Case cases[] = {
        {"A", {0x41}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
        {"\xEF\xBF\xBF", {0xFFFF}},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        // Overlong forms.
        {"\xC0\x80", {R, R}},
        {"\xC1\xBF", {R, R}},
        {"\xE0\x80\xAF", {R, R, R}},
        {"\xE0\x9F\xBF", {R, R, R}},
        {"\xF0\x8F\xBF\xBF", {R, R, R, R}},
        // Encoded surrogates.
        {"\xED\xA0\x80", {R, R, R}},
        {"\xED\xBF\xBF", {R, R, R}},
        {"\xED\xA0\x80\xED\xB0\x80", {R, R, R, R, R, R}},
        // Beyond U+10FFFF, and bytes that never begin a sequence.
        {"\xF4\x90\x80\x80", {R, R, R, R}},
        {"\xF5\x80\x80\x80", {R, R, R, R}},
        {"\xFE\xFF", {R, R}},
        {"\x80", {R}},
        {"\xBF\xBF", {R, R}},
        // Cut short: one U+FFFD for what was there, then the next byte as it stands.
        {"\xE2\x82" "A", {R, 0x41}},
        {"\xE2\x82", {R}},
        {"\xF0\x9F\x98", {R}},
        {"\xF0\x9F" "x", {R, 0x78}},
        {"\xC3", {R}},
        {"\xC3\xC3\xA9", {R, 0xE9}},
        {"\xE0\xA0", {R}},
        {"a\xF1\x80\x80\xE1\x80\xC2" "b\x80" "c\x80\xBF" "d", {0x61, R, R, R, 0x62, R, 0x63, R, R, 0x64}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const CString s = CString::FromUtf8(c.bytes);
        std::vector<unsigned> units;
        // The cast to 16 bits keeps a unit such as 0xFFFD from widening to a huge number where the
        // character type is signed.
        for (int i = 0; i < s.GetLength(); ++i)
            units.push_back(static_cast<std::uint16_t>(s[i]));
        EXPECT_EQ(c.units, units);
    }
}

TEST(String, ToUtf8WritesOnlyWellFormedText)
{
    struct Case
    {
        std::vector<TCHAR> units;
        const char* bytes;
    };
    // A high surrogate counts only with a low one right behind it. In the reversed pair neither
    // half has its partner, so two U+FFFD are written, three bytes each.
    const Case cases[] = {
        {{0x41, 0xE9, 0x20AC}, "A\xC3\xA9\xE2\x82\xAC"},
        {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {{0xD83D}, "\xEF\xBF\xBD"},
        {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{0xD83D, 0x41}, "\xEF\xBF\xBD" "A"},
    };
    for (const Case& c : cases)
    {
        // The length is passed along because the vector has no terminating zero.
        const std::string got = CString(c.units.data(), static_cast<int>(c.units.size())).ToUtf8();
        EXPECT_EQ(std::string(c.bytes), got);
        // What is written reads back as the same text, lone surrogates as U+FFFD.
        EXPECT_EQ(got, CString::FromUtf8(got.c_str()).ToUtf8());
    }
}

// Names that are bytes: well-formed UTF-8 decodes as FromUtf8 decodes it, each
// byte of a malformed part becomes U+DC80 + (byte - 0x80), and the text
// written back is the bytes again.
TEST(String, EscapedConversionsGiveBackAnyBytes)
{
    struct Case
    {
        const char* bytes;
        std::vector<unsigned> units;
    };
    // A byte's escape is a low surrogate: FF gives 0xDC80 + 0x7F = 0xDCFF. The bytes ED B2 80
    // would spell U+DC80 itself, the escape of byte 80, so decoding them as one unit would lose
    // the difference between the two names. They are escaped byte by byte instead.
    const Case cases[] = {
        {"plain.kvr", {'p', 'l', 'a', 'i', 'n', '.', 'k', 'v', 'r'}},
        {"\xD0\x9C\xE2\x98\xBA\xF0\x9F\x98\x80", {0x41C, 0x263A, 0xD83D, 0xDE00}},
        {"g\xff.rle", {'g', 0xDCFF, '.', 'r', 'l', 'e'}},
        {"\x80", {0xDC80}},
        {"\xC0\x80", {0xDCC0, 0xDC80}},
        {"\xED\xB2\x80", {0xDCED, 0xDCB2, 0xDC80}},
        {"\xE2\x82" "A", {0xDCE2, 0xDC82, 'A'}},
        {"\xF0\x9F\x98", {0xDCF0, 0xDC9F, 0xDC98}},
        {"\xF4\x90\x80\x80", {0xDCF4, 0xDC90, 0xDC80, 0xDC80}},
        {"\xC3\xC3\xA9", {0xDCC3, 0xE9}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        const CString s = CString::FromUtf8Escaped(c.bytes);
        std::vector<unsigned> units;
        for (int i = 0; i < s.GetLength(); ++i)
            units.push_back(static_cast<std::uint16_t>(s[i]));
        EXPECT_EQ(c.units, units);
        EXPECT_EQ(std::string(c.bytes), s.ToUtf8Escaped());
    }
    // Lone surrogates that stand for no byte have no form but U+FFFD.
    const std::vector<TCHAR> lone = {0xDC7F, 0xDD00, 0xD83D, 'A'};
    EXPECT_EQ("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "A", CString(lone.data(), 4).ToUtf8Escaped());
}

TEST(String, ComparesWithAPlainStringAsWithAnother)
{
    struct Case
    {
        const TCHAR* text;
        const TCHAR* other;  // null compares as empty
        int order;
    };
    const Case cases[] = {
        {_T("Прошло лет - 41"), _T("Прошло лет - 41"), 0},
        {_T("Прошло лет - 41"), _T("Прошло лет - 410"), -1},  // a prefix comes first
        {_T("Прошло лет - 410"), _T("Прошло лет - 41"), 1},
        {_T("abc"), _T("abd"), -1},
        {_T("abd"), _T("abc"), 1},
        {_T("a"), _T("A"), 1},  // case counts
        {_T(""), _T(""), 0},
        {_T(""), nullptr, 0},
        {_T("a"), nullptr, 1},
    };
    for (const Case& c : cases)
    {
        // The null case is named by hand, so that the trace does not depend on building a string
        // from a null pointer.
        SCOPED_TRACE(CString(c.text).ToUtf8() + " / " + (c.other != nullptr ? CString(c.other).ToUtf8() : "null"));
        const CString text(c.text);
        // The comparison is for exactly -1, 0 or 1, so a result with only the right sign would
        // fail.
        EXPECT_EQ(c.order, text.Compare(c.other));
        EXPECT_EQ(c.order == 0, text == c.other);
        EXPECT_EQ(c.order != 0, text != c.other);
    }
}

TEST(String, ComparesWithoutRegardToCase)
{
    EXPECT_EQ(0, CString(_T("C:\\Worlds\\A.KVR")).CompareNoCase(_T("c:\\worlds\\a.kvr")));
    // Ё lies outside the run from А to Я and is 0x50 away from its small letter, not 0x20, so
    // folding by one fixed distance would miss it.
    EXPECT_EQ(0, CString::FromUtf8("МИР Ёж").CompareNoCase(CString::FromUtf8("мир ёж")));
    EXPECT_NE(0, CString(_T("a.kvr")).CompareNoCase(_T("a.kv")));
    // With case counted, the small a would sort after the capital A and the result would be
    // positive.
    EXPECT_LT(CString(_T("abc")).CompareNoCase(_T("ABD")), 0);
}

TEST(String, PieceOperations)
{
    CString s(_T("C:\\dir\\world.kvr"));
    // The last backslash is at index 6, so the piece starts at 7, the first letter of the file
    // name.
    EXPECT_EQ(CString(_T("world.kvr")), s.Mid(s.ReverseFind('\\') + 1));
    EXPECT_EQ(CString(_T("C:")), s.Left(2));
    EXPECT_EQ(CString(_T("kvr")), s.Right(3));
    EXPECT_EQ(CString(), s.Mid(100));
    EXPECT_EQ(-1, s.Find(_T("zz")));
    EXPECT_EQ(8, s.Find(_T("orld")));
    CString r(_T("a-b-c"));
    // The replacement contains the text searched for. The search has to go on behind what was
    // inserted, or it would find its own dashes again; the result counts the two places replaced.
    EXPECT_EQ(2, r.Replace(_T("-"), _T("--")));
    EXPECT_EQ(CString(_T("a--b--c")), r);
    EXPECT_EQ(CString(_T("x y")), CString(_T("  x y \t")).Trim());
}

TEST(String, ReplacesPercentOneWithTheArgument)
{
    EXPECT_EQ(CString(_T("C:\\a.kvr was not found.")), AfxFormatString1(_T("%1 was not found."), _T("C:\\a.kvr")));
    // A doubled percent sign comes out as a single one, as in a printf format.
    EXPECT_EQ(CString(_T("x 100% y")), AfxFormatString1(_T("%1 100%% y"), _T("x")));
}

}  // namespace
