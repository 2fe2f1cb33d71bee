/*
 * Reads and writes the tool's world and pattern files, turning the framework's file exceptions
 * into ToolError with the path in the message. Reads go through ReadWhole, which takes a regular
 * file by its length and a stream in chunks, both under a limit. ReadWorld then hands the bytes to
 * the world's Serialize from memory. Writes go through WriteReplacing, which lets a callback fill
 * the safe save's file and commits only after the callback has returned.
 */
#include "tools/kvrtool/WorldFiles.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "framework/core/Archive.h"
#include "framework/core/ArchiveException.h"
#include "framework/core/File.h"
#include "framework/core/FileException.h"
#include "framework/core/SafeSave.h"
#include "tools/kvrtool/Interrupts.h"
#include "world/KestovarDoc.h"

namespace {

constexpr const char* kStandardInput = "-";

CString Native(const std::string& path)
{
    return CString::FromUtf8Escaped(path.c_str());
}

// The framework's message for a file failure, naming the file as the user gave it.
std::string FileMessage(const CFileException& e, const std::string& path)
{
    // The exception is rebuilt with the user's path, so that a failure on "-" is reported as
    // standard input.
    CFileException named(e.m_cause, e.m_lOsError, Native(ShownPath(path)));
    CString text;
    if (!named.GetErrorMessage(text))
        return "Failed to access " + ShownPath(path) + ".";
    return text.ToUtf8Escaped();
}

// A line on the error stream once a read has waited a while: a FIFO without
// a writer, a terminal, a pipe whose writer is slow.
class WaitNotice
{
public:
    // The thread starts in the initializer list and uses the mutex, condition and flag at once, so
    // m_thread has to stay the last member. It holds out and path by reference; both must outlive
    // this object, whose destructor joins the thread.
    WaitNotice(std::ostream& out, const std::string& path) : m_thread([this, &out, path] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_done.wait_for(lock, std::chrono::seconds(2), [this] { return m_finished; }))
            out << "kvrtool: waiting for " << ShownPath(path) << " to be written (it is not a regular file)\n"
                << std::flush;
    })
    {
    }
    ~WaitNotice()
    {
        {
            // Setting the flag under the mutex keeps the change from falling between the thread's
            // test of it and its wait, where the notification would be lost and the join would
            // last the full two seconds.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

// The whole of a file, a pipe, a FIFO or a device, refused once it holds more
// than limit bytes; tooLarge(length) is the message then, given the length of
// a regular file (nothing for a stream, which is read only to just past the limit).
std::string ReadWhole(const std::string& path, std::uint64_t limit, std::ostream& waitNotice,
                      const std::function<std::string(std::optional<std::uint64_t> length)>& tooLarge)
{
    const bool standardInput = path == kStandardInput;
    const CFile::Kind kind = standardInput ? CFile::Kind::other : CFile::KindOf(Native(path));
    if (kind == CFile::Kind::folder)
        throw ToolError(path + " is a folder, not a file");
    // Made before the file is opened, because opening a FIFO without a writer can itself block. It
    // lives until the function returns or throws, so the two seconds cover both the open and the
    // read.
    std::unique_ptr<WaitNotice> notice;
    if (kind == CFile::Kind::other)
        notice = std::make_unique<WaitNotice>(waitNotice, path);
    CFile file;
    CFileException fe;
    const BOOL opened = standardInput ? file.OpenStandardInput(&fe)
                                      : file.Open(Native(path), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &fe);
    if (!opened)
        throw ToolError(FileMessage(fe, path));
    try
    {
        std::string bytes;
        if (kind == CFile::Kind::regular)
        {
            const std::uint64_t length = file.GetLength();
            // Checked before the resize, so that an oversized file costs no memory.
            if (length > limit)
                throw ToolError(tooLarge(length));
            bytes.resize(static_cast<size_t>(length));
            // The second resize drops the tail if fewer bytes came than the length promised.
            bytes.resize(file.Read(bytes.data(), static_cast<UINT>(length)));
        }
        else
        {
            // A stream is read to its end, or until it holds more than the limit.
            constexpr size_t kChunk = 1 << 20;
            for (;;)
            {
                const size_t had = bytes.size();
                // Asks for at most one byte past the limit, enough to tell a full stream from one
                // that is too long. With a limit of 262154 the first request is 262155 bytes. had
                // never exceeds limit here, since the check below throws first, so want is at
                // least 1 and a read of 0 means the end.
                const size_t want = static_cast<size_t>(std::min<std::uint64_t>(kChunk, limit + 1 - had));
                bytes.resize(had + want);
                const UINT got = file.Read(bytes.data() + had, static_cast<UINT>(want));
                bytes.resize(had + got);
                if (got == 0)
                    break;
                if (bytes.size() > limit)
                    throw ToolError(tooLarge(std::nullopt));
            }
        }
        file.Close();
        return bytes;
    }
    catch (const CFileException& e)
    {
        throw ToolError(FileMessage(e, path));
    }
}

// A world file's bytes, read by the world's Serialize as from the file.
class CBytesFile : public CFile
{
public:
    // Keeps a reference, so the string must outlive this object.
    explicit CBytesFile(const std::string& bytes) : m_bytes(bytes) {}
    UINT Read(void* pBuffer, UINT nCount) override
    {
        // Gives what is left when more is asked for, and 0 at the end; m_at therefore never passes
        // the size.
        const size_t n = std::min<size_t>(nCount, m_bytes.size() - m_at);
        std::memcpy(pBuffer, m_bytes.data() + m_at, n);
        m_at += n;
        return static_cast<UINT>(n);
    }

private:
    const std::string& m_bytes;
    size_t m_at = 0;
};

void WriteReplacing(const std::string& path, const std::function<void(CFile&)>& write)
{
    // An interrupt waits until the file is whole and nothing is left beside
    // it; a device or FIFO, written directly, may keep the tool waiting, and
    // an interrupt then ends it at once.
    std::optional<InterruptsHeld> held;
    if (CFile::KindOf(CFile::ResolveLinks(Native(path))) != CFile::Kind::other)
        held.emplace();
    CFileException fe;
    // Declared after held and so destroyed before it: interrupts stay held until the save has
    // cleaned up.
    CSafeSave save;
    if (!save.Begin(Native(path), &fe))
        throw ToolError(FileMessage(fe, path));
    try
    {
        write(save.File());
        if (!save.Commit(&fe))
            throw ToolError(FileMessage(fe, path));
    }
    catch (const CFileException& e)
    {
        save.Abort();
        throw ToolError(FileMessage(e, path));
    }
    catch (const CException&)
    {
        // Other framework exceptions, such as the archive's, carry no file error to report, so the
        // message is a general one. The handler for CFileException has to come first to keep its
        // cause.
        save.Abort();
        throw ToolError("Failed to write " + ShownPath(path) + ".");
    }
}

}  // namespace

std::string ShownPath(const std::string& path)
{
    return path == kStandardInput ? "standard input" : path;
}

std::unique_ptr<CKestovarDoc> MakeWorld()
{
    auto world = std::make_unique<CKestovarDoc>();
    // Only the year and the cells are set here; the other settings stay as the document's
    // constructor left them.
    world->m_nYears = 0;
    std::memset(world->m_cells, 0, sizeof(world->m_cells));
    return world;
}

void ReadWorld(const std::string& path, CKestovarDoc& world, std::ostream& waitNotice)
{
    // The limit is the exact length, so longer input is refused inside ReadWhole: a regular file
    // of 300000 bytes is reported with that number, a pipe as holding more than 262154.
    const std::string bytes = ReadWhole(path, kWorldFileLength, waitNotice, [&path](std::optional<std::uint64_t> length) {
        return ShownPath(path) + " is not a Kestovar world: it holds " +
               (length ? std::to_string(*length) : "more than " + std::to_string(kWorldFileLength)) +
               " bytes, a world file " + std::to_string(kWorldFileLength);
    });
    // Only input that is too short gets this far. The check comes before Serialize, so a file of
    // the wrong length leaves world unchanged.
    if (bytes.size() != kWorldFileLength)
        throw ToolError(ShownPath(path) + " is not a Kestovar world: it holds " + std::to_string(bytes.size()) +
                        " bytes, a world file " + std::to_string(kWorldFileLength));
    try
    {
        CBytesFile file(bytes);
        CArchive ar(&file, CArchive::load);
        world.Serialize(ar);
        ar.Close();
    }
    catch (const CArchiveException&)
    {
        throw ToolError(ShownPath(path) + " is not a Kestovar world: it ended before the last cell");
    }
}

void CheckWritable(const std::string& path)
{
    // Held for the whole check, so that an interrupt cannot cut it off halfway.
    const InterruptsHeld held;
    CFileException fe;
    if (!CSafeSave::CanSave(Native(path), &fe))
        throw ToolError(FileMessage(fe, path));
}

void WriteWorld(const std::string& path, CKestovarDoc& world)
{
    WriteReplacing(path, [&world](CFile& file) {
        CArchive ar(&file, CArchive::store);
        world.Serialize(ar);
        // Close flushes the archive's buffer into the file. It must happen before WriteReplacing
        // commits, and inside its try block, so that a failed last write is reported.
        ar.Close();
    });
}

std::string ReadTextFile(const std::string& path, std::ostream& waitNotice)
{
    // A regular file of 70000000 bytes gives "(70000000 bytes, at most 67108864)", a stream "(more
    // than 67108864 bytes)".
    std::string text = ReadWhole(path, kMaxTextLength, waitNotice, [&path](std::optional<std::uint64_t> length) {
        return ShownPath(path) + " is too large for a pattern file (" +
               (length ? std::to_string(*length) + " bytes, at most " : "more than ") + std::to_string(kMaxTextLength) +
               (length ? ")" : " bytes)");
    });
    if (text.empty())
        throw ToolError(ShownPath(path) + " is empty: it holds no pattern");
    return text;
}

void WriteFileReplacing(const std::string& path, std::string_view bytes)
{
    // The length is passed as a UINT, so bytes must stay below 4 GiB.
    WriteReplacing(path, [bytes](CFile& file) { file.Write(bytes.data(), static_cast<UINT>(bytes.size())); });
}

void CheckNotTheInput(const std::string& input, const std::string& output, const char* inputKind)
{
    // Standard input has no path to compare, so it is let through.
    if (input != kStandardInput && CFile::SameFile(Native(input), Native(output)))
        throw ToolError(output + " is the " + inputKind + " " + input + " itself; give another output file");
}
