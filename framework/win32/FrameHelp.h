#pragma once

#include <memory>

#include "framework/platform/win32/Win32Api.h"

class CFrameSite;
class CHelpMode;
class CWnd;

// A frame's help: the contents, help on the current context (F1: the
// highlighted menu command or tool-bar button, else the window with the
// keyboard; WM_HELP, as the system reports F1 in a menu or a window), and
// help mode (Shift+F1), which lasts until the click that names the object of
// the help. What lies at a point is named by the windows from the one there
// up to the frame, each answering for itself (CWnd::GetHelpContextAt) or
// leaving the answer to the one above.
class CFrameHelp
{
public:
    explicit CFrameHelp(CFrameSite& site);
    ~CFrameHelp();
    CFrameHelp(const CFrameHelp&) = delete;
    CFrameHelp& operator=(const CFrameHelp&) = delete;

    void ShowContents();
    // pActiveView answers when the keyboard is outside the frame.
    void ShowCurrentContext(const CWnd* pActiveView);
    void BeginMode();
    // Leaves help mode: the mouse released, the message line back to the idle text.
    void EndMode();
    BOOL IsInMode() const { return m_pMode != nullptr; }
    // Help mode's handling of a queued message; TRUE when it took the message.
    BOOL PreTranslateMessage(const MSG* pMsg);
    // Another window took the mouse (another program, a menu): help mode ends.
    void OnCaptureChanged(HWND hWndNew);
    // WM_HELP; TRUE when the report was taken.
    LRESULT OnHelpInfo(const HELPINFO* pInfo);

    // The help context of what lies at ptScreen in window hWnd, as the windows
    // from hWnd up to the frame answer; 0 for a window outside the frame.
    DWORD GetContext(HWND hWnd, POINT ptScreen) const;

private:
    // The frame's window.
    HWND FrameHwnd() const;
    // Help mode ends: the mouse goes back and the message line hears of it.
    void DropMode();

    CFrameSite& m_site;
    std::unique_ptr<CHelpMode> m_pMode;  // while waiting for the click
};
