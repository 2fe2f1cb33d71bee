#pragma once

#include <vector>

#include "framework/core/BarGeometry.h"
#include "framework/core/BarMargins.h"

// Where a tool bar's entries go, with no window: buttons of one size and
// separators, in one row, one column, or wrapped into rows no wider than a
// width; and the size of the whole bar floating or docked, for the frame
// that follows a drag before the control is laid out.
//
//     CToolBarLayout layout({23, 22}, {false, true, false});
//     layout.WrapAt(40);  // two rows; the separator ends the first
class CToolBarLayout
{
public:
    static constexpr int kSeparatorWidth = 8;  // along the row, or down the column

    // The entries in order: true for a separator.
    CToolBarLayout(BarSize button, std::vector<bool> separators);

    struct Rows
    {
        BarSize size;             // the extent of the rows: the widest, and their heights
        std::vector<bool> wraps;  // the entries that end a row
    };
    // The entries wrapped into rows of at most cxWidth (0: one row). A
    // separator that does not fit ends its row; a button that does not fit
    // starts the next one. The extent is at least one button wide.
    Rows WrapAt(int cxWidth) const;
    // The entries side by side (bHorz) or one under the other, unwrapped.
    BarSize Line(bool bHorz) const;

    // The width of the rows of a floating bar with cxContent for its buttons:
    // 0 (one row) when one row fits, else the widest of the wrapped rows.
    int FloatRowsWidth(int cxContent) const;
    // The width of the widest rows that are at least cyContent tall (narrower rows are taller).
    int WidthForHeight(int cyContent) const;

    // The whole bar, margins included: floating with rows of cxFloatRows, or
    // docked on `to` coming from `from` (one row along the top or bottom, one
    // column at the sides).
    BarSize FloatingSize(const BarMargins& margins, int cxFloatRows) const;
    BarSize DockedSize(const BarMargins& margins, std::optional<BarEdge> from, BarEdge to) const;

private:
    BarSize m_button;
    std::vector<bool> m_separators;
};
