#pragma once

#include "framework/platform/win32/Win32Api.h"

// Links a window that CreateWindowEx makes to its object before the window's
// first message, through a CBT hook on the creating thread (installed once).
// The hook knows the object only as the link function given with it.
class CCreateHook
{
public:
    using LinkFn = void (*)(void* pObject, HWND hWnd);

    // pObject's window is about to be made on this thread; link is called with
    // the new window's handle when it is made.
    static void Begin(void* pObject, LinkFn link);
    // CreateWindowEx returned: whether pObject was never linked, because no
    // window was made at all.
    static bool End(const void* pObject);

private:
    static LRESULT CALLBACK OnCbt(int nCode, WPARAM wParam, LPARAM lParam);
};
