#pragma once

#include "framework/core/ScrollLayout.h"
#include "framework/core/WheelTravel.h"
#include "framework/win32/View.h"

// Stands for "a tenth of the extent" (page) and "a tenth of the page" (line).
extern const SIZE sizeDefault;

// A view larger than its window: a content extent in device pixels (MM_TEXT),
// scrolled by the scroll bars (its own or its splitter's shared ones), the
// keyboard and the wheel. The device context's viewport origin follows the
// scroll position, so OnDraw always draws at the logical origin.
//
// Inside a splitter the view has no bars of its own: it sets the shared bars
// of its row and column, and a scroll by key or wheel moves every pane that
// shares the bar, so they stay together.
class CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView() = default;

    // Only MM_TEXT is supported: all sizes are device pixels. A default page
    // (or a zero axis of it) is a tenth of the extent, a default line a tenth
    // of the page, in whole pixels; the position is kept within the new range.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalDev; }
    CSize GetPageSize() const { return m_pageDev; }
    CSize GetLineSize() const { return m_lineDev; }
    CPoint GetScrollPosition() const;
    // Scrolls this view alone to pt (clamped into the range), pixels.
    void ScrollToPosition(POINT pt);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    // Scrolls this view by one of the SB_ codes; returns whether the position changed.
    BOOL OnScroll(int nBar, UINT nSBCode, UINT nPos);
    // Brings the scroll bars in line with the window's size and the extent.
    void UpdateBars();

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnMouseHWheel(WPARAM wParam, LPARAM lParam);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    // Writes extent, visible part and position to the bar in use for nBar.
    void SetBarInfo(int nBar, const ScrollBarState& bar);

    int m_nMapMode = 0;  // 0 until SetScrollSizes is called
    CSize m_totalDev;    // extent, pixels
    CSize m_pageDev;     // page step, pixels
    CSize m_lineDev;     // line step, pixels
    CPoint m_pos;        // scroll position, pixels
    CWheelTravel m_wheel;   // vertical wheel travel not yet scrolled
    CWheelTravel m_hWheel;  // the same for horizontal wheel travel

private:
    // The extent and steps as values.
    CScrollLayout Layout() const;
    // The position a scroll code leads to, repeated nTimes for line and page steps.
    int TargetFor(int nBar, UINT nSBCode, int nPos, int nTimes) const;
    int MaxPos(int nBar) const;
    // A message of a scroll bar (own or shared) for nBar.
    void OnBarScroll(int nBar, UINT nSBCode, UINT nPos, HWND hScrollBar);
    // Moves this view alone along one axis; TRUE when the position changed.
    BOOL ScrollAxisTo(int nBar, int nPos);
    // Moves this view and the splitter panes that share its bar for nBar.
    void ScrollWithSharingPanes(int nBar, int nPos);
    // Wheel travel zDelta on nBar, in steps of the system setting nSetting
    // (lines or characters per notch); bForwardIsBack: forward travel scrolls back (up or left).
    BOOL ScrollByWheel(int nBar, int zDelta, UINT nSetting, bool bForwardIsBack);
    void ScrollContent(int dx, int dy);

    bool m_bInUpdateBars = false;

    DECLARE_MESSAGE_MAP()
};
