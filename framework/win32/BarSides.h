#pragma once

#include <optional>

#include "framework/core/BarGeometry.h"
#include "framework/core/FrameworkIds.h"
#include "framework/platform/win32/Win32Api.h"
#include "framework/win32/WindowStyles.h"

// A side of a frame's client on which bars dock, and the same side of a bar's
// rectangle: its coordinate, the bar's style bits for it, its dock bar's id.
struct CBarSide
{
    LONG RECT::*pEdge;      // the rectangle's coordinate on this side
    LONG RECT::*pOpposite;  // the coordinate of the side across
    int nInward;            // +1 where the inside lies at larger coordinates, -1 where at smaller
    BOOL bHorz;             // a bar docked here is horizontal
    DWORD dwAlign;          // CBRS_ALIGN_ bit
    DWORD dwBorder;         // CBRS_BORDER_ bit
    UINT nBorderEdge;       // BF_ flag of the border line
    UINT nDockBarID;        // AFX_IDW_DOCKBAR_ id
    BarEdge edge;           // the side in the window-free layout
};

// The four sides in the order the bars are laid out and a style with several
// CBRS_ALIGN_ bits is read; each pair of neighbours faces each other.
inline constexpr CBarSide kBarSides[] = {
    {&RECT::top, &RECT::bottom, +1, TRUE, CBRS_ALIGN_TOP, CBRS_BORDER_TOP, BF_TOP, AFX_IDW_DOCKBAR_TOP, BarEdge::Top},
    {&RECT::bottom, &RECT::top, -1, TRUE, CBRS_ALIGN_BOTTOM, CBRS_BORDER_BOTTOM, BF_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM, BarEdge::Bottom},
    {&RECT::left, &RECT::right, +1, FALSE, CBRS_ALIGN_LEFT, CBRS_BORDER_LEFT, BF_LEFT, AFX_IDW_DOCKBAR_LEFT, BarEdge::Left},
    {&RECT::right, &RECT::left, -1, FALSE, CBRS_ALIGN_RIGHT, CBRS_BORDER_RIGHT, BF_RIGHT, AFX_IDW_DOCKBAR_RIGHT, BarEdge::Right},
};

// The side of the first CBRS_ALIGN_ bit of dwAlign, or null.
inline const CBarSide* BarSideOfAlign(DWORD dwAlign)
{
    for (const CBarSide& side : kBarSides)
        if (dwAlign & side.dwAlign)
            return &side;
    return nullptr;
}

// The side of an AFX_IDW_DOCKBAR_ id, or null.
inline const CBarSide* BarSideOfDockBar(UINT nDockBarID)
{
    for (const CBarSide& side : kBarSides)
        if (side.nDockBarID == nDockBarID)
            return &side;
    return nullptr;
}

inline const CBarSide& OppositeOf(const CBarSide& side)
{
    return kBarSides[(&side - kBarSides) ^ 1];
}

inline const CBarSide& BarSideOfEdge(BarEdge edge)
{
    return kBarSides[static_cast<unsigned>(edge)];
}

// The edge of the first CBRS_ALIGN_ bit of dwAlign, if any.
inline std::optional<BarEdge> BarEdgeOfAlign(DWORD dwAlign)
{
    const CBarSide* pSide = BarSideOfAlign(dwAlign);
    return pSide != nullptr ? std::optional<BarEdge>(pSide->edge) : std::nullopt;
}

// The edges (BarEdgeBit) whose bit, CBRS_ALIGN_ or CBRS_BORDER_ as pBit names, dwBits holds.
inline unsigned BarEdgesOf(DWORD dwBits, DWORD CBarSide::*pBit)
{
    unsigned edges = 0;
    for (const CBarSide& side : kBarSides)
        if (dwBits & side.*pBit)
            edges |= BarEdgeBit(side.edge);
    return edges;
}

static_assert(kBarSides[0].edge == BarEdge::Top && kBarSides[1].edge == BarEdge::Bottom &&
              kBarSides[2].edge == BarEdge::Left && kBarSides[3].edge == BarEdge::Right);
