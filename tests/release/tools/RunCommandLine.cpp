// Starts a program with a command line given as it stands, as a Windows
// administrator's script types it (setup.exe /S /D=C:\Some Folder\Kestovar:
// the folder unquoted and last), waits for it and returns its exit code.
//
//   kestovar_run_command_line PROGRAM [ARGUMENTS]
//
// The command line is "PROGRAM" ARGUMENTS, the program quoted. Exit status:
// the program's, or 255 when it could not be started (with a line on stderr),
// 254 on a wrong call.

#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::fputs("usage: kestovar_run_command_line PROGRAM [ARGUMENTS]\n", stderr);
        return 254;
    }
    std::wstring line = L"\"" + std::wstring(argv[1]) + L"\"";
    if (argc == 3)
        line += L" " + std::wstring(argv[2]);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(argv[1], line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    {
        std::fprintf(stderr, "CreateProcessW failed: %lu\n", ::GetLastError());
        return 255;
    }
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 255;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
