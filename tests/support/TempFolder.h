#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "framework/core/String.h"

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The full path of a file in the folder, as the framework takes it.
    CString File(const char* name) const;
    // Names of the entries in the folder.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path m_path;
};

CString ToCString(const std::filesystem::path& p);
std::filesystem::path ToPath(const CString& s);
std::vector<std::uint8_t> ReadBytes(const CString& path);
void WriteBytes(const CString& path, const std::vector<std::uint8_t>& bytes);
// A world file in the folder: an empty field, magnification 1, lifetime 32 and the given year count.
CString WriteEmptyWorld(const TempFolder& folder, const char* name, std::uint8_t years);
