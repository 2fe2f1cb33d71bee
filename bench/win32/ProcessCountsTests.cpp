// The probe's counts follow what the process makes and frees: each kind of
// object, made and deleted, moves its own count and no other.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProcessCounts.h"

namespace {

using Release = std::function<void()>;

// One kind of object and the count it should move. make is called twice per case in the test
// below, so it has to work repeatedly, and each call's result must free exactly what that call
// made.
struct CountCase
{
    const char* name;
    int ProcessCounts::*field;  // the count that must move
    int delta;
    std::function<Release()> make;  // makes the objects, returns what frees them
    bool bHoldsGdi = false;          // may hold GDI objects of its own while it lives (a cursor's images)
};

// Has no parent, so it is a top-level window that the probe's enumeration reaches, and it is never
// shown. The system's STATIC class spares registering one.
HWND MakeWindow()
{
    return ::CreateWindowExW(0, L"STATIC", L"probe", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

HCURSOR MakeCursor()
{
    // One bit per pixel: a row of 32 takes 4 bytes, and 32 rows take 128.
    const BYTE andMask[4 * 32] = {};
    const BYTE xorMask[4 * 32] = {};
    return ::CreateCursor(::GetModuleHandleW(nullptr), 0, 0, 32, 32, andMask, xorMask);
}

// The releasing lambdas capture the handles by value, because the locals that held them are gone
// by the time they run.
std::vector<CountCase> Cases()
{
    return {
        {"brushes", &ProcessCounts::gdiBrushes, 3,
         [] {
             // Solid and hatched brushes report the same object type, so all three land in one
             // count.
             HBRUSH a = ::CreateSolidBrush(RGB(1, 2, 3)), b = ::CreateSolidBrush(RGB(4, 5, 6)),
                    c = ::CreateHatchBrush(HS_CROSS, 0);
             return Release([=] { ::DeleteObject(a), ::DeleteObject(b), ::DeleteObject(c); });
         }},
        {"memory DC", &ProcessCounts::gdiDCs, 1,
         [] {
             HDC dc = ::CreateCompatibleDC(nullptr);
             return Release([=] { ::DeleteDC(dc); });
         }},
        {"bitmaps", &ProcessCounts::gdiBitmaps, 2,
         [] {
             HBITMAP a = ::CreateBitmap(8, 8, 1, 1, nullptr), b = ::CreateBitmap(16, 16, 1, 32, nullptr);
             return Release([=] { ::DeleteObject(a), ::DeleteObject(b); });
         }},
        {"pen", &ProcessCounts::gdiPens, 1,
         [] {
             HPEN pen = ::CreatePen(PS_SOLID, 2, RGB(9, 9, 9));
             return Release([=] { ::DeleteObject(pen); });
         }},
        {"font", &ProcessCounts::gdiFonts, 1,
         [] {
             LOGFONTW lf = {};
             lf.lfHeight = -13;
             HFONT font = ::CreateFontIndirectW(&lf);
             return Release([=] { ::DeleteObject(font); });
         }},
        {"regions", &ProcessCounts::gdiRegions, 2,
         [] {
             HRGN a = ::CreateRectRgn(0, 0, 5, 5), b = ::CreateEllipticRgn(0, 0, 9, 9);
             return Release([=] { ::DeleteObject(a), ::DeleteObject(b); });
         }},
        {"windows", &ProcessCounts::userWindows, 2,
         [] {
             HWND a = MakeWindow(), b = MakeWindow();
             return Release([=] { ::DestroyWindow(a), ::DestroyWindow(b); });
         }},
        {"menus", &ProcessCounts::userMenus, 2,
         [] {
             // Neither menu is attached to the other, so each has to be destroyed on its own.
             HMENU bar = ::CreateMenu(), popup = ::CreatePopupMenu();
             return Release([=] { ::DestroyMenu(bar), ::DestroyMenu(popup); });
         }},
        {"accelerator table", &ProcessCounts::userAccelerators, 1,
         [] {
             ACCEL accel = {FVIRTKEY | FCONTROL, 'K', 1};
             HACCEL table = ::CreateAcceleratorTableW(&accel, 1);
             return Release([=] { ::DestroyAcceleratorTable(table); });
         }},
        {"cursor", &ProcessCounts::userCursors, 1,
         [] {
             HCURSOR cursor = MakeCursor();
             return Release([=] { ::DestroyCursor(cursor); });
         },
         true},
        {"events", &ProcessCounts::handles, 3,
         [] {
             // The third object is a mutex: the handle count does not tell kinds of kernel object
             // apart, so the expected change is still 3.
             HANDLE a = ::CreateEventW(nullptr, FALSE, FALSE, nullptr), b = ::CreateEventW(nullptr, TRUE, FALSE, nullptr),
                    c = ::CreateMutexW(nullptr, FALSE, nullptr);
             return Release([=] { ::CloseHandle(a), ::CloseHandle(b), ::CloseHandle(c); });
         }},
    };
}

// Every count, by its place in this list, for comparing two moments; without
// the GDI counts when bWithGdi is false.
std::vector<int> AllCounts(const ProcessCounts& c, bool bWithGdi = true)
{
    // Memory and the system's own counters are left out. Lists are compared place by place, so
    // both sides need the same bWithGdi.
    std::vector<int> all = {c.userWindows, c.userMenus, c.userAccelerators, c.userCursors, c.handles};
    if (bWithGdi)
        all.insert(all.end(), {c.gdiDCs, c.gdiBitmaps, c.gdiBrushes, c.gdiPens, c.gdiFonts, c.gdiRegions, c.gdiOther});
    return all;
}

TEST(ProcessCountsTest, EachKindOfObjectMovesItsOwnCountAndNoOther)
{
    // A thread's first window brings the thread's hidden input-method window
    // along, and its last takes it away: one window stays throughout.
    const HWND hAnchor = MakeWindow();
    ASSERT_NE(hAnchor, nullptr);
    for (const CountCase& test : Cases())
    {
        SCOPED_TRACE(test.name);
        // A first use may set up what then stays (a thread's hidden windows, cached objects).
        test.make()();
        // Taken after the trial round above, so that what a first use leaves behind is already in
        // the baseline.
        const ProcessCounts before = CountProcess();
        const Release release = test.make();
        const ProcessCounts during = CountProcess();
        release();
        const ProcessCounts after = CountProcess();

        // With 5 brushes before, the brushes case must show 8 here.
        EXPECT_EQ(during.*test.field, before.*test.field + test.delta);
        std::vector<int> expected = AllCounts(before);
        // The earlier figures with only the tested count raised: comparing whole lists also
        // catches any other count that moved.
        ProcessCounts moved = before;
        moved.*test.field += test.delta;
        EXPECT_EQ(AllCounts(during, !test.bHoldsGdi), AllCounts(moved, !test.bHoldsGdi));
        // The GDI counts are compared here even for the cursor, since its images must be gone once
        // it is destroyed.
        EXPECT_EQ(AllCounts(after), expected);
    }
    ::DestroyWindow(hAnchor);
}

// Looking at a cursor creates bitmaps that the probe has to delete again; any it kept would show
// as a higher bitmap count the second time.
TEST(ProcessCountsTest, CountingLeavesNothingBehind)
{
    HCURSOR cursor = MakeCursor();  // looking at a cursor makes bitmaps for a moment
    ASSERT_NE(cursor, nullptr);
    const ProcessCounts first = CountProcess();
    const ProcessCounts second = CountProcess();
    EXPECT_EQ(AllCounts(second), AllCounts(first));
    // Two counts that found nothing would be equal as well, so the totals must also be above 0.
    EXPECT_GT(first.Gdi(), 0);
    EXPECT_GT(first.handles, 0);
    // Either the system's list was read, or the scan ended on a value not in use, so there is no
    // sign of handles past its end.
    EXPECT_TRUE(first.handlesFromSystemList || !first.handlesBeyondScan);
    ::DestroyCursor(cursor);
}

TEST(ProcessCountsTest, CommittedAndTouchedMemoryShowsInTheFigures)
{
    // 32 MiB, or 33,554,432 bytes.
    constexpr SIZE_T kBytes = 32u << 20;
    // This first count also makes the probe's own buffer before it reads the memory figures, so
    // that buffer does not pass for growth later.
    const ProcessCounts before = CountProcess();
    auto* p = static_cast<volatile char*>(::VirtualAlloc(nullptr, kBytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(p, nullptr);
    // Committing alone raises commit; pages join the working set only when touched. One write
    // every 4096 bytes does that, and volatile keeps the writes from being dropped.
    for (SIZE_T i = 0; i < kBytes; i += 4096)
        p[i] = 1;
    const ProcessCounts during = CountProcess();
    ::VirtualFree(const_cast<char*>(p), 0, MEM_RELEASE);
    const ProcessCounts after = CountProcess();

    EXPECT_GE(during.commit, before.commit + kBytes);
    EXPECT_GE(during.workingSet, before.workingSet + kBytes);
    // Half the block is allowed as slack for whatever else changes in the process, so each figure
    // must fall by more than 16 MiB.
    EXPECT_LT(after.commit, during.commit - kBytes / 2);
    EXPECT_LT(after.workingSet, during.workingSet - kBytes / 2);
}

}  // namespace
