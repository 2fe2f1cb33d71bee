/*
 * Draws the drag's bars by inverting pixels and moves them with the mouse or the arrow keys.
 * Inverting the same place twice restores it, so m_bShown and m_pos must match what is on the
 * screen: Show inverts only on a change, and MoveTo hides the bars before it changes m_pos. Both
 * kinds of input end in MoveTo, which keeps the bars within the layout's limits. Keyboard moves
 * also bring the cursor along, and OnMouseMove filters the mouse reports that follow from it.
 */
#include "framework/win32/SplitterTracker.h"

#include <algorithm>

namespace {

constexpr size_t kPlacesKept = 16;     // cursor places remembered for passing over late reports
constexpr DWORD kPlaceSettleMs = 250;  // how long reports of the cursor's earlier places are passed over

AxisPair<int> ByAxis(CPoint pt)
{
    return {pt.x, pt.y};
}

CPoint ToPoint(AxisPair<int> pt)
{
    return CPoint(pt.x, pt.y);
}

// A one-pixel checkerboard, its rows alternating 0x5555 and 0xAAAA, so PATINVERT flips every other
// pixel.
HBRUSH CreateHalftoneBrush()
{
    WORD bits[8];
    for (int i = 0; i < 8; ++i)
        bits[i] = static_cast<WORD>((i & 1) ? 0xAAAA : 0x5555);
    HBITMAP hbm = ::CreateBitmap(8, 8, 1, 1, bits);
    // The brush does not depend on the bitmap once made, so the bitmap can go at once.
    HBRUSH hbr = ::CreatePatternBrush(hbm);
    ::DeleteObject(hbm);
    return hbr;
}

}  // namespace

CSplitterTracker::CSplitterTracker(HWND hSplitter, const CSplitterLayout& layout, AxisPair<bool> moves,
                                   AxisPair<bool> newLine, bool bKeyboard, CPoint pt)
    : m_hSplitter(hSplitter),
      m_layout(layout),
      m_moves(moves),
      m_newLine(newLine),
      m_bKeyboard(bKeyboard),
      m_hHalftone(CreateHalftoneBrush())
{
    AxisPair<int> mouse = ByAxis(pt);
    for (SplitAxis axis : kSplitAxes)
    {
        if (m_moves[axis])
            m_pos[axis] = m_layout.TrackerStart(axis, m_newLine[axis], bKeyboard);
    }
    if (bKeyboard)
    {
        // The mouse goes to the middle of the trackers.
        for (SplitAxis axis : kSplitAxes)
            mouse[axis] = m_moves[axis] ? m_pos[axis] + CSplitterLayout::kSplitBar / 2 : m_layout.Client()[axis] / 2;
        PlaceCursor(mouse);
    }
    // Keeps the bar from jumping to the mouse: pressed at 103 with the bar at 100, the grab is 3,
    // and a move to 150 puts the bar at 147.
    for (SplitAxis axis : kSplitAxes)
        m_grab[axis] = mouse[axis] - m_pos[axis];
    m_mouse = mouse;
    m_hFocusBefore = ::GetFocus();
}

CSplitterTracker::~CSplitterTracker()
{
    if (m_hHalftone != nullptr)
        ::DeleteObject(m_hHalftone);
}

HCURSOR CSplitterTracker::CursorFor(AxisPair<bool> moves)
{
    LPCWSTR id = moves.x && moves.y ? IDC_SIZEALL : moves.y ? IDC_SIZENS : IDC_SIZEWE;
    return ::LoadCursorW(nullptr, id);
}

void CSplitterTracker::Show(bool bShow)
{
    if (m_bShown == bShow)
        return;
    Invert(nullptr, false);
    m_bShown = bShow;
}

void CSplitterTracker::Invert(const RECT* pClip, bool bClipChildren) const
{
    HDC hdc = ::GetDCEx(m_hSplitter, nullptr, DCX_CACHE | (bClipChildren ? DCX_CLIPCHILDREN : 0));
    if (hdc == nullptr)
        return;
    if (pClip != nullptr)
        ::IntersectClipRect(hdc, pClip->left, pClip->top, pClip->right, pClip->bottom);
    HGDIOBJ hOld = ::SelectObject(hdc, m_hHalftone);
    auto invert = [hdc](const SplitterRect& rc) {
        ::PatBlt(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, PATINVERT);
    };
    const SplitterRect row = m_layout.TrackerAt(SplitAxis::Rows, m_pos.y);
    const SplitterRect col = m_layout.TrackerAt(SplitAxis::Columns, m_pos.x);
    if (m_moves.y)
        invert(row);
    if (m_moves.x && m_moves.y)
    {
        // Where the two cross, the row tracker has inverted already.
        invert({col.left, col.top, col.right, row.top});
        invert({col.left, row.bottom, col.right, col.bottom});
    }
    else if (m_moves.x)
    {
        invert(col);
    }
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(m_hSplitter, hdc);
}

void CSplitterTracker::OnMouseMove(CPoint pt)
{
    if (!m_placed.empty())
    {
        const bool bLatest = pt == m_placed.back();
        const bool bEarlier = std::find(m_placed.begin(), m_placed.end(), pt) != m_placed.end();
        // Unsigned, so the difference holds when the tick count wraps to 0.
        const bool bSettling = ::GetTickCount() - m_placedAt < kPlaceSettleMs;
        // Moving the cursor from code brings mouse reports that may arrive late, and an old one
        // would pull the bar back. Places set earlier are dropped, and so is an unknown place
        // within 250 ms; a later unknown one counts as a real move and ends the filter.
        if (!bLatest && (bEarlier || bSettling))
            return;
        if (!bLatest)
            m_placed.clear();
    }
    MoveTo(pt);
}

void CSplitterTracker::MoveTo(CPoint pt)
{
    m_mouse = ByAxis(pt);
    AxisPair<int> next = m_pos;
    for (SplitAxis axis : kSplitAxes)
    {
        if (m_moves[axis])
            next[axis] = std::clamp(m_mouse[axis] - m_grab[axis], 0, m_layout.TrackerLimit(axis));
    }
    ::SetCursor(Cursor());
    if (next == m_pos)
        return;
    const bool bWasShown = m_bShown;
    Show(false);
    m_pos = next;
    Show(bWasShown);
}

void CSplitterTracker::MoveByKey(SplitAxis axis, int step)
{
    AxisPair<int> pt = m_mouse;
    for (SplitAxis a : kSplitAxes)
    {
        if (m_moves[a])
            pt[a] = m_pos[a] + m_grab[a] + (a == axis ? step : 0);
    }
    MoveTo(ToPoint(pt));
    // Takes up what the clamp cut off: with the bar at 4, a grab of 3 and a step of -8, the point
    // asked for is -1, the bar stops at 0 and the mouse goes to 3.
    for (SplitAxis a : kSplitAxes)
    {
        if (m_moves[a])
            m_mouse[a] = m_pos[a] + m_grab[a];
    }
    PlaceCursor(m_mouse);
}

void CSplitterTracker::PlaceCursor(AxisPair<int> pt)
{
    if (m_placed.size() >= kPlacesKept)
        m_placed.erase(m_placed.begin());
    // Remembered before the cursor moves, in client pixels as OnMouseMove compares them.
    m_placed.push_back(ToPoint(pt));
    m_placedAt = ::GetTickCount();
    POINT screen = ToPoint(pt);
    ::ClientToScreen(m_hSplitter, &screen);
    ::SetCursorPos(screen.x, screen.y);
}
