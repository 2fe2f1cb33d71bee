#pragma once

#include "framework/core/BarMargins.h"
#include "framework/platform/win32/Win32Api.h"
#include "framework/win32/Rect.h"

// Paints a control bar's non-client margin: the button face round the
// client, an etched line on each side that has one, and the gripper's two
// raised ridges across the bar.
class CBarMarginPainter
{
public:
    // rcWindow is the bar's window at the origin, rcClient its client inside
    // it; hdc the window's device context. The client is left to the control.
    static void Paint(HDC hdc, const CRect& rcWindow, const CRect& rcClient, const BarMargins& margins, bool bHorz,
                      bool bFloating);

private:
    static void PaintGripper(HDC hdc, const CRect& rcGripper, bool bHorz);
};
