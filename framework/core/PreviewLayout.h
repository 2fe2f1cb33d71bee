#pragma once

// Where print preview's pages stand in its view, with no window: one or two
// pages side by side on the ground, each the paper to scale with a shadow,
// at three zoom steps. Whole pages fit the view (centred); zoomed in, one
// page shows halfway to, then at, the paper's real size (or twice the fitting
// size where that is larger) and scrolls, from the margin. Sizes are screen
// pixels in content (scrolled) coordinates unless said otherwise.
class CPreviewLayout
{
public:
    struct Size
    {
        int cx = 0;
        int cy = 0;
        bool operator==(const Size&) const = default;
    };
    struct Point
    {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    // Right and bottom exclusive.
    struct Rect
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int Width() const { return right - left; }
        int Height() const { return bottom - top; }
        bool operator==(const Rect&) const = default;
    };

    enum Zoom : unsigned
    {
        kZoomOut = 0,  // whole pages in the view
        kZoomMiddle = 1,
        kZoomIn = 2,   // the paper's real size, or twice the whole page where that is larger
    };

    static constexpr int kMargin = 8;   // between the view's edges and the pages
    static constexpr int kPageGap = 8;  // between two pages
    static constexpr int kShadow = 3;   // depth of a page's shadow

    // The paper in printer dots and the printer's dots per inch (each at least 1).
    void SetPaper(Size paperDots, Size printerDpi);
    // The screen's pixels per inch (each at least 1).
    void SetScreenDpi(Size screenDpi);
    // Pages side by side when zoomed out: 1 or 2.
    void SetPageCount(unsigned nPages);
    unsigned PageCount() const { return m_nPages; }
    void SetZoom(unsigned nZoom);
    unsigned GetZoom() const { return m_nZoom; }
    // The pages that show: all of them zoomed out, else one.
    unsigned ShownPageCount() const { return m_nZoom == kZoomOut ? m_nPages : 1; }

    // Screen pixels per inch of paper across at a zoom step, for a view of the size.
    double PixelsPerInch(unsigned nZoom, Size client) const;
    // Places the pages for the zoom step and page count in a view of the size.
    void LayOut(Size client);

    // From the last LayOut: the paper on the screen, the i-th page (empty where
    // none shows), what the view scrolls over and by (all zero zoomed out).
    Size PageSize() const { return m_pagePx; }
    Rect Page(unsigned nIndex) const { return nIndex < 2 ? m_pages[nIndex] : Rect(); }
    Size ScrollTotal() const { return m_scrollTotal; }
    Size ScrollPage() const { return m_scrollPage; }
    Size ScrollLine() const { return m_scrollLine; }

    // A point of the paper in printer dots from its top-left, in pixels from the page's top-left.
    Point PaperToPage(Point ptDots) const;

    // The step a click on a page gives: one step in, from the last back out.
    static unsigned ZoomAfterClick(unsigned nZoom) { return nZoom >= kZoomIn ? kZoomOut : nZoom + 1; }
    // The scroll position that keeps the paper's point under ptClient (view
    // coordinates) where it is when the first page moves from `before`, seen at
    // scroll position `scroll`, to `after`. A point beside the page keeps the
    // page's nearest edge; a page of no size its middle.
    static Point ScrollKeeping(Rect before, Point scroll, Rect after, Point ptClient);

private:
    Size m_paperDots{1, 1};
    Size m_printerDpi{1, 1};
    Size m_screenDpi{1, 1};
    unsigned m_nPages = 1;
    unsigned m_nZoom = kZoomOut;

    Size m_pagePx;
    Rect m_pages[2];
    Size m_scrollTotal;
    Size m_scrollPage;
    Size m_scrollLine;
};
