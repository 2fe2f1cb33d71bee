#include "framework/core/PreviewLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Zoomed in, the pages show at least this many times as large as when they fit.
constexpr double kZoomInAtLeast = 2.0;
// Screen pixels per inch of paper below which no view shrinks the pages.
constexpr double kMinPixelsPerInch = 0.01;
// A page of scrolling is nine tenths of the view, a line a twentieth.
constexpr int kPageScrollNum = 9;
constexpr int kPageScrollDen = 10;
constexpr int kLineScrollDen = 20;

CPreviewLayout::Size AtLeastOne(CPreviewLayout::Size size)
{
    return {std::max(1, size.cx), std::max(1, size.cy)};
}

}  // namespace

void CPreviewLayout::SetPaper(Size paperDots, Size printerDpi)
{
    m_paperDots = AtLeastOne(paperDots);
    m_printerDpi = AtLeastOne(printerDpi);
}

void CPreviewLayout::SetScreenDpi(Size screenDpi)
{
    m_screenDpi = AtLeastOne(screenDpi);
}

void CPreviewLayout::SetPageCount(unsigned nPages)
{
    m_nPages = std::clamp(nPages, 1u, 2u);
}

void CPreviewLayout::SetZoom(unsigned nZoom)
{
    m_nZoom = std::min<unsigned>(nZoom, kZoomIn);
}

double CPreviewLayout::PixelsPerInch(unsigned nZoom, Size client) const
{
    // Across, screen pixels per inch of paper; down follows from the screen's own aspect.
    const double wIn = static_cast<double>(m_paperDots.cx) / m_printerDpi.cx;
    const double hIn = static_cast<double>(m_paperDots.cy) / m_printerDpi.cy;
    const double aspect = static_cast<double>(m_screenDpi.cy) / m_screenDpi.cx;
    const int n = static_cast<int>(m_nPages);
    const double cxEach = (client.cx - 2 * kMargin - (n - 1) * kPageGap - n * kShadow) / static_cast<double>(n);
    const double cyEach = client.cy - 2 * kMargin - kShadow;
    const double fit = std::max(kMinPixelsPerInch, std::min(cxEach / wIn, cyEach / (hIn * aspect)));
    const double real = std::max(static_cast<double>(m_screenDpi.cx), kZoomInAtLeast * fit);
    switch (nZoom)
    {
    case kZoomIn:
        return real;
    case kZoomMiddle:
        return (fit + real) / 2;
    default:
        return fit;
    }
}

void CPreviewLayout::LayOut(Size client)
{
    const double ppi = PixelsPerInch(m_nZoom, client);
    const double aspect = static_cast<double>(m_screenDpi.cy) / m_screenDpi.cx;
    m_pagePx = AtLeastOne({static_cast<int>(std::lround(ppi * m_paperDots.cx / m_printerDpi.cx)),
                           static_cast<int>(std::lround(ppi * aspect * m_paperDots.cy / m_printerDpi.cy))});
    const int n = static_cast<int>(ShownPageCount());
    const Size total{n * (m_pagePx.cx + kShadow) + (n - 1) * kPageGap + 2 * kMargin,
                     m_pagePx.cy + kShadow + 2 * kMargin};
    // Centred in the view where they fit, from the margin where they scroll.
    const int x0 = total.cx < client.cx ? (client.cx - total.cx) / 2 + kMargin : kMargin;
    const int y0 = total.cy < client.cy ? (client.cy - total.cy) / 2 + kMargin : kMargin;
    for (int i = 0; i < 2; ++i)
    {
        const int x = x0 + i * (m_pagePx.cx + kShadow + kPageGap);
        m_pages[i] = i < n ? Rect{x, y0, x + m_pagePx.cx, y0 + m_pagePx.cy} : Rect();
    }
    if (m_nZoom == kZoomOut)
    {
        m_scrollTotal = m_scrollPage = m_scrollLine = Size();
        return;
    }
    m_scrollTotal = total;
    m_scrollPage = AtLeastOne({client.cx * kPageScrollNum / kPageScrollDen, client.cy * kPageScrollNum / kPageScrollDen});
    m_scrollLine = AtLeastOne({client.cx / kLineScrollDen, client.cy / kLineScrollDen});
}

CPreviewLayout::Point CPreviewLayout::PaperToPage(Point ptDots) const
{
    const auto along = [](int dots, int pagePx, int paperDots) {
        return static_cast<int>(std::lround(static_cast<double>(dots) * pagePx / paperDots));
    };
    return {along(ptDots.x, m_pagePx.cx, m_paperDots.cx), along(ptDots.y, m_pagePx.cy, m_paperDots.cy)};
}

CPreviewLayout::Point CPreviewLayout::ScrollKeeping(Rect before, Point scroll, Rect after, Point ptClient)
{
    // Which point of the page lies under ptClient, as a fraction of the page.
    const auto fraction = [](int at, int from, int length) {
        return length > 0 ? std::clamp((at - from) / static_cast<double>(length), 0.0, 1.0) : 0.5;
    };
    const double fx = fraction(ptClient.x + scroll.x, before.left, before.Width());
    const double fy = fraction(ptClient.y + scroll.y, before.top, before.Height());
    return {static_cast<int>(std::lround(after.left + fx * after.Width() - ptClient.x)),
            static_cast<int>(std::lround(after.top + fy * after.Height() - ptClient.y))};
}
