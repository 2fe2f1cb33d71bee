#include "tools/kvrtool/WorldFiles.h"

#include <cstring>
#include <functional>

#include "framework/core/Archive.h"
#include "framework/core/ArchiveException.h"
#include "framework/core/File.h"
#include "framework/core/FileException.h"
#include "world/KestovarDoc.h"

namespace {

constexpr std::uint64_t kMaxTextLength = 64u << 20;

// The framework's message for a file failure, naming the file as the user gave it.
std::string FileMessage(const CFileException& e, const std::string& path)
{
    CFileException named(e.m_cause, e.m_lOsError, CString::FromUtf8(path.c_str()));
    CString text;
    if (!named.GetErrorMessage(text))
        return "Failed to access " + path + ".";
    return text.ToUtf8();
}

void OpenForReading(CFile& file, const std::string& path)
{
    CFileException fe;
    if (!file.Open(CString::FromUtf8(path.c_str()), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &fe))
        throw ToolError(FileMessage(fe, path));
}

// The write through a temporary file: nothing of an existing target changes
// until the new file is complete and closed, and the temporary file is removed
// on every way out but success.
void WriteReplacing(const std::string& path, const std::function<void(CFile&)>& write)
{
    const CString target = CString::FromUtf8(path.c_str());
    CFileException fe;
    if (CFile::Exists(target) && !CFile::CanWriteExisting(target, &fe))
        throw ToolError(FileMessage(fe, path));
    CFile temp;
    if (!temp.CreateTempBeside(target, &fe))
        throw ToolError(FileMessage(fe, path));
    const CString tempPath = temp.GetFilePath();
    auto fail = [&](const std::string& message) {
        temp.Abort();
        CFile::Remove(tempPath);
        return ToolError(message);
    };
    try
    {
        write(temp);
        temp.Flush();
        temp.Close();
    }
    catch (const CFileException& e)
    {
        throw fail(FileMessage(e, path));
    }
    catch (const CException&)
    {
        throw fail("Failed to write " + path + ".");
    }
    if (!CFile::MoveReplacing(tempPath, target, &fe))
        throw fail(FileMessage(fe, path));
}

}  // namespace

std::unique_ptr<CKestovarDoc> MakeWorld()
{
    auto world = std::make_unique<CKestovarDoc>();
    world->m_nYears = 0;
    std::memset(world->m_cells, 0, sizeof(world->m_cells));
    return world;
}

void ReadWorld(const std::string& path, CKestovarDoc& world)
{
    CFile file;
    OpenForReading(file, path);
    try
    {
        const std::uint64_t length = file.GetLength();
        if (length != kWorldFileLength)
            throw ToolError(path + " is not a Kestovar world: it holds " + std::to_string(length) +
                            " bytes, a world file " + std::to_string(kWorldFileLength));
        CArchive ar(&file, CArchive::load);
        world.Serialize(ar);
        ar.Close();
        file.Close();
    }
    catch (const CFileException& e)
    {
        throw ToolError(FileMessage(e, path));
    }
    catch (const CArchiveException&)
    {
        throw ToolError(path + " is not a Kestovar world: it ended before the last cell");
    }
}

void CheckWritable(const std::string& path)
{
    const CString target = CString::FromUtf8(path.c_str());
    CFileException fe;
    if (CFile::Exists(target) && !CFile::CanWriteExisting(target, &fe))
        throw ToolError(FileMessage(fe, path));
    CFile probe;
    if (!probe.CreateTempBeside(target, &fe))
        throw ToolError(FileMessage(fe, path));
    const CString probePath = probe.GetFilePath();
    probe.Abort();
    CFile::Remove(probePath);
}

void WriteWorld(const std::string& path, CKestovarDoc& world)
{
    WriteReplacing(path, [&world](CFile& file) {
        CArchive ar(&file, CArchive::store);
        world.Serialize(ar);
        ar.Close();
    });
}

std::string ReadTextFile(const std::string& path)
{
    CFile file;
    OpenForReading(file, path);
    try
    {
        const std::uint64_t length = file.GetLength();
        if (length > kMaxTextLength)
            throw ToolError(path + " is too large for a pattern file (" + std::to_string(length) + " bytes)");
        std::string text(static_cast<size_t>(length), '\0');
        const UINT got = file.Read(text.data(), static_cast<UINT>(length));
        text.resize(got);
        file.Close();
        return text;
    }
    catch (const CFileException& e)
    {
        throw ToolError(FileMessage(e, path));
    }
}

void WriteFileReplacing(const std::string& path, std::string_view bytes)
{
    WriteReplacing(path, [bytes](CFile& file) { file.Write(bytes.data(), static_cast<UINT>(bytes.size())); });
}
