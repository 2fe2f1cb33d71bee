#pragma once

#include "framework/platform/win32/Win32Api.h"

// Help mode of a frame, from Shift+F1 (or the context-help button) until the
// click that names the object of the help, Escape, or another window taking
// the mouse. While the object lives the frame holds the mouse and the pointer
// is the help cursor; the frame's help asks it what each queued message does.
class CHelpMode
{
public:
    // What a queued message does while the mode lasts.
    enum class Action
    {
        Pass,     // goes on as usual: F1 and Shift+F1 reach the accelerators
        Swallow,  // is eaten: other keys and the buttons' releases wait for the mode to end
        Leave,    // ends the mode: Escape, the right or middle button
        Pick,     // ends the mode and asks for help on what lies under the click
    };

    // Takes the mouse for hWndFrame and shows the help cursor.
    explicit CHelpMode(HWND hWndFrame);
    // Gives the mouse back while the frame still holds it.
    ~CHelpMode();
    CHelpMode(const CHelpMode&) = delete;
    CHelpMode& operator=(const CHelpMode&) = delete;

    // The mouse is captured, so its messages come to the frame wherever the mouse is.
    Action Filter(const MSG& msg) const;

    // The pointer takes the shape of whatever lies under it again.
    static void RestorePointer();

private:
    HWND m_hWndFrame;
};
