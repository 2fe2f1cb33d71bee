#include <gtest/gtest.h>

#include "bench/win32/ProcessCounts.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/ResourceCalls.h"

namespace {

using SteadyCycle = AppFixture;

// While a world runs (the timer, the paint and its step, the idle updates of the
// tool bar and the status panes), the program allocates nothing and makes no GDI
// object, with one pane and with four. Its first rounds fill what is kept from
// paint to paint; the rounds counted come after them.
TEST_F(SteadyCycle, RunningWorldAllocatesNothingAndMakesNoGdiObject)
{
    CKestovarDoc* doc = Doc();
    CStatusBar& bar = Frame()->m_statusBar;
    for (const int panes : {1, 4})
    {
        SCOPED_TRACE(panes == 1 ? "one pane" : "four panes");
        if (panes == 4)
        {
            ASSERT_TRUE(Frame()->m_splitter.SplitRow(200));
            ASSERT_TRUE(Frame()->m_splitter.SplitColumn(300));
            ASSERT_EQ(4u, Views().size());
        }
        int target = doc->m_nYears + 10 * panes;
        const auto reached = [&] { return doc->m_nYears >= target; };
        ASSERT_TRUE(PumpUntil(reached));

        const int gdiBefore = CountGdiObjects();
        const int yearsBefore = doc->m_nYears;
        target = yearsBefore + 20 * panes;
        int allocations = 0;
        int gdiMade = 0;
        const char* firstGdiCall = "";
        {
            ResourceCalls calls;
            ASSERT_TRUE(calls.IsActive());
            ASSERT_TRUE(PumpUntil(reached));
            allocations = calls.Allocations();
            gdiMade = calls.GdiObjectsMade();
            firstGdiCall = calls.FirstGdiCall();
        }
        const int gdiAfter = CountGdiObjects();

        EXPECT_EQ(0, allocations);
        EXPECT_EQ(0, gdiMade) << "first: " << firstGdiCall;
        EXPECT_EQ(gdiBefore, gdiAfter);
        // The rounds did the whole work: the world stepped and the years pane followed it.
        EXPECT_GE(doc->m_nYears, yearsBefore + 20 * panes);
        CString shown;
        shown.Format(_T("Прошло лет - %i"), doc->m_nYears);
        EXPECT_EQ(shown, bar.GetPaneText(1));
    }
}

}  // namespace
