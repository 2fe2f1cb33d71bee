#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/WorldFixtures.h"

class TempFolder;

// What one kvrtool command line did, run in-process.
struct ToolResult
{
    int status = -1;
    std::string out;
    std::string err;
};

// Runs kvrtool with the arguments (without the program name); no terminal.
ToolResult RunKvrtool(const std::vector<std::string>& args);

// A world file's bytes as the format lays them out: magnification, year,
// lifetime, infinite byte, then the cells column by column.
struct WorldBytes
{
    std::int32_t zoom = 1;
    std::int32_t years = 0;
    std::uint8_t lifetime = 32;
    std::uint8_t infinite = 0;
    Field field;
};

std::vector<std::uint8_t> EncodeWorld(const WorldBytes& world);
// Fails the current test (and gives an empty world) unless bytes is a whole world file.
WorldBytes DecodeWorld(const std::vector<std::uint8_t>& bytes);

// UTF-8 path of a file in the folder, for the command line.
std::string PathIn(const TempFolder& folder, const char* name);
void WriteText(const TempFolder& folder, const char* name, const std::string& text);
std::string ReadText(const TempFolder& folder, const char* name);
void WriteWorldFile(const TempFolder& folder, const char* name, const WorldBytes& world);
WorldBytes ReadWorldFile(const TempFolder& folder, const char* name);
