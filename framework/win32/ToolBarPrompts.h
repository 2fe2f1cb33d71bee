#pragma once

#include "framework/core/String.h"
#include "framework/platform/win32/Win32Api.h"

// What a tool bar says about its buttons, from the commands' strings: the
// text its tool tip asks for, and the prompt that the frame's message line
// shows while the mouse is over a button.
class CToolBarPrompts
{
public:
    // Answers a tool tip's TTN_GETDISPINFOW or TTN_GETDISPINFOA.
    void FillTipText(NMHDR* pNMHDR);
    // Shows the prompt of button nID in the message line of hTarget (0 takes
    // it back); hBar, the bar, is told when the mouse leaves it.
    void SetFlyBy(HWND hBar, HWND hTarget, UINT nID);
    // The button whose prompt the message line shows, 0 for none.
    UINT GetFlyBy() const { return m_nFlyById; }

private:
    UINT m_nFlyById = 0;
    CString m_strTip;  // the text the tool tip was last given
};
