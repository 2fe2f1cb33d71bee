#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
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
// The most a pattern file may hold.
constexpr std::uint64_t kMaxTextLength = 64u << 20;

// Paths are as the command line gives them: UTF-8 on Windows, bytes on POSIX
// (passed through unchanged); "-" is standard input for what is read.
// Messages name the file as given.

// A world with the record's settings at construction (magnification 1,
// lifetime 32, infinite switch off), year 0 and no living cell.
std::unique_ptr<CKestovarDoc> MakeWorld();

// Reads a world file through the world's own Serialize. Anything but exactly
// kWorldFileLength bytes is refused. A pipe, FIFO or device is read to its
// end; while one keeps the tool waiting, a line on waitNotice says so.
// Throws ToolError.
void ReadWorld(const std::string& path, CKestovarDoc& world, std::ostream& waitNotice);
// Writes the world through its Serialize with the framework's safe save (a
// temporary file beside the file, then put in its place, keeping the old
// file's mode and owner; links written through; devices written directly).
// On any failure path is untouched and nothing is left.
void WriteWorld(const std::string& path, CKestovarDoc& world);

// Throws ToolError when path could not be written as WriteWorld writes it:
// an existing file that cannot be opened for writing, or a folder where no
// file can be made. Leaves nothing behind.
void CheckWritable(const std::string& path);

// The whole of a pattern file (at most kMaxTextLength bytes), read as ReadWorld reads.
std::string ReadTextFile(const std::string& path, std::ostream& waitNotice);
// Writes bytes to path as WriteWorld does.
void WriteFileReplacing(const std::string& path, std::string_view bytes);

// Throws ToolError when output names the file input is, however it is named.
void CheckNotTheInput(const std::string& input, const std::string& output, const char* inputKind);

// How messages name a file: the path as given, standard input for "-".
std::string ShownPath(const std::string& path);
