// Opens a file as a double click in the shell does: ShellExecuteW with the
// "open" verb, through the file type's registration.
//
//   kestovar_shell_open FILE
//
// Exit status 0 when the shell started the registered program, 1 when it
// could not (the shell's code is printed), 2 on a wrong call.

#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fputs("usage: kestovar_shell_open FILE\n", stderr);
        return 2;
    }
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const auto result =
        reinterpret_cast<std::intptr_t>(::ShellExecuteW(nullptr, L"open", argv[1], nullptr, nullptr, SW_SHOWNORMAL));
    ::CoUninitialize();
    if (result <= 32)
    {
        std::fprintf(stderr, "ShellExecuteW failed: %d\n", static_cast<int>(result));
        return 1;
    }
    return 0;
}
