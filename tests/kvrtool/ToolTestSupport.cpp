/*
 * Helpers that let the tests run the tool inside their own process and build or inspect its world
 * files. RunKvrtool captures status and output, while EncodeWorld and DecodeWorld spell out the
 * byte layout separately from the tool, and must be changed together. The remaining functions join
 * these to files in a temporary folder.
 */
#include "tests/kvrtool/ToolTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/TempFolder.h"
#include "tools/kvrtool/Commands.h"

ToolResult RunKvrtool(const std::vector<std::string>& args)
{
    // Holds pointers into args, which outlives the call.
    std::vector<const char*> argv{"kvrtool"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    ToolResult result;
    result.status = RunTool(static_cast<int>(argv.size()), argv.data(), out, err, false);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::vector<std::uint8_t> EncodeWorld(const WorldBytes& world)
{
    std::vector<std::uint8_t> b;
    // Lowest byte first, so a zoom of 3 becomes 3, 0, 0, 0.
    for (std::int32_t v : {world.zoom, world.years})
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    b.push_back(world.lifetime);
    b.push_back(world.infinite);
    for (int c = 0; c < kWorldSize; ++c)
        for (int r = 0; r < kWorldSize; ++r)
            b.push_back(world.field.at(r, c));
    return b;
}

WorldBytes DecodeWorld(const std::vector<std::uint8_t>& bytes)
{
    WorldBytes world;
    EXPECT_EQ(262154u, bytes.size());
    // EXPECT_EQ lets the function go on, so this return is what prevents reads past the end. The
    // size is 10 header bytes plus 512 * 512 cells.
    if (bytes.size() != 262154u)
        return world;
    auto int32 = [&bytes](size_t at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
        return static_cast<std::int32_t>(v);
    };
    world.zoom = int32(0);
    world.years = int32(4);
    world.lifetime = bytes[8];
    world.infinite = bytes[9];
    // The column is the outer index: row 5, column 7 is at 10 + 7 * 512 + 5 = 3599.
    for (int c = 0; c < kWorldSize; ++c)
        for (int r = 0; r < kWorldSize; ++r)
            world.field.at(r, c) = bytes[10 + static_cast<size_t>(c) * kWorldSize + static_cast<size_t>(r)];
    return world;
}

std::string PathIn(const TempFolder& folder, const char* name)
{
    return folder.File(name).ToUtf8();
}

void WriteText(const TempFolder& folder, const char* name, const std::string& text)
{
    WriteBytes(folder.File(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const TempFolder& folder, const char* name)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(folder.File(name));
    return std::string(bytes.begin(), bytes.end());
}

void WriteWorldFile(const TempFolder& folder, const char* name, const WorldBytes& world)
{
    WriteBytes(folder.File(name), EncodeWorld(world));
}

WorldBytes ReadWorldFile(const TempFolder& folder, const char* name)
{
    return DecodeWorld(ReadBytes(folder.File(name)));
}
