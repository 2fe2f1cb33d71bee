/*
 * Checks the reader of toolbar resources, which turns raw bytes into an image size and a list of
 * button ids, or into nothing if the bytes do not form a layout. Bytes builds such a resource from
 * 16-bit words: version, width, height, number of entries, then the entries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/ToolBarResource.h"

namespace {

// The bytes of a resource of these 16-bit words, little-endian.
std::vector<unsigned char> Bytes(const std::vector<WORD>& words)
{
    std::vector<unsigned char> bytes;
    for (const WORD w : words)
    {
        bytes.push_back(static_cast<unsigned char>(w & 0xFF));
        bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    return bytes;
}

TEST(ToolBarResource, ReadsTheImageSizeAndTheEntries)
{
    // The fourth word, 4, counts the entries that follow; a zero among them is kept in its place
    // like any other id.
    const std::vector<unsigned char> bytes = Bytes({1, 16, 15, 4, 57600, 0, 32774, 57601});
    const auto layout = CToolBarResource::Read(bytes.data(), bytes.size());
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ((BarSize{16, 15}), layout->image);
    EXPECT_EQ((std::vector<UINT>{57600, 0, 32774, 57601}), layout->ids);
}

TEST(ToolBarResource, ReadsAtAnyAlignmentAndIgnoresWhatFollowsTheEntries)
{
    // One stray byte first, so the words lie at odd addresses.
    std::vector<unsigned char> bytes = {0xAB};
    // The count is 2, so both sevens at the end lie outside the layout. The entry 0xFFFF must come
    // back as 65535 and not as a negative number widened.
    for (const unsigned char b : Bytes({1, 24, 22, 2, 100, 0xFFFF, 7, 7}))
        bytes.push_back(b);
    const auto layout = CToolBarResource::Read(bytes.data() + 1, bytes.size() - 1);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ((BarSize{24, 22}), layout->image);
    EXPECT_EQ((std::vector<UINT>{100, 0xFFFF}), layout->ids);
}

TEST(ToolBarResource, RefusesWhatIsNotALayout)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // Seven words make 14 bytes; without the last one, the third entry has only its low byte.
    std::vector<unsigned char> cut = Bytes({1, 16, 15, 3, 1, 2, 3});
    cut.pop_back();
    const Case cases[] = {
        {"empty", {}},
        {"a header cut short", Bytes({1, 16, 15})},
        {"version 2", Bytes({2, 16, 15, 1, 100})},
        {"version 0", Bytes({0, 16, 15, 1, 100})},
        {"no width", Bytes({1, 0, 15, 1, 100})},
        {"no height", Bytes({1, 16, 0, 1, 100})},
        {"fewer entries than counted", Bytes({1, 16, 15, 3, 1, 2})},
        {"the last entry cut in half", cut},
        {"a count past the end", Bytes({1, 16, 15, 0xFFFF, 1})},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(CToolBarResource::Read(c.bytes.data(), c.bytes.size()).has_value()) << c.name;
    // A null pointer is refused even when the size given with it would be enough for a header.
    EXPECT_FALSE(CToolBarResource::Read(nullptr, 100).has_value());
    // No entries at all is a layout: a bar without buttons.
    const std::vector<unsigned char> none = Bytes({1, 16, 15, 0});
    ASSERT_TRUE(CToolBarResource::Read(none.data(), none.size()).has_value());
    EXPECT_TRUE(CToolBarResource::Read(none.data(), none.size())->ids.empty());
}

}  // namespace
