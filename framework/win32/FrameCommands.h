#pragma once

#include "framework/platform/win32/Win32Api.h"

class CFrameSite;

// Which of a frame's commands may run now, as their update handlers say: a
// command from a menu, a key or a button of the frame's bars runs only while
// its handler leaves it enabled. Also the states of an opening menu's items,
// and the frame's keys carried out as commands.
class CFrameCommands
{
public:
    explicit CFrameCommands(CFrameSite& site) : m_site(site) {}
    CFrameCommands(const CFrameCommands&) = delete;
    CFrameCommands& operator=(const CFrameCommands&) = delete;

    // Whether command nID's update handler (through the site's command target) leaves it enabled.
    BOOL IsEnabled(UINT nID) const;
    // Whether a WM_COMMAND is refused: from a menu or a key while disabled, or from
    // a bar's button pressed before its state caught up with the command's.
    bool Refuses(WPARAM wParam, LPARAM lParam) const;
    // Asks the update handlers for the states of hMenu's items before it opens.
    void UpdateMenu(HMENU hMenu) const;
    // Carries out the accelerator of hAccel that a key or character message
    // names, if it is enabled; TRUE when one matched (while the keys are on).
    BOOL TranslateKeys(HACCEL hAccel, const MSG& msg) const;

private:
    CFrameSite& m_site;
};
