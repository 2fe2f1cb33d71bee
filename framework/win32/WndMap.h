#pragma once

#include "framework/platform/win32/Win32Api.h"

class CWnd;

// The link from each window of this thread to its object, by handle: made when
// an object is attached to its window and undone when it is detached. Every
// message dispatched looks its window up here; a window property would hold the
// same link, but under Wine reading one is a round trip to the window server.
class CWndMap
{
public:
    // The object linked to hWnd on this thread, or null.
    static CWnd* Lookup(HWND hWnd);
    static void Link(HWND hWnd, CWnd* pWnd);
    // Undoes hWnd's link when it is to pWnd.
    static void Unlink(HWND hWnd, const CWnd* pWnd);
};
