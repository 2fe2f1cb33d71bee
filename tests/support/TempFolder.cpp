/*
 * Gives a test its own directory under the system's temporary path. The conversions between
 * CString and std::filesystem paths let tests write, read back and list raw files there.
 */
#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>

CString ToCString(const std::filesystem::path& p)
{
#ifdef _WIN32
    return CString(p.wstring().c_str());
#else
    return CString::FromUtf8(p.string().c_str());
#endif
}

std::filesystem::path ToPath(const CString& s)
{
#ifdef _WIN32
    return std::filesystem::path(s.GetString());
#else
    return std::filesystem::path(s.ToUtf8());
#endif
}

TempFolder::TempFolder()
{
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;)
    {
        m_path = base / ("kvtest-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so a name collision draws
        // another number, while a real error throws and leaves the loop.
        if (std::filesystem::create_directory(m_path))
            break;
    }
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // Owner rights are added first because a read-only entry can stop remove_all, on Windows for
    // example.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ec))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

CString TempFolder::File(const char* name) const
{
    return ToCString(m_path / ToPath(CString::FromUtf8(name)));
}

std::vector<std::string> TempFolder::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::uint8_t> ReadBytes(const CString& path)
{
    // A file that cannot be opened yields an empty vector, just as an empty file does.
    std::ifstream in(ToPath(path), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const CString& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(ToPath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

CString WriteEmptyWorld(const TempFolder& folder, const char* name, std::uint8_t years)
{
    // Whatever is not set below stays zero, which makes the field empty; bytes 0, 4 and 8 take the
    // magnification, the year count and the lifetime.
    std::vector<std::uint8_t> bytes(262154, 0);
    bytes[0] = 1;
    bytes[4] = years;
    bytes[8] = 32;
    const CString path = folder.File(name);
    WriteBytes(path, bytes);
    return path;
}
