// Reads a shortcut (.lnk) back through the shell's own interfaces, as the
// Start menu does, for the tests to see where it leads.
//
//   kestovar_read_shortcut FILE.lnk
//
// Prints, one a line, UTF-8: "target PATH", "arguments ARGS", "directory DIR",
// "icon PATH,INDEX". Exit status 0 when the shortcut was read, 1 when it could
// not be, 2 on a wrong call.

#include <windows.h>

#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

namespace {

void PrintLine(const wchar_t* name, const std::wstring& value)
{
    const std::wstring line = std::wstring(name) + L" " + value + L"\n";
    const int bytes =
        ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), out.data(), bytes, nullptr,
                          nullptr);
    std::fwrite(out.data(), 1, out.size(), stdout);
}

int Read(const wchar_t* file)
{
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link))))
        return 1;
    int status = 1;
    IPersistFile* persist = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))))
    {
        if (SUCCEEDED(persist->Load(file, STGM_READ)))
        {
            wchar_t text[MAX_PATH * 4] = L"";
            // The target as the shell starts it: from the link's item list,
            // which holds any name (Wine's stored path keeps only the ANSI
            // code page's letters); the stored path when there is no list.
            PIDLIST_ABSOLUTE items = nullptr;
            if (SUCCEEDED(link->GetIDList(&items)) && items != nullptr && ::SHGetPathFromIDListW(items, text))
                status = 0;
            ::CoTaskMemFree(items);
            WIN32_FIND_DATAW data{};
            if (status != 0 && link->GetPath(text, MAX_PATH * 4, &data, SLGP_RAWPATH) == S_OK)
                status = 0;
            if (status == 0)
                PrintLine(L"target", text);
            text[0] = 0;
            link->GetArguments(text, MAX_PATH * 4);
            PrintLine(L"arguments", text);
            text[0] = 0;
            link->GetWorkingDirectory(text, MAX_PATH * 4);
            PrintLine(L"directory", text);
            text[0] = 0;
            int index = 0;
            link->GetIconLocation(text, MAX_PATH * 4, &index);
            PrintLine(L"icon", std::wstring(text) + L"," + std::to_wstring(index));
        }
        persist->Release();
    }
    link->Release();
    return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fputs("usage: kestovar_read_shortcut FILE.lnk\n", stderr);
        return 2;
    }
    if (FAILED(::CoInitialize(nullptr)))
        return 1;
    const int status = Read(argv[1]);
    ::CoUninitialize();
    return status;
}
