#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/core/Types.h"

// A system message that the headers do not name: the timer behind the caret's blink.
constexpr UINT AFX_WM_SYSTIMER = 0x0118;

// Messages the framework's windows send each other, in the WM_APP range.
enum : UINT
{
    // To a frame: show string wParam (a command id) in the message line, or the text at lParam when wParam is 0.
    WM_KV_SETMESSAGESTRING = WM_APP + 0x100,
    // To a frame: a tool-bar button no longer holds the mouse; back to the idle text.
    WM_KV_POPMESSAGESTRING,
    // To frames and bars when the message loop falls idle: update the commands' states.
    WM_KV_IDLEUPDATECMDUI,
    // To a view: run OnInitialUpdate.
    WM_KV_INITIALUPDATE,
    // To a frame: lay out the bars and the client again.
    WM_KV_RECALCPARENT,
    // To a frame: end print preview; wParam non-zero prints the document afterwards.
    WM_KV_ENDPREVIEW,
};
