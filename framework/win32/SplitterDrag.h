#pragma once

#include <memory>

#include "framework/core/SplitterLayout.h"
#include "framework/win32/Rect.h"

class CSplitterTracker;

// A splitter's drag of its split bars, from the press on a bar or box (or
// View > Split) to its end: holds the tracker while the drag lives, takes the
// capture and the focus, turns the mouse and the keys into tracker moves and
// tells when they end the drag. The splitter ends it and carries out the drop.
class CSplitterDrag
{
public:
    // How an input leaves the drag.
    enum class Ending
    {
        None,    // it goes on
        Cancel,  // it ends, nothing changes
        Accept,  // it ends with the drop
    };

    CSplitterDrag();
    ~CSplitterDrag();
    CSplitterDrag(const CSplitterDrag&) = delete;
    CSplitterDrag& operator=(const CSplitterDrag&) = delete;

    void Attach(HWND hSplitter) { m_hSplitter = hSplitter; }

    bool IsActive() const { return m_pTracker != nullptr; }
    bool TrackersShown() const;
    // Starts the trackers the hit takes hold of, over the layout of this
    // moment; pt is the press (client pixels) unless bKeyboard.
    void Start(const CSplitterLayout& layout, const CSplitterLayout::Hit& hit, bool bKeyboard, CPoint pt);
    // Takes the trackers off the screen and gives the capture back; the
    // finished drag, or null when none was under way.
    std::unique_ptr<CSplitterTracker> Finish();
    // The window went: the drag goes undrawn.
    void Abandon();

    // Inverts the trackers on the splitter's own surface (twice takes them away).
    void InvertOnSplitter() const;
    // Inverts them over one pane, hPane a child of the splitter.
    void InvertOverPane(HWND hPane) const;

    // Outside a drag: the cursor over a bar or box shows what a press there
    // would drag; false when it is over neither.
    bool SetCursorFor(const CSplitterLayout& layout) const;

    void MouseMoved(CPoint pt) const;
    Ending Press(CPoint pt) const;
    Ending Release(CPoint pt) const;
    Ending Key(UINT nChar) const;

private:
    void GiveBackCapture() const;

    HWND m_hSplitter = nullptr;
    std::unique_ptr<CSplitterTracker> m_pTracker;  // the drag under way, if any
};
