/*
 * Checks how a help text is split into topics and how command and window numbers find the topic
 * that claims them. The helper turns a string into a finished book, and most tests then only read
 * that book. The last test parses a second time into the same book, because a new parse has to
 * replace the topics of the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/HelpBook.h"

namespace {

CHelpBook Parse(const std::string& text)
{
    // The result of the member call is dropped, so callers judge success by the topics they find.
    CHelpBook book;
    book.Parse(text.data(), text.size());
    return book;
}

TEST(HelpBook, ReadsTopicsTitlesAndTextLineForLine)
{
    // Line endings are mixed on purpose: the expected text joins lines with "\r\n", loses blank
    // lines at either end of a topic and keeps the one in the middle.
    const CHelpBook book = Parse(
        "\xEF\xBB\xBF# a comment before the first topic\n"
        "text before any topic is no topic\n"
        "@topic   First page  \r\n"
        "\r\n"
        "Line one.\r\n"
        "# comments inside are dropped\r\n"
        "  indented line\r\n"
        "\r\n"
        "Line three \xD0\x9F\xD1\x80\xD0\xBE\xD1\x88\xD0\xBB\xD0\xBE.\r\n"
        "\r\n"
        "@topic Second\n"
        "Only line");
    ASSERT_EQ(book.GetTopics().size(), 2u);
    EXPECT_EQ(book.GetTopics()[0].m_strTitle.ToUtf8(), "First page");
    EXPECT_EQ(book.GetTopics()[0].m_strText.ToUtf8(),
              "Line one.\r\n  indented line\r\n\r\nLine three \xD0\x9F\xD1\x80\xD0\xBE\xD1\x88\xD0\xBB\xD0\xBE.");
    EXPECT_EQ(book.GetTopics()[1].m_strTitle.ToUtf8(), "Second");
    EXPECT_EQ(book.GetTopics()[1].m_strText.ToUtf8(), "Only line");
    EXPECT_EQ(book.FindTitle(_T("Second")), 1);
    EXPECT_EQ(book.FindTitle(_T("Third")), -1);
}

TEST(HelpBook, MapsCommandsWindowsAndRangesToTheirTopics)
{
    const CHelpBook book = Parse(
        "@topic A\n"
        "@command 57600 57601\n"
        "@window 128\n"
        "@topic B\n"
        "@command 57616-57618 junk 5x 70000 9-3\n"
        "@window 59393\n");
    struct Case
    {
        std::uint32_t context;
        int topic;
    };
    const Case cases[] = {
        {HID_BASE_COMMAND + 57600, 0}, {HID_BASE_COMMAND + 57601, 0}, {HID_BASE_RESOURCE + 128, 0},
        {HID_BASE_COMMAND + 57616, 1}, {HID_BASE_COMMAND + 57617, 1}, {HID_BASE_COMMAND + 57618, 1},
        {HID_BASE_RESOURCE + 59393, 1},
        // A command and a window of the same number are different contexts.
        {HID_BASE_RESOURCE + 57600, -1}, {HID_BASE_COMMAND + 128, -1}, {HID_BASE_COMMAND + 57619, -1},
        {HID_BASE_COMMAND + 5, -1}, {HID_BASE_COMMAND + 9, -1}, {HID_BASE_COMMAND + 3, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(book.FindContext(c.context), c.topic);
    }
    // The range 57616-57618 gives three contexts and the window one; the four malformed or
    // reversed items add none.
    EXPECT_EQ(book.GetTopics()[1].m_contexts.size(), 4u);
}

TEST(HelpBook, TextWithoutTopicsGivesNone)
{
    CHelpBook book = Parse("@topic Old\n");
    ASSERT_EQ(book.GetTopics().size(), 1u);
    const std::string none = "# only a comment\nand text\n";
    EXPECT_FALSE(book.Parse(none.data(), none.size()));
    EXPECT_TRUE(book.GetTopics().empty());
    EXPECT_FALSE(book.Parse(nullptr, 0));
    // A resource padded with NULs ends at the first one.
    const std::string padded("@topic T\nx\n\0\0@topic U\n", 22);
    // The length 22 is passed explicitly, since a string built from the literal alone would
    // already stop at the first NUL.
    EXPECT_TRUE(book.Parse(padded.data(), padded.size()));
    ASSERT_EQ(book.GetTopics().size(), 1u);
    EXPECT_EQ(book.GetTopics()[0].m_strText.ToUtf8(), "x");
}

}  // namespace
