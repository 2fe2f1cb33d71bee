#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/win32/FrameWnd.h"
#include "framework/win32/StatusBar.h"
#include "framework/win32/ToolBar.h"
#include "tests/gui/support/InputWait.h"

// Runs the thread's messages until none is waiting.
void GuiFixturePump();
// Runs messages until pred() holds; false if the windows seem hung.
bool GuiFixturePumpUntil(const std::function<bool()>& pred, DWORD nTimeout = kInputWaitTimeout);

// The pixels of a window as it shows now, its non-client area included.
class GuiFixturePixels
{
public:
    explicit GuiFixturePixels(HWND hWnd);
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    COLORREF At(int x, int y) const;
    // How many pixels of rc have the colour.
    int Count(const RECT& rc, COLORREF clr) const;

private:
    int m_cx = 0;
    int m_cy = 0;
    std::vector<COLORREF> m_pixels;
};

// Counts the messages a window receives while the spy lives (one spy per window at a time).
class GuiFixtureMessageSpy
{
public:
    explicit GuiFixtureMessageSpy(HWND hWnd);
    ~GuiFixtureMessageSpy();
    GuiFixtureMessageSpy(const GuiFixtureMessageSpy&) = delete;
    GuiFixtureMessageSpy& operator=(const GuiFixtureMessageSpy&) = delete;
    int Count(UINT message) const;
    // Whether a WM_NOTIFY of the code came from hwndFrom for idFrom.
    bool Notified(HWND hwndFrom, UINT nCode, UINT_PTR idFrom) const;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    WNDPROC m_pfnOld = nullptr;
    std::map<UINT, int> m_counts;
    std::vector<NMHDR> m_notifications;
};

// The colours of a bitmap, read through a memory context.
std::vector<COLORREF> GuiFixtureBitmapPixels(HBITMAP hbm, int& cx, int& cy);

// A frame with the program's tool bar and status bar, made the way the main
// frame makes them, and update and command handlers that the tests steer.
class GuiFixtureBarsFrame : public CFrameWnd
{
public:
    // Creates and shows the frame at the top-left of the screen; null on failure.
    static GuiFixtureBarsFrame* Open(int cx = 800, int cy = 480, DWORD dwStyle = WS_OVERLAPPEDWINDOW);

    // The handle of the frame's window; the object goes with it.
    void Close();
    // One idle pass: the bars ask the handlers below for their states.
    void IdleUpdate() { OnIdleUpdateCmdUI(); }

    CToolBar m_toolBar;
    CStatusBar m_statusBar;

    // File commands 57600 to 57603, magnification 32774 to 32777 and lifetime
    // 32787 to 32789 have handlers here; others (print, about, help) have none.
    // Their update handlers enable or check as these maps say and leave the rest alone.
    std::map<UINT, BOOL> m_enable;
    std::map<UINT, int> m_check;
    std::vector<UINT> m_commandsRun;                      // commands the handlers carried out
    std::vector<std::pair<WPARAM, LPARAM>> m_wmCommands;  // WM_COMMAND messages the frame received

    // The lifetime pane: enabled or not by its update handler.
    BOOL m_bLifetimeEnabled = TRUE;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnHandledCommand(UINT nID);
    void OnUpdateHandled(CCmdUI* pCmdUI);
    void OnUpdateLifetimePane(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

