/*
 * Checks how wheel travel is turned into whole scroll steps: travel too small for a step is kept
 * for the next turn, and a change of direction drops it. Each row feeds its turns to one
 * CWheelTravel in order, since a result depends on the turns before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/WheelTravel.h"

namespace {

constexpr int kNotch = CWheelTravel::kNotch;

TEST(WheelTravel, TurnsAddUpToWholeStepsAndATurnBackStartsAfresh)
{
    struct Turn
    {
        int travel;
        int steps;  // what the turn scrolls
    };
    struct Case
    {
        const char* what;
        int perNotch;
        std::vector<Turn> turns;
    } cases[] = {
        {"a notch, three lines", 3, {{kNotch, 3}, {-kNotch, -3}}},
        {"half notches keep their half step", 3, {{-kNotch / 2, -1}, {-kNotch / 2, -2}, {-kNotch / 2, -1}}},
        {"small travel adds up to a step", 1, {{40, 0}, {40, 0}, {40, 1}, {40, 0}}},
        {"a turn back drops what was kept", 1, {{100, 0}, {-30, 0}, {-90, -1}}},
        {"and so does one forward after back", 2, {{-50, 0}, {50, 0}, {10, 1}}},
        {"several notches at once", 1000, {{3 * kNotch, 3000}}},
        {"a page a notch", 1, {{-2 * kNotch, -2}, {kNotch + 60, 1}, {60, 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new object for each row, so no travel is carried over from the row before. At three
        // steps a notch, half a notch is 1.5 steps: the first turn gives 1 and keeps a half, the
        // second gives 2 and the third 1 again.
        CWheelTravel wheel;
        for (size_t i = 0; i < c.turns.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "turn " << i);
            EXPECT_EQ(c.turns[i].steps, wheel.Take(c.turns[i].travel, c.perNotch));
        }
    }
}

}  // namespace
