#include <gtest/gtest.h>

#include <vector>

#include "framework/win32/PreviewDC.h"

// The mapping setters of the device contexts: each goes through the one
// setting hook; a plain context sets both of its contexts, a preview context
// the printer's, mirrored onto the screen's to scale and offset.
namespace {

// A memory context for the time of a test.
class MemoryDC
{
public:
    MemoryDC() : m_hDC(::CreateCompatibleDC(nullptr)) {}
    ~MemoryDC() { ::DeleteDC(m_hDC); }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    operator HDC() const { return m_hDC; }

private:
    HDC m_hDC;
};

// A context on two memory contexts, as a preview's is: output and attributes apart.
class TwoContextDC : public CDC
{
public:
    TwoContextDC(HDC hOutput, HDC hAttrib)
    {
        m_hDC = hOutput;
        m_hAttribDC = hAttrib;
    }
    ~TwoContextDC() override { m_hDC = m_hAttribDC = nullptr; }
};

// Records what reaches the hook and answers with a value of its own.
class HookRecorder : public CDC
{
public:
    struct Call
    {
        Mapping what;
        int a;
        int b;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    using CDC::Mapping;

protected:
    POINT SetMapping(Mapping what, int a, int b) override
    {
        calls.push_back({what, a, b});
        return POINT{a + 1000, b + 2000};
    }
};

struct Mapping
{
    int mode;
    POINT viewportOrg;
    SIZE viewportExt;
    POINT windowOrg;
    SIZE windowExt;
};

Mapping MappingOf(HDC hdc)
{
    Mapping m = {::GetMapMode(hdc), {}, {}, {}, {}};
    ::GetViewportOrgEx(hdc, &m.viewportOrg);
    ::GetViewportExtEx(hdc, &m.viewportExt);
    ::GetWindowOrgEx(hdc, &m.windowOrg);
    ::GetWindowExtEx(hdc, &m.windowExt);
    return m;
}

TEST(DCMapping, EverySetterGoesThroughTheOneHookAndReturnsItsOldValue)
{
    HookRecorder dc;
    using M = HookRecorder::Mapping;
    EXPECT_EQ(dc.SetMapMode(MM_ISOTROPIC), 1000 + MM_ISOTROPIC);
    EXPECT_EQ(dc.SetViewportOrg(1, 2), CPoint(1001, 2002));
    EXPECT_EQ(dc.SetViewportExt(3, 4), CSize(1003, 2004));
    EXPECT_EQ(dc.SetWindowOrg(5, 6), CPoint(1005, 2006));
    EXPECT_EQ(dc.SetWindowExt(7, 8), CSize(1007, 2008));
    const std::vector<HookRecorder::Call> expected = {
        {M::Mode, MM_ISOTROPIC, 0}, {M::ViewportOrg, 1, 2}, {M::ViewportExt, 3, 4},
        {M::WindowOrg, 5, 6},       {M::WindowExt, 7, 8},
    };
    EXPECT_EQ(dc.calls, expected);
}

TEST(DCMapping, APlainContextSetsItsOutputAndItsAttributeContext)
{
    MemoryDC output, attrib;
    TwoContextDC dc(output, attrib);
    // The attribute context's old values come back.
    ::SetViewportOrgEx(attrib, 7, 9, nullptr);
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    EXPECT_EQ(dc.SetWindowExt(100, 200), CSize(1, 1));
    EXPECT_EQ(dc.SetViewportExt(300, -400), CSize(1, 1));
    EXPECT_EQ(dc.SetViewportOrg(11, 12), CPoint(7, 9));
    EXPECT_EQ(dc.SetWindowOrg(-5, 6), CPoint(0, 0));
    EXPECT_EQ(dc.SetViewportOrg(13, 14), CPoint(11, 12));
    for (HDC hdc : {static_cast<HDC>(output), static_cast<HDC>(attrib)})
    {
        const Mapping m = MappingOf(hdc);
        EXPECT_EQ(m.mode, MM_ANISOTROPIC);
        EXPECT_EQ(CSize(m.windowExt), CSize(100, 200));
        EXPECT_EQ(CSize(m.viewportExt), CSize(300, -400));
        EXPECT_EQ(CPoint(m.viewportOrg), CPoint(13, 14));
        EXPECT_EQ(CPoint(m.windowOrg), CPoint(-5, 6));
    }
}

TEST(DCMapping, APreviewContextMapsThePrintersPointsOntoThePageOnTheScreen)
{
    MemoryDC screen, printer;
    CPreviewDC dc;
    dc.SetAttribDC(printer);
    dc.SetOutputDC(screen);
    // Half a pixel a dot across, a quarter down; the printable area's corner at (100, 50).
    dc.SetScaleRatio(1, 2, 1, 4);
    dc.SetTopLeftOffset(CPoint(100, 50));

    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    EXPECT_EQ(dc.SetWindowExt(1000, 1000), CSize(1, 1));
    EXPECT_EQ(dc.SetViewportExt(2000, 3000), CSize(1, 1));
    EXPECT_EQ(dc.SetViewportOrg(40, 80), CPoint(0, 0));
    EXPECT_EQ(dc.SetWindowOrg(5, 6), CPoint(0, 0));
    EXPECT_EQ(::GetMapMode(printer), MM_ANISOTROPIC);

    const POINT logical[] = {{0, 0}, {5, 6}, {105, 206}, {-95, 1006}, {1005, -494}};
    for (const POINT& pt : logical)
    {
        SCOPED_TRACE(testing::Message() << "logical " << pt.x << ", " << pt.y);
        POINT dots = pt;
        ::LPtoDP(printer, &dots, 1);
        POINT pixels = pt;
        ::LPtoDP(screen, &pixels, 1);
        const CPoint expected = dc.PrinterToScreen(CPoint(dots));
        EXPECT_NEAR(pixels.x, expected.x, 1);
        EXPECT_NEAR(pixels.y, expected.y, 1);
        // Not the printer's own mapping: scaled and moved.
        EXPECT_NE(CPoint(pixels), CPoint(dots));
    }
    // The screen's context gets its own mapping back.
    dc.ReleaseOutputDC();
    EXPECT_EQ(::GetMapMode(screen), MM_TEXT);
    POINT pt = {105, 206};
    ::LPtoDP(screen, &pt, 1);
    EXPECT_EQ(CPoint(pt), CPoint(105, 206));
}

}  // namespace
