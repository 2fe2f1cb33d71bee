// Reads a program file's version resource and icons, as Explorer's
// properties page shows them.
//
//   kestovar_file_version FILE
//
// Prints, one a line, UTF-8: "version A.B.C.D" (the fixed file version),
// "product A.B.C.D", then "NAME VALUE" for ProductName, FileVersion,
// ProductVersion, CompanyName, FileDescription and LegalCopyright of the
// first translation, "icons N" and "icon HASH", a digest of the first icon's
// pixels at the large size. Exit status 0 when the file has a version
// resource, 1 when not, 2 on a wrong call.

#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void PrintLine(const std::wstring& line)
{
    const std::wstring text = line + L"\n";
    const int bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), bytes, nullptr,
                          nullptr);
    std::fwrite(out.data(), 1, out.size(), stdout);
}

std::wstring Quad(DWORD high, DWORD low)
{
    return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." + std::to_wstring(HIWORD(low)) +
           L"." + std::to_wstring(LOWORD(low));
}

// FNV-1a over the first icon's colour and mask bits, as 32-bit pixels.
std::wstring IconDigest(const wchar_t* file)
{
    HICON icon = nullptr;
    if (::ExtractIconExW(file, 0, &icon, nullptr, 1) == 0 || icon == nullptr)
        return L"none";
    ICONINFO info{};
    std::uint32_t hash = 2166136261u;
    if (::GetIconInfo(icon, &info))
    {
        HDC dc = ::GetDC(nullptr);
        for (HBITMAP bitmap : {info.hbmColor, info.hbmMask})
        {
            BITMAP bm{};
            if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(bm), &bm) == 0)
                continue;
            BITMAPINFO bi{};
            bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
            bi.bmiHeader.biWidth = bm.bmWidth;
            bi.bmiHeader.biHeight = bm.bmHeight;
            bi.bmiHeader.biPlanes = 1;
            bi.bmiHeader.biBitCount = 32;
            bi.bmiHeader.biCompression = BI_RGB;
            std::vector<BYTE> bits(static_cast<std::size_t>(bm.bmWidth) * bm.bmHeight * 4);
            ::GetDIBits(dc, bitmap, 0, bm.bmHeight, bits.data(), &bi, DIB_RGB_COLORS);
            for (BYTE b : bits)
                hash = (hash ^ b) * 16777619u;
            ::DeleteObject(bitmap);
        }
        ::ReleaseDC(nullptr, dc);
    }
    ::DestroyIcon(icon);
    wchar_t text[16];
    std::swprintf(text, 16, L"%08x", hash);
    return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fputs("usage: kestovar_file_version FILE\n", stderr);
        return 2;
    }
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(argv[1], &handle);
    std::vector<BYTE> data(size);
    if (size == 0 || !::GetFileVersionInfoW(argv[1], 0, size, data.data()))
        return 1;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr)
    {
        PrintLine(L"version " + Quad(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
        PrintLine(L"product " + Quad(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
    }
    struct Translation
    {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    if (::VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                         &length) &&
        length >= sizeof(Translation))
    {
        wchar_t prefix[64];
        std::swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translations[0].language,
                      translations[0].codePage);
        for (const wchar_t* name : {L"ProductName", L"FileVersion", L"ProductVersion", L"CompanyName",
                                    L"FileDescription", L"LegalCopyright"})
        {
            wchar_t* value = nullptr;
            if (::VerQueryValueW(data.data(), (std::wstring(prefix) + name).c_str(), reinterpret_cast<void**>(&value),
                                 &length) &&
                value != nullptr)
                PrintLine(std::wstring(name) + L" " + value);
        }
    }
    PrintLine(L"icons " + std::to_wstring(::ExtractIconExW(argv[1], -1, nullptr, nullptr, 0)));
    PrintLine(L"icon " + IconDigest(argv[1]));
    return 0;
}
