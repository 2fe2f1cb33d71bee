/*
 * Feeds whole command lines to CCommandLineInfo::ParseCommandLine and compares the fields it
 * fills. The rows of each table run against a fresh object, so no command or name carries over
 * from one row to the next. The first test covers which switch gives which command, the second the
 * places that words without a switch take, and the third how quotes and backslashes shape one
 * word. A row that fails does not stop the rows after it.
 */
#include <gtest/gtest.h>

#include "framework/core/CommandLineInfo.h"
#include "tests/support/WorldFixtures.h"

namespace {

TEST(CommandLineInfo, SwitchesAndParameters)
{
    struct Case
    {
        const TCHAR* line;
        CCommandLineInfo::ShellCommand command;
        const TCHAR* file;
        // Independent of the command: "/Unregister /Embedding" sets both, and "/embedding
        // world.kvr" still opens the file.
        bool embedded;
    };
    // The one-letter switch and dde match in exact case, while the register, unregister and
    // embedding words match in any case. A switch that is not recognised is passed over without
    // using up a place, so "/whatever world.kvr /x" still opens world.kvr.
    const Case cases[] = {
        {_T(""), CCommandLineInfo::FileNew, _T(""), false},
        {_T("world.kvr"), CCommandLineInfo::FileOpen, _T("world.kvr"), false},
        {_T("\"C:\\My Worlds\\a b.kvr\""), CCommandLineInfo::FileOpen, _T("C:\\My Worlds\\a b.kvr"), false},
        {_T("/p world.kvr"), CCommandLineInfo::FilePrint, _T("world.kvr"), false},
        {_T("-p world.kvr"), CCommandLineInfo::FilePrint, _T("world.kvr"), false},
        {_T("/P world.kvr"), CCommandLineInfo::FileOpen, _T("world.kvr"), false},  // exact case only
        {_T("/Register"), CCommandLineInfo::AppRegister, _T(""), false},
        {_T("/register"), CCommandLineInfo::AppRegister, _T(""), false},
        {_T("-REGSERVER"), CCommandLineInfo::AppRegister, _T(""), false},
        {_T("/Unregister /Embedding"), CCommandLineInfo::AppUnregister, _T(""), true},
        {_T("/unregserver"), CCommandLineInfo::AppUnregister, _T(""), false},
        {_T("/dde"), CCommandLineInfo::FileDDE, _T(""), false},
        {_T("/DDE"), CCommandLineInfo::FileNew, _T(""), false},
        {_T("/whatever world.kvr /x"), CCommandLineInfo::FileOpen, _T("world.kvr"), false},
        {_T("/embedding world.kvr"), CCommandLineInfo::FileOpen, _T("world.kvr"), true},
    };
    for (const Case& c : cases)
    {
        // Names the failing row in UTF-8, whatever character type TCHAR is.
        SCOPED_TRACE(CString(c.line).ToUtf8());
        CCommandLineInfo info;
        info.ParseCommandLine(c.line);
        EXPECT_EQ(c.command, info.m_nShellCommand);
        EXPECT_EQ(CString(c.file), info.m_strFileName);
        EXPECT_EQ(c.embedded, info.m_bRunEmbedded != FALSE);
    }
}

// Each parameter takes its place, an empty one too.
TEST(CommandLineInfo, PrintToTakesPrinterDriverAndPort)
{
    struct Case
    {
        const TCHAR* line;
        CCommandLineInfo::ShellCommand command;
        const TCHAR* file;
        const TCHAR* printer;
        const TCHAR* driver;
        const TCHAR* port;
    };
    // Places count across the whole line, before and after the switch: in "w.kvr /pt P D O extra"
    // the file comes first, P, D and O follow, and the fifth word is dropped. In the last two rows
    // the empty word holds the file's place, so w.kvr does not become the file name, and without a
    // switch the command stays FileNew.
    const Case cases[] = {
        {_T("/pt \"w.kvr\" \"PDF Printer\" winspool \"CUPS:PDF\""), CCommandLineInfo::FilePrintTo, _T("w.kvr"),
         _T("PDF Printer"), _T("winspool"), _T("CUPS:PDF")},
        {_T("w.kvr /pt P D O extra"), CCommandLineInfo::FilePrintTo, _T("w.kvr"), _T("P"), _T("D"), _T("O")},
        {_T("/pt \"\" \"Printer\" \"Driver\" \"Port\""), CCommandLineInfo::FilePrintTo, _T(""), _T("Printer"),
         _T("Driver"), _T("Port")},
        {_T("/pt w.kvr \"\" \"Driver\" \"Port\""), CCommandLineInfo::FilePrintTo, _T("w.kvr"), _T(""), _T("Driver"),
         _T("Port")},
        {_T("/pt w.kvr P \"\" \"Port\""), CCommandLineInfo::FilePrintTo, _T("w.kvr"), _T("P"), _T(""), _T("Port")},
        {_T("/pt \"\" \"\" \"\" \"Port\""), CCommandLineInfo::FilePrintTo, _T(""), _T(""), _T(""), _T("Port")},
        {_T("/p \"\" w.kvr"), CCommandLineInfo::FilePrint, _T(""), _T(""), _T(""), _T("")},
        {_T("\"\" w.kvr"), CCommandLineInfo::FileNew, _T(""), _T(""), _T(""), _T("")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.line).ToUtf8());
        CCommandLineInfo info;
        info.ParseCommandLine(c.line);
        EXPECT_EQ(c.command, info.m_nShellCommand);
        EXPECT_EQ(CString(c.file), info.m_strFileName);
        EXPECT_EQ(CString(c.printer), info.m_strPrinterName);
        EXPECT_EQ(CString(c.driver), info.m_strDriverName);
        EXPECT_EQ(CString(c.port), info.m_strPortName);
    }
}

TEST(CommandLineInfo, QuotesAndBackslashesFollowTheSystemsRules)
{
    struct Case
    {
        const TCHAR* line;
        const TCHAR* file;
    };
    // Backslashes that no quote follows stand for themselves. In the fifth row each doubled quote
    // gives one, the last quote closes the word, and x is a second word. Quotes inside a word do
    // not split it, so the last row keeps its space.
    const Case cases[] = {
        // Three backslashes before a quote: one backslash and the quote; two before the end: one.
        {_T("\"a\\\\\\\"b\\\\\" ignored"), _T("a\\\"b\\")},
        {_T("C:\\dir\\w.kvr"), _T("C:\\dir\\w.kvr")},
        {_T("\"C:\\dir\\\\\""), _T("C:\\dir\\")},
        // Two quotes inside quotes give one, and the quotes stay open.
        {_T("\"a\"\"b c\""), _T("a\"b c")},
        {_T("\"say \"\"hi\"\"\" x"), _T("say \"hi\"")},
        {_T("a\"b c\"d"), _T("ab cd")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.line).ToUtf8());
        CCommandLineInfo info;
        info.ParseCommandLine(c.line);
        EXPECT_EQ(CString(c.file), info.m_strFileName);
    }
}

}  // namespace
