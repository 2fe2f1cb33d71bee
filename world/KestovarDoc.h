#pragma once

#include <cstdint>

#include "framework/core/Document.h"
#include "world/WorldGeometry.h"

// The world: the cell field, the year counter and the settings that shape it.
// The fields are read and written directly by the view, the frame and the
// file code; the commands that change a setting keep it in its range.
class CKestovarDoc : public CDocument
{
    DECLARE_DYNCREATE(CKestovarDoc)
public:
    CKestovarDoc();
    ~CKestovarDoc() override;

    // The world file: magnification, year, lifetime, infinite switch, then
    // the cells column by column.
    void Serialize(CArchive& ar) override;

protected:
    DECLARE_MESSAGE_MAP()

public:
    BOOL OnNewDocument() override;
    // Fills the central square (rows and columns 170 to 339) at random, one
    // rand() draw per cell, columns outer: an odd draw makes a living cell.
    void SeedRandomSquare();

    alignas(32) std::uint8_t m_cells[kCellCount];  // 0 empty, else the remaining lifetime
    std::int32_t m_nYears;                          // generations since the world was made
    std::uint8_t m_nLifetime;                       // L, given to newborn cells
    bool m_bInfinite;                               // cells do not age
    std::int32_t m_nZoom;                           // magnification, 1 to 4
};
