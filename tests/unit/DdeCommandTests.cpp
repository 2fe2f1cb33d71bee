/*
 * Checks ParseDdeCommand from both sides: requests it must take apart into a verb and arguments,
 * and texts it must turn down. The two outcomes differ in what happens to the caller's command,
 * which is filled on success and left as it was on refusal.
 */
#include <gtest/gtest.h>

#include "framework/core/DdeCommand.h"
#include "tests/support/WorldFixtures.h"

namespace {

TEST(DdeCommand, AcceptsTheShellsRequests)
{
    struct Case
    {
        const TCHAR* text;
        const TCHAR* verb;
        std::vector<CString> args;
    };
    // The verb comes back in lower case, and blanks round the brackets, the verb and the argument
    // are skipped, while those inside quotes are kept.
    const Case cases[] = {
        {_T("[open(\"C:\\w\\a.kvr\")]"), _T("open"), {_T("C:\\w\\a.kvr")}},
        {_T("[OPEN(\"a b.kvr\")]"), _T("open"), {_T("a b.kvr")}},
        {_T("  [ open ( \"x\" ) ]  "), _T("open"), {_T("x")}},
        {_T("[print(\"x.kvr\")]"), _T("print"), {_T("x.kvr")}},
        {_T("[printto(\"x.kvr\",\"PDF\",\"winspool\",\"CUPS:PDF\")]"), _T("printto"),
         {_T("x.kvr"), _T("PDF"), _T("winspool"), _T("CUPS:PDF")}},
    };
    for (const Case& c : cases)
    {
        CDdeCommand command;
        // Stops the test on a refusal, since verb and args would then hold nothing to compare.
        ASSERT_TRUE(ParseDdeCommand(c.text, command)) << CString(c.text).ToUtf8();
        EXPECT_EQ(CString(c.verb), command.verb);
        EXPECT_EQ(c.args, command.args);
    }
}

TEST(DdeCommand, RefusesAnythingElse)
{
    const TCHAR* bad[] = {
        _T(""),
        _T("open(\"x\")"),
        _T("[open(x)]"),
        _T("[open(\"x\")"),
        _T("[open(\"x)]"),
        _T("[open(\"\")]"),
        _T("[open(\"x\",\"y\")]"),
        _T("[print()]"),
        _T("[printto(\"x\",\"p\")]"),
        _T("[delete(\"x\")]"),
        _T("[open(\"x\")][open(\"y\")]"),
        _T("[open(\"x\")] trailing"),
        _T("[open1(\"x\")]"),
    };
    for (const TCHAR* text : bad)
    {
        CDdeCommand command;
        // A marker that shows whether a refused text was partly stored.
        command.verb = _T("untouched");
        EXPECT_FALSE(ParseDdeCommand(text, command)) << CString(text).ToUtf8();
        EXPECT_EQ(CString(_T("untouched")), command.verb);
    }
    CDdeCommand command;
    // Well formed apart from its length, so only its size can be the reason for the refusal.
    const CString huge = _T("[open(\"") + CString(TCHAR('a'), 40000) + _T("\")]");
    EXPECT_FALSE(ParseDdeCommand(huge, command));
    EXPECT_FALSE(ParseDdeCommand(nullptr, command));
}

}  // namespace
