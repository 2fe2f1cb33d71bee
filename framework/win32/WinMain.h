#pragma once

#include "framework/platform/win32/Win32Api.h"

// The framework's start-up: sets the application object's instance data, runs
// its InitInstance and then its message loop. The program's entry point calls it.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow);
