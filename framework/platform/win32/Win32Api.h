#pragma once

// The Win32 API as the framework's window layer uses it: Unicode, and no
// min/max macros.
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

// CString::LoadString is a member of the framework's own string; the API's
// function is called by its real name, LoadStringW.
#undef LoadString
