#pragma once

#include "framework/win32/Rect.h"

#include "framework/platform/win32/Win32Api.h"

class CControlBar;
class CFrameSite;

// Moves a control bar with the mouse. A halftone frame on the screen follows
// the mouse; near one of the docking frame's inner edges that the bar and the
// frame allow, it takes the shape of the bar docked there (a row at the top or
// bottom, a column at the left or right), elsewhere the shape of the bar
// floating. Releasing the button docks the bar at that edge or floats it at
// the frame's place; Escape or a lost capture leave it where it was; Ctrl held
// keeps it from docking. The frame's bars run one when a bar asks its docking
// to track a drag:
//
//     CDockTracker tracker(pBar);
//     tracker.Track(ptScreen);  // returns when the button is up
class CDockTracker
{
public:
    explicit CDockTracker(CControlBar* pBar);
    ~CDockTracker();
    CDockTracker(const CDockTracker&) = delete;
    CDockTracker& operator=(const CDockTracker&) = delete;

    // Runs the drag that began with the button pressed at ptScreen; true when the bar moved.
    bool Track(CPoint ptScreen);

    // The edge (CBRS_ALIGN_ bit) at which a bar dragged to ptScreen docks, 0 to float.
    static DWORD DockSideAt(CControlBar* pBar, CFrameSite* pFrame, CPoint ptScreen, bool bNoDocking);

private:
    // The frame's rectangle for the mouse at pt: the bar's shape at the edge it would dock on.
    void Move(CPoint pt, bool bNoDocking);
    void DrawFrame() const;
    bool Finish();

    CControlBar* m_pBar;
    CFrameSite* m_pFrame;
    CPoint m_ptStart;
    CSize m_sizeFloat;  // window size of the bar floating
    CSize m_sizeHorz;   // size of the bar docked at the top or bottom
    CSize m_sizeVert;   // size of the bar docked at the left or right
    CPoint m_offset;    // the mouse inside the bar's rectangle when the drag began
    CRect m_rcTrack;    // the frame drawn now, screen coordinates
    DWORD m_dwSide = 0;
    bool m_bDrawn = false;
    bool m_bMoved = false;
};
