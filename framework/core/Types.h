#pragma once

// Basic types shared by the framework and the program, defined here on every
// platform so that the windowless code never needs the system headers. Where
// the Win32 headers are included as well, they define the same types and
// values: the typedefs agree and each macro is defined only once.

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned int UINT;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t INT_PTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Text is UTF-16: wchar_t (16 bits) on Windows, char16_t elsewhere.
#ifdef _WIN32
typedef wchar_t TCHAR;
#ifndef _T
#define _T(x) L##x
#endif
#else
typedef char16_t TCHAR;
#define _T(x) u##x
#endif

typedef const TCHAR* LPCTSTR;
typedef TCHAR* LPTSTR;

// Message box styles and results, with the values Win32 gives them.
#ifndef MB_OK
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONINFORMATION 0x00000040u
#endif
#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7
#endif
