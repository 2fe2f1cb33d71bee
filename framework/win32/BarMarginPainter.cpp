#include "framework/win32/BarMarginPainter.h"

#include "framework/win32/BarSides.h"

namespace {

// The gripper's two ridges across the bar: their thickness, where each begins
// in the gripper's room, and the gap at their ends.
constexpr int kRidgeThickness = 3;
constexpr int kRidgeStarts[] = {2, 6};
constexpr int kRidgeGap = 1;

void FillColor(HDC hdc, int x, int y, int cx, int cy, int nColor)
{
    const RECT rc = {x, y, x + cx, y + cy};
    ::FillRect(hdc, &rc, ::GetSysColorBrush(nColor));
}

// A raised ridge: highlight on the top and left, shadow on the bottom and right.
void DrawRidge(HDC hdc, int x, int y, int cx, int cy)
{
    if (cx < 2 || cy < 2)
        return;
    FillColor(hdc, x, y, cx - 1, 1, COLOR_BTNHIGHLIGHT);
    FillColor(hdc, x, y, 1, cy - 1, COLOR_BTNHIGHLIGHT);
    FillColor(hdc, x + cx - 1, y, 1, cy, COLOR_BTNSHADOW);
    FillColor(hdc, x, y + cy - 1, cx, 1, COLOR_BTNSHADOW);
}

BarRect BarRectOf(const RECT& rc)
{
    return {static_cast<int>(rc.left), static_cast<int>(rc.top), static_cast<int>(rc.right),
            static_cast<int>(rc.bottom)};
}

}  // namespace

void CBarMarginPainter::Paint(HDC hdc, const CRect& rcWindow, const CRect& rcClient, const BarMargins& margins,
                              bool bHorz, bool bFloating)
{
    const int saved = ::SaveDC(hdc);
    ::ExcludeClipRect(hdc, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    ::FillRect(hdc, &rcWindow, ::GetSysColorBrush(COLOR_BTNFACE));

    UINT edges = 0;
    if (!bFloating)
        for (const CBarSide& side : kBarSides)
            if (margins.borderLines & BarEdgeBit(side.edge))
                edges |= side.nBorderEdge;
    if (edges != 0)
    {
        CRect rcEdge = rcWindow;
        ::DrawEdge(hdc, &rcEdge, EDGE_ETCHED, edges);
    }

    const BarRect gripper = margins.GripperRect(BarRectOf(rcWindow), BarRectOf(rcClient), bHorz, bFloating);
    if (margins.bGripper && !bFloating)
        PaintGripper(hdc, CRect(gripper.left, gripper.top, gripper.right, gripper.bottom), bHorz);
    ::RestoreDC(hdc, saved);
}

void CBarMarginPainter::PaintGripper(HDC hdc, const CRect& rc, bool bHorz)
{
    // Two ridges across the bar, like the classic gripper.
    for (const int nStart : kRidgeStarts)
    {
        if (bHorz)
            DrawRidge(hdc, rc.left + nStart, rc.top + kRidgeGap, kRidgeThickness, rc.Height() - 2 * kRidgeGap);
        else
            DrawRidge(hdc, rc.left + kRidgeGap, rc.top + nStart, rc.Width() - 2 * kRidgeGap, kRidgeThickness);
    }
}
