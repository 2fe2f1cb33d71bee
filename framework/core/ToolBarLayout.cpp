/*
 * Computes where a tool bar's rows break and how large the bar becomes, without touching a window.
 * The sizing methods build on the wrapping pass, which treats a width of 0 as no limit. They pass
 * row widths it reported back to it, and the margins are added last, once the size of the content
 * is known.
 */
#include "framework/core/ToolBarLayout.h"

#include <algorithm>
#include <utility>

CToolBarLayout::CToolBarLayout(BarSize button, std::vector<bool> separators)
    : m_button(button), m_separators(std::move(separators))
{
}

CToolBarLayout::Rows CToolBarLayout::WrapAt(int cxWidth) const
{
    Rows rows;
    rows.wraps.assign(m_separators.size(), false);
    int x = 0;
    int cxMax = 0;
    int nRows = 1;
    for (size_t i = 0; i < m_separators.size(); ++i)
    {
        const bool bSeparator = m_separators[i];
        const int cx = bSeparator ? kSeparatorWidth : m_button.cx;
        if (cxWidth > 0 && x > 0 && x + cx > cxWidth)
        {
            // A separator that overflows is marked itself and takes no width; a button marks the
            // entry before it, which exists because x > 0. With 23-wide buttons at width 40,
            // button and separator reach 31, the next button would reach 54, so the separator is
            // marked.
            rows.wraps[bSeparator ? i : i - 1] = true;
            x = 0;
            ++nRows;
            if (bSeparator)
                continue;
        }
        x += cx;
        cxMax = std::max(cxMax, x);
    }
    rows.size = {std::max(cxMax, m_button.cx), nRows * m_button.cy};
    return rows;
}

BarSize CToolBarLayout::Line(bool bHorz) const
{
    const int nSeparators = static_cast<int>(std::count(m_separators.begin(), m_separators.end(), true));
    const int nButtons = static_cast<int>(m_separators.size()) - nSeparators;
    if (bHorz)
        return {nButtons * m_button.cx + nSeparators * kSeparatorWidth, m_button.cy};
    return {m_button.cx, nButtons * m_button.cy + nSeparators * kSeparatorWidth};
}

int CToolBarLayout::FloatRowsWidth(int cxContent) const
{
    const int cx = std::max(cxContent, m_button.cx);
    // Wide enough for one row: no wrapping, so widening the window later leaves no empty room.
    return cx >= WrapAt(0).size.cx ? 0 : WrapAt(cx).size.cx;
}

int CToolBarLayout::WidthForHeight(int cyContent) const
{
    int cx = WrapAt(0).size.cx;
    // Asking for one pixel less than the widest row forces another break. From 54 wide and 22
    // tall, with 44 wanted, width 53 wraps to 31 wide and 44 tall, which ends the search.
    while (cx > m_button.cx && WrapAt(cx).size.cy < cyContent)
        cx = WrapAt(cx - 1).size.cx;
    return cx;
}

BarSize CToolBarLayout::FloatingSize(const BarMargins& margins, int cxFloatRows) const
{
    return margins.Insets(true, true).Around(WrapAt(cxFloatRows).size);
}

BarSize CToolBarLayout::DockedSize(const BarMargins& margins, std::optional<BarEdge> from, BarEdge to) const
{
    const bool bHorz = IsHorizontalEdge(to);
    const BarSize content = bHorz ? WrapAt(0).size : Line(false);
    return margins.DockedOn(from, to).Insets(bHorz, false).Around(content);
}
