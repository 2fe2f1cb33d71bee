/*
 * Advances a square field by one generation. Both masks are filled from the old cells before any
 * cell changes, so the apply pass cannot disturb a neighbour count.
 */
#include "tests/support/ReferenceGeneration.h"

#include "world/WorldGeometry.h"

void ReferenceGeneration(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                         bool infinite)
{
    const int n = kWorldSize;
    for (int r = 0; r < n; ++r)
    {
        for (int c = 0; c < n; ++c)
        {
            int neighbours = 0;
            // Adding n before the modulo keeps the index from going negative: row -1 becomes n -
            // 1.
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc)
                    if ((dr != 0 || dc != 0) && cells[((r + dr + n) % n) * n + (c + dc + n) % n] != 0)
                        ++neighbours;
            const std::uint8_t cell = cells[r * n + c];
            birth[r * n + c] = (cell == 0 && neighbours == 3) ? 1 : 0;
            death[r * n + c] = (cell != 0 && (neighbours < 2 || neighbours > 3)) ? 1 : 0;
        }
    }
    for (int c = 0; c < n; ++c)
    {
        for (int r = 0; r < n; ++r)
        {
            std::uint8_t& cell = cells[r * n + c];
            if (cell == 0 && birth[r * n + c] == 1)
                cell = lifetime;
            // A cell born just above passes here too: in finite mode a birth with lifetime 32 ends
            // the step at 31.
            if (cell != 0)
            {
                if (death[r * n + c] == 1)
                    cell = 0;
                else if (!infinite)
                    --cell;
            }
        }
    }
}
