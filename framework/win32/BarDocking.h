#pragma once

#include <vector>

#include "framework/platform/win32/Win32Api.h"
#include "framework/win32/Rect.h"

class CControlBar;
class CWnd;

// What a bar, its floating window and the drag that moves it ask of the frame
// that docks them: the bars it lays out and the edges that take them, a bar
// joining or leaving them, docking, floating and showing a bar, and moving one
// with the mouse. The frame's bars (CFrameBars) answer it; CFrameSite::GetDocking
// gives it out.
class CBarDocking
{
public:
    // The edges that take docked bars (CBRS_ALIGN_ bits).
    virtual DWORD GetDockSites() const = 0;
    virtual const std::vector<CControlBar*>& GetAll() const = 0;
    // Whether pWnd is one of the bars.
    virtual bool Contains(const CWnd* pWnd) const = 0;
    virtual void Add(CControlBar* pBar) = 0;
    virtual void Remove(CControlBar* pBar) = 0;
    // Docks the bar on the edge nDockBarID names (0: its own edge, or the first one allowed).
    virtual void Dock(CControlBar* pBar, UINT nDockBarID) = 0;
    // Floats the bar in its own window, whose top-left goes to ptScreen.
    virtual void Float(CControlBar* pBar, CPoint ptScreen) = 0;
    // Shows or hides the bar (with its floating window); the layout follows at
    // once, or with bDelay once the frame's messages come to it.
    virtual void Show(CControlBar* pBar, BOOL bShow, BOOL bDelay) = 0;
    // Lays the bars and the panes out again (a bar's size changed).
    virtual void Layout() = 0;
    // Moves the bar with the mouse, its button pressed at ptScreen, until the button is up.
    virtual void TrackDrag(CControlBar* pBar, CPoint ptScreen) = 0;

protected:
    CBarDocking() = default;
    ~CBarDocking() = default;
    CBarDocking(const CBarDocking&) = delete;
    CBarDocking& operator=(const CBarDocking&) = delete;
};
