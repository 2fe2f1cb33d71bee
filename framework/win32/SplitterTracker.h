#pragma once

#include <vector>

#include "framework/core/SplitterLayout.h"
#include "framework/win32/Rect.h"

// One drag of a splitter's split bars: the trackers, drawn inverted over the
// splitter, that follow the mouse or the arrow keys until the drag ends. It
// lives from the press (or View > Split) to the end of the drag; the splitter
// that owns it takes the capture and the focus and carries out the drop.
//
// Each axis in `moves` has a tracker, which starts on its split bar or, for a
// new line, on the box (by the mouse) or halfway (from the keyboard), and
// stays within the room the layout gives it.
class CSplitterTracker
{
public:
    // bKeyboard: started from the keyboard; the cursor is put on the trackers
    // and pt is not used. Otherwise pt is where the mouse pressed, client pixels.
    CSplitterTracker(HWND hSplitter, const CSplitterLayout& layout, AxisPair<bool> moves, AxisPair<bool> newLine,
                     bool bKeyboard, CPoint pt);
    ~CSplitterTracker();
    CSplitterTracker(const CSplitterTracker&) = delete;
    CSplitterTracker& operator=(const CSplitterTracker&) = delete;

    // The cursor for pressing on or dragging the trackers of these axes.
    static HCURSOR CursorFor(AxisPair<bool> moves);

    bool IsKeyboard() const { return m_bKeyboard; }
    bool Moves(SplitAxis axis) const { return m_moves[axis]; }
    bool MakesNewLine(SplitAxis axis) const { return m_newLine[axis]; }
    // Where the tracker of the axis starts, client pixels.
    int Position(SplitAxis axis) const { return m_pos[axis]; }
    // The window that had the focus when the drag began.
    HWND FocusBefore() const { return m_hFocusBefore; }
    HCURSOR Cursor() const { return CursorFor(m_moves); }

    bool IsShown() const { return m_bShown; }
    void Show(bool bShow);
    // Inverts the trackers on the screen (twice takes them away); with a
    // clip, only that part of the splitter's client.
    void Invert(const RECT* pClip, bool bClipChildren) const;

    // A mouse move reported to the splitter. Right after the drag placed the
    // cursor, some systems still report its earlier places for a moment;
    // those are no moves of the user's and are passed over.
    void OnMouseMove(CPoint pt);
    // The trackers follow the mouse at pt, each as far as its room allows.
    void MoveTo(CPoint pt);
    // An arrow key: step pixels along the axis, the cursor moving with the trackers.
    void MoveByKey(SplitAxis axis, int step);

private:
    void PlaceCursor(AxisPair<int> pt);

    HWND m_hSplitter;
    CSplitterLayout m_layout;  // the splitter's layout when the drag began
    AxisPair<bool> m_moves;
    AxisPair<bool> m_newLine;
    bool m_bKeyboard;
    AxisPair<int> m_pos;    // where each tracker starts
    AxisPair<int> m_grab;   // the mouse relative to the trackers
    AxisPair<int> m_mouse;  // the last mouse position
    std::vector<CPoint> m_placed;  // where the drag put the cursor since the user last moved it
    DWORD m_placedAt = 0;          // when it last did, GetTickCount
    bool m_bShown = false;
    HWND m_hFocusBefore = nullptr;
    HBRUSH m_hHalftone = nullptr;
};
