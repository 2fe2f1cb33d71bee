#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/win32/Rect.h"

class CWnd;

// What a floating window asks of the bar it carries: the bar's window, which
// fills its client; the bar's layout at a width, or the width for a height;
// and what a drag or double-click of its caption and its close box do to the bar.
class CFloatingBar
{
public:
    virtual CWnd& GetBarWnd() = 0;
    // Lays the bar out at most cxClient pixels wide (a negative width keeps the
    // last one); the client size that it then needs.
    virtual CSize CalcFloatingLayout(int cxClient) = 0;
    // The client width at which the bar is about cyClient tall, or -1 when its
    // height does not depend on its width.
    virtual int CalcFloatingWidthFor(int cyClient) = 0;
    // Whether the mouse can move the bar.
    virtual BOOL CanDrag() const = 0;
    // Drags the bar with the button pressed at ptScreen, until the button is up.
    virtual void BeginDrag(CPoint ptScreen) = 0;
    // Docks the bar again on the edge it was docked on last (only while it can be dragged).
    virtual void DockAgain() = 0;
    // Hides the bar with its floating window, as the frame's command for the
    // bar does; FALSE when no frame docks the bar.
    virtual BOOL HideFloating() = 0;

protected:
    CFloatingBar() = default;
    ~CFloatingBar() = default;
    CFloatingBar(const CFloatingBar&) = delete;
    CFloatingBar& operator=(const CFloatingBar&) = delete;
};
