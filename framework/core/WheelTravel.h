#pragma once

// A wheel's travel along one axis turned into whole scroll steps. Travel
// comes in units where a notch is kNotch; each notch is worth perNotch steps.
// What does not make a whole step yet is kept for the next turn the same
// way; a turn the other way starts afresh.
class CWheelTravel
{
public:
    static constexpr int kNotch = 120;  // the travel of one notch, as the system reports it

    // The whole steps that travel (with what was kept) makes; forward travel
    // (positive) gives positive steps.
    int Take(int travel, int perNotch);

private:
    int m_kept = 0;  // travel not yet scrolled, in notch units times steps per notch
};
