#include <iostream>
#include <string>
#include <vector>

#include "tools/kvrtool/Commands.h"

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>

#include "framework/core/String.h"

// The command line comes in UTF-16 and goes on in UTF-8 (a lone surrogate of a
// name as the byte it stands for); so does what is written to the console.
int wmain(int argc, wchar_t** argv)
{
    ::SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(CString(argv[i]).ToUtf8Escaped());
    std::vector<const char*> pointers;
    for (const std::string& arg : args)
        pointers.push_back(arg.c_str());
    DWORD mode = 0;
    const bool terminal = ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
    return RunTool(argc, pointers.data(), std::cout, std::cerr, terminal);
}
#else
#include <unistd.h>

int main(int argc, char** argv)
{
    return RunTool(argc, argv, std::cout, std::cerr, ::isatty(STDERR_FILENO) != 0);
}
#endif
