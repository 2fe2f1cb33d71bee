#include <gtest/gtest.h>

#include "framework/core/String.h"
#include "tests/support/WorldFixtures.h"

namespace {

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

TEST(String, AppendFormatKeepsWhatIsThere)
{
    CString s(_T("Pages "));
    s.AppendFormat(_T("%u-%u"), 3u, 4u);
    EXPECT_EQ(CString(_T("Pages 3-4")), s);
    s.AppendFormat(_T("%s"), _T(""));
    EXPECT_EQ(CString(_T("Pages 3-4")), s);
    s.Format(_T("%d"), 1);
    EXPECT_EQ(CString(_T("1")), s);
}

TEST(String, KeepsRussianTextThroughUtf8)
{
    const char* text = "Время жизни клетки L = %i";
    CString format = CString::FromUtf8(text);
    EXPECT_EQ(25, format.GetLength());
    CString s;
    s.Format(format, 255);
    EXPECT_EQ("Время жизни клетки L = 255", s.ToUtf8());
    EXPECT_EQ(text, format.ToUtf8());
    EXPECT_EQ("\xF0\x9F\x98\x80", CString::FromUtf8("\xF0\x9F\x98\x80").ToUtf8());
}

TEST(String, ComparesWithoutRegardToCase)
{
    EXPECT_EQ(0, CString(_T("C:\\Worlds\\A.KVR")).CompareNoCase(_T("c:\\worlds\\a.kvr")));
    EXPECT_EQ(0, CString::FromUtf8("МИР Ёж").CompareNoCase(CString::FromUtf8("мир ёж")));
    EXPECT_NE(0, CString(_T("a.kvr")).CompareNoCase(_T("a.kv")));
    EXPECT_LT(CString(_T("abc")).CompareNoCase(_T("ABD")), 0);
}

TEST(String, PieceOperations)
{
    CString s(_T("C:\\dir\\world.kvr"));
    EXPECT_EQ(CString(_T("world.kvr")), s.Mid(s.ReverseFind('\\') + 1));
    EXPECT_EQ(CString(_T("C:")), s.Left(2));
    EXPECT_EQ(CString(_T("kvr")), s.Right(3));
    EXPECT_EQ(CString(), s.Mid(100));
    EXPECT_EQ(-1, s.Find(_T("zz")));
    EXPECT_EQ(8, s.Find(_T("orld")));
    CString r(_T("a-b-c"));
    EXPECT_EQ(2, r.Replace(_T("-"), _T("--")));
    EXPECT_EQ(CString(_T("a--b--c")), r);
    EXPECT_EQ(CString(_T("x y")), CString(_T("  x y \t")).Trim());
}

TEST(String, ReplacesPercentOneWithTheArgument)
{
    EXPECT_EQ(CString(_T("C:\\a.kvr was not found.")), AfxFormatString1(_T("%1 was not found."), _T("C:\\a.kvr")));
    EXPECT_EQ(CString(_T("x 100% y")), AfxFormatString1(_T("%1 100%% y"), _T("x")));
}

}  // namespace
