/*
 * Works out scroll steps, ranges and the visibility of a view's own bars from plain numbers.
 * SetSizes comes before Fit, which compares the extents with the room, and a changed extent needs
 * another Fit before the bars are right. ClientLeft, Clamp and Bar read the outcome, while
 * Destination gives a raw position meant to go through Clamp.
 */
#include "framework/core/ScrollLayout.h"

#include <algorithm>

namespace {

// A step given explicitly, or a share of what it derives from.
int StepOf(int nGiven, int nWhole)
{
    if (nGiven > 0)
        return nGiven;
    // An extent of 5 would divide down to 0, and a step of 0 would never move; it becomes 1.
    return nWhole > 0 ? std::max(1, nWhole / CScrollLayout::kDefaultStepDen) : 0;
}

}  // namespace

void CScrollLayout::SetSizes(ScrollPair<int> total, ScrollPair<int> page, ScrollPair<int> line)
{
    for (ScrollAxis axis : kScrollAxes)
    {
        m_total[axis] = std::max(0, total[axis]);
        // The page is settled first because the line falls back on it: an extent of 1000 gives a
        // page of 100 and a line of 10.
        m_page[axis] = StepOf(page[axis], m_total[axis]);
        m_line[axis] = StepOf(line[axis], m_page[axis]);
    }
}

void CScrollLayout::Fit(ScrollPair<int> client, ScrollPair<bool> shown, ScrollPair<int> barThickness,
                             ScrollPair<bool> shared)
{
    m_barThickness = barThickness;
    for (ScrollAxis axis : kScrollAxes)
    {
        const ScrollAxis other = Other(axis);
        // Adds back the room an own bar takes now: a client 300 wide beside a vertical bar of 17
        // is 317 in full.
        m_full[axis] = client[axis] + (shown[other] && !shared[other] ? m_barThickness[other] : 0);
    }
    // An own bar shows when the extent exceeds the room beside the other own
    // bar; the second pass settles a bar that the first pass's other bar made needed.
    m_ownBar = {};
    // With 100 by 100 of room, bars of 10 and an extent of 120 by 95, the first pass shows only
    // the horizontal bar. That leaves 90 of height, so the second pass shows the vertical one too.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (ScrollAxis axis : kScrollAxes)
            m_ownBar[axis] = !shared[axis] && m_total[axis] > m_full[axis] - OtherBar(axis);
    }
}

int CScrollLayout::OtherBar(ScrollAxis axis) const
{
    return m_ownBar[Other(axis)] ? m_barThickness[Other(axis)] : 0;
}

ScrollPair<int> CScrollLayout::ClientLeft() const
{
    ScrollPair<int> client;
    for (ScrollAxis axis : kScrollAxes)
        client[axis] = std::max(0, m_full[axis] - OtherBar(axis));
    return client;
}

int CScrollLayout::Furthest(ScrollAxis axis, int client) const
{
    return std::max(0, m_total[axis] - client);
}

ScrollPair<int> CScrollLayout::Clamp(ScrollPair<int> pos) const
{
    const ScrollPair<int> client = ClientLeft();
    for (ScrollAxis axis : kScrollAxes)
        pos[axis] = std::clamp(pos[axis], 0, Furthest(axis, client[axis]));
    return pos;
}

ScrollBarState CScrollLayout::Bar(ScrollAxis axis, int pos) const
{
    // The range includes both its ends, hence the 1 taken off: an extent of 1000 is 0 to 999.
    return {std::max(0, m_total[axis] - 1), ClientLeft()[axis], pos};
}

int CScrollLayout::Destination(ScrollAxis axis, ScrollCode code, int cur, int thumb, int nTimes) const
{
    switch (code)
    {
    case ScrollCode::LineBack:
        return cur - m_line[axis] * nTimes;
    case ScrollCode::LineForward:
        return cur + m_line[axis] * nTimes;
    case ScrollCode::PageBack:
        return cur - m_page[axis] * nTimes;
    case ScrollCode::PageForward:
        return cur + m_page[axis] * nTimes;
    case ScrollCode::ToStart:
        return 0;
    case ScrollCode::ToEnd:
        return kFarEnd;
    case ScrollCode::ThumbTrack:
    case ScrollCode::ThumbPosition:
        return thumb;
    default:
        return cur;
    }
}
