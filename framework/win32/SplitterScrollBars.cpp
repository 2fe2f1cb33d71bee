/*
 * Keeps the bars of each axis in a vector whose index is the line. Add appends, Remove closes the
 * gap, and both keep a bar's id equal to the axis's first id plus its index. A bar that could not
 * be made leaves a null in its place, so the lines after it keep their index.
 */
#include "framework/win32/SplitterScrollBars.h"

#include <algorithm>

#include "framework/core/FrameworkIds.h"

namespace {

// The lines of rows have vertical scroll bars, those of columns horizontal ones.
UINT FirstBarId(SplitAxis axis)
{
    return axis == SplitAxis::Rows ? AFX_IDW_VSCROLL_FIRST : AFX_IDW_HSCROLL_FIRST;
}

}  // namespace

void CSplitterScrollBars::Add(SplitAxis axis)
{
    std::vector<HWND>& bars = m_bars[axis];
    const UINT id = FirstBarId(axis) + static_cast<UINT>(bars.size());
    const DWORD kind = axis == SplitAxis::Rows ? SBS_VERT : SBS_HORZ;
    HWND hBar = ::CreateWindowExW(0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | kind, 0, 0, 0, 0, m_hSplitter,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), ::GetModuleHandleW(nullptr),
                                  nullptr);
    if (hBar != nullptr)
    {
        // A range of 0 to 0 leaves nothing to scroll, and SIF_DISABLENOSCROLL disables the bar
        // instead of hiding it.
        SCROLLINFO si = {sizeof(si), SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 1, 0, 0};
        ::SetScrollInfo(hBar, SB_CTL, &si, FALSE);
    }
    bars.push_back(hBar);
}

void CSplitterScrollBars::Remove(SplitAxis axis, int index)
{
    std::vector<HWND>& bars = m_bars[axis];
    if (index < 0 || index >= static_cast<int>(bars.size()))
        return;
    if (bars[index] != nullptr)
        ::DestroyWindow(bars[index]);
    bars.erase(bars.begin() + index);
    // With bar 0 of two gone, the other's id drops from first + 1 to first.
    for (size_t i = static_cast<size_t>(index); i < bars.size(); ++i)
    {
        if (bars[i] != nullptr)
            ::SetWindowLongPtrW(bars[i], GWLP_ID, FirstBarId(axis) + i);
    }
}

HWND CSplitterScrollBars::At(SplitAxis axis, int index) const
{
    const std::vector<HWND>& bars = m_bars[axis];
    return index >= 0 && index < static_cast<int>(bars.size()) ? bars[index] : nullptr;
}

int CSplitterScrollBars::IndexOf(SplitAxis axis, HWND hBar) const
{
    const std::vector<HWND>& bars = m_bars[axis];
    const auto it = std::find(bars.begin(), bars.end(), hBar);
    // Null is turned away, as it would match the place of a bar that could not be made.
    return hBar == nullptr || it == bars.end() ? -1 : static_cast<int>(it - bars.begin());
}
