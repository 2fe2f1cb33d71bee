#pragma once

// Basic types shared by the framework and the program. On Windows they come
// from the system headers; elsewhere the same definitions are made here, so
// the windowless code builds and is tested on any host.

#include <cstddef>
#include <cstdint>

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>
#ifndef _T
#define _T(x) L##x
#endif

#else

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned int UINT;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t INT_PTR;

#define TRUE 1
#define FALSE 0

// Text is UTF-16: char16_t here, wchar_t (16 bits) on Windows.
typedef char16_t TCHAR;
#define _T(x) u##x

typedef const TCHAR* LPCTSTR;
typedef TCHAR* LPTSTR;

// Message box styles and results, with the values Win32 gives them.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONINFORMATION 0x00000040u
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#endif
