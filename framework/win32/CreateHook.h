#pragma once

#include "framework/platform/win32/Win32Api.h"

class CWnd;

// Links a window that CreateWindowEx makes to its object before the window's
// first message, through a CBT hook on the creating thread (installed once).
class CCreateHook
{
public:
    // pWnd's window is about to be made on this thread.
    static void Begin(CWnd* pWnd);
    // CreateWindowEx returned: whether pWnd was never linked, because no window
    // was made at all.
    static bool End(const CWnd* pWnd);

private:
    static LRESULT CALLBACK OnCbt(int nCode, WPARAM wParam, LPARAM lParam);
};
