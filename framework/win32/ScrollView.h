#pragma once

#include "framework/win32/View.h"

// Stands for "a tenth of the extent" (page) and "a tenth of the page" (line).
extern const SIZE sizeDefault;

// A view larger than its window: a content extent in device pixels (MM_TEXT),
// scrolled by the scroll bars (its own or its splitter's shared ones), the
// keyboard and the wheel. The device context's viewport origin follows the
// scroll position, so OnDraw always draws at the logical origin.
class CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView() = default;

    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalDev; }
    CSize GetPageSize() const { return m_pageDev; }
    CSize GetLineSize() const { return m_lineDev; }
    CPoint GetScrollPosition() const;
    void ScrollToPosition(POINT pt);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

    // Scrolls by one of the SB_ codes; returns whether the position changed.
    BOOL OnScroll(int nBar, UINT nSBCode, UINT nPos);
    // Brings the scroll bars in line with the window's size and the extent.
    void UpdateBars();

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, HWND hScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    int GetBarPos(int nBar) const;
    void SetBarInfo(int nBar, int nMax, int nPage, int nPos);

    int m_nMapMode = 0;  // 0 until SetScrollSizes is called
    CSize m_totalDev;    // extent, pixels
    CSize m_pageDev;     // page step, pixels
    CSize m_lineDev;     // line step, pixels
    CPoint m_pos;        // scroll position, pixels
    int m_wheelRemainder = 0;

    DECLARE_MESSAGE_MAP()
};
