#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

class CKestovarDoc;

// A failure the tool reports as it stands: one line, naming the file.
class ToolError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The length of a world file: magnification, year, lifetime, infinite switch, cells.
constexpr std::uint64_t kWorldFileLength = 262154;

// A world with the record's settings at construction (magnification 1,
// lifetime 32, infinite switch off), year 0 and no living cell.
std::unique_ptr<CKestovarDoc> MakeWorld();

// Reads a world file through the world's own Serialize. Anything but a file of
// exactly kWorldFileLength bytes is refused. Paths are UTF-8; messages name the
// file as given. Throws ToolError.
void ReadWorld(const std::string& path, CKestovarDoc& world);
// Writes the world through its Serialize to a temporary file beside path, then
// puts it in path's place; on any failure path is untouched and nothing is left.
void WriteWorld(const std::string& path, CKestovarDoc& world);

// Throws ToolError when path could not be written as WriteWorld writes it:
// an existing file that cannot be opened for writing, or a folder where no
// file can be made. Leaves nothing behind.
void CheckWritable(const std::string& path);

// The whole of a text file (at most 64 MiB).
std::string ReadTextFile(const std::string& path);
// Writes bytes to path as WriteWorld does.
void WriteFileReplacing(const std::string& path, std::string_view bytes);
