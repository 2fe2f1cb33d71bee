#pragma once

#include <windows.h>

#include "framework/win32/Rect.h"

// One mouse entry for SendInput; with MOUSEEVENTF_ABSOLUTE at pt (screen pixels).
inline INPUT MouseInput(DWORD dwFlags, CPoint pt = CPoint())
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = dwFlags;
    if (dwFlags & MOUSEEVENTF_ABSOLUTE)
    {
        in.mi.dx = (pt.x * 65535 + ::GetSystemMetrics(SM_CXSCREEN) / 2) / (::GetSystemMetrics(SM_CXSCREEN) - 1);
        in.mi.dy = (pt.y * 65535 + ::GetSystemMetrics(SM_CYSCREEN) / 2) / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    return in;
}
