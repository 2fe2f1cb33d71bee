/*
 * Carries remainders between turns: at 3 steps a notch, travel 50 gives 1 step and keeps 30.
 */
#include "framework/core/WheelTravel.h"

int CWheelTravel::Take(int travel, int perNotch)
{
    if (m_kept != 0 && (m_kept > 0) != (travel > 0))
        m_kept = 0;
    m_kept += travel * perNotch;
    const int steps = m_kept / kNotch;
    m_kept -= steps * kNotch;
    return steps;
}
