#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/core/FrameworkIds.h"
#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/support/TempFolder.h"

// The program's own view scrolling its world: through the splitter's shared
// bars, the keys and the wheel, with one pane and with four, and after a
// failed read that changed the magnification.
namespace {

class KestovarScroll : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        // No timer paints between a scroll and what the test reads of it.
        for (CKestovarView* v : Views())
            ::KillTimer(v->m_hWnd, v->m_nTimer);
    }

    void SplitIntoFour()
    {
        CSplitterWnd& splitter = Frame()->m_splitter;
        ASSERT_TRUE(splitter.SplitRow(300));
        ASSERT_TRUE(splitter.SplitColumn(400));
        ASSERT_EQ(4u, Views().size());
        for (CKestovarView* v : Views())
            ::KillTimer(v->m_hWnd, v->m_nTimer);
        PumpPending();
    }

    CKestovarView* Pane(int row, int col) const
    {
        return static_cast<CKestovarView*>(Frame()->m_splitter.GetPane(row, col));
    }

    static CSize ClientOf(CWnd* pWnd)
    {
        CRect rc;
        pWnd->GetClientRect(&rc);
        return rc.Size();
    }

    // What the bar the view uses for nBar shows: its range, its page and its position.
    static SCROLLINFO BarOf(CKestovarView* v, int nBar)
    {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_ALL;
        HWND hBar = v->GetScrollBarCtrl(nBar);
        EXPECT_NE(nullptr, hBar) << "the view has no shared bar of its splitter";
        ::GetScrollInfo(hBar, SB_CTL, &si);
        return si;
    }

    // The view's extent, the bars' range and page, and the position all as the magnification has them.
    static void ExpectScrollsAt(CKestovarView* v, int zoom)
    {
        const int extent = kWorldSize * zoom;
        EXPECT_EQ(CSize(extent, extent), v->GetTotalSize());
        const CSize client = ClientOf(v);
        const SCROLLINFO vert = BarOf(v, SB_VERT);
        const SCROLLINFO horz = BarOf(v, SB_HORZ);
        EXPECT_EQ(extent - 1, vert.nMax);
        EXPECT_EQ(extent - 1, horz.nMax);
        // A bar's page is at most its whole range.
        EXPECT_EQ(static_cast<UINT>(std::min<int>(client.cy, extent)), vert.nPage);
        EXPECT_EQ(static_cast<UINT>(std::min<int>(client.cx, extent)), horz.nPage);
        EXPECT_EQ(v->GetScrollPosition().y, vert.nPos);
        EXPECT_EQ(v->GetScrollPosition().x, horz.nPos);
    }

    TempFolder dir;
};

// A world file cut short after its magnification and one byte more.
CString ShortWorld(const TempFolder& folder, std::int32_t zoom)
{
    const CString path = folder.File("short.kvr");
    std::vector<std::uint8_t> bytes(5, 0);
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(zoom) >> (8 * i));
    WriteBytes(path, bytes);
    return path;
}

TEST_F(KestovarScroll, AFailedReadLeavesEveryViewScrollingTheMagnificationItSet)
{
    struct Case
    {
        int panes;
        UINT zoomBefore;  // the command in force before the read
        int fileZoom;
    };
    const Case cases[] = {
        {1, ID_ZOOM_1, 4}, {1, ID_ZOOM_4, 1}, {1, ID_ZOOM_4, 2}, {4, ID_ZOOM_1, 3}, {4, ID_ZOOM_4, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.panes << " panes, the file's magnification " << c.fileZoom);
        if (c.panes == 4 && Views().size() == 1)
            SplitIntoFour();
        ASSERT_EQ(static_cast<size_t>(c.panes), Views().size());
        Command(c.zoomBefore);
        // The command sets the active pane's extent; the others take it here.
        for (CKestovarView* v : Views())
            v->UpdateScrollSizes();
        // Each view as far down and right as it goes, so that a smaller extent must move it;
        // panes that share a bar go together.
        for (CKestovarView* v : Views())
        {
            v->SetFocus();
            PressKey(VK_END);
            PressKey(VK_END, false, true);
        }
        std::vector<CPoint> before;
        for (CKestovarView* v : Views())
        {
            before.push_back(v->GetScrollPosition());
            v->m_birth[0] = 1;  // a mark that only a clearing of the masks removes
        }
        services.messages.clear();

        SetTimerLog timers;
        ASSERT_TRUE(timers.IsActive());
        EXPECT_EQ(nullptr, app->OpenDocumentFile(ShortWorld(dir, c.fileZoom)));
        EXPECT_EQ((std::vector<CString>{L"Unexpected file format."}), services.messages);
        ASSERT_EQ(c.fileZoom, Doc()->m_nZoom);
        EXPECT_EQ(CString(L"Untitled"), Doc()->GetTitle());

        const std::vector<CKestovarView*> views = Views();
        for (size_t i = 0; i < views.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "view " << i);
            CKestovarView* v = views[i];
            ExpectScrollsAt(v, c.fileZoom);
            // The position stays where it was as far as the new extent allows.
            const CSize client = ClientOf(v);
            const int extent = kWorldSize * c.fileZoom;
            EXPECT_EQ(CPoint(std::min<int>(before[i].x, std::max<int>(0, extent - client.cx)),
                             std::min<int>(before[i].y, std::max<int>(0, extent - client.cy))),
                      v->GetScrollPosition());
            // Nothing else of an initial update: no timer started, the masks as they were.
            EXPECT_TRUE(timers.For(v->m_hWnd).empty());
            EXPECT_EQ(1, v->m_birth[0]);
        }

        // The whole of the new picture can be scrolled to: End reaches its bottom.
        CKestovarView* v = views.front();
        v->SetFocus();
        PressKey(VK_END);
        EXPECT_EQ(std::max<int>(0, kWorldSize * c.fileZoom - ClientOf(v).cy), v->GetScrollPosition().y);
    }
}

constexpr COLORREF kLiving = RGB(255, 255, 0);
constexpr COLORREF kEmpty = RGB(0, 0, 0x60);

TEST_F(KestovarScroll, SharedBarsKeysAndWheelScrollTheWorldAndAResizeRenewsTheBars)
{
    // Still blocks of four cells that do not age, one every 16 cells each way:
    // at magnification 4 each covers 8 x 8 content pixels from a multiple of 64.
    std::memset(Doc()->m_cells, 0, sizeof(Doc()->m_cells));
    Doc()->m_bInfinite = true;
    for (int m = 0; m < kWorldSize / 16; ++m)
        for (int k = 0; k < kWorldSize / 16; ++k)
            for (int r : {511 - 16 * m, 510 - 16 * m})
                for (int col : {16 * k, 16 * k + 1})
                    Doc()->m_cells[r * kWorldSize + col] = 32;
    // The client point of the first block wholly in view, at least 8 pixels in, from the position.
    const auto blockAt = [](CPoint pos) {
        const auto along = [](int p) { return (p + 8 + 63) / 64 * 64 - p; };
        return CPoint(along(pos.x), along(pos.y));
    };

    UINT savedLines = 0;
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &savedLines, 0);
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0);
    for (int panes : {1, 4})
    {
        SCOPED_TRACE(testing::Message() << panes << " panes");
        if (panes == 4)
            SplitIntoFour();
        Command(ID_ZOOM_4);
        for (CKestovarView* v : Views())
        {
            v->UpdateScrollSizes();
            v->ScrollToPosition(CPoint(0, 0));
        }
        CKestovarView* v = Pane(0, 0);
        // Panes that share v's bars: its row's for the vertical, its column's for the horizontal.
        CKestovarView* sameRow = panes == 4 ? Pane(0, 1) : v;
        CKestovarView* sameColumn = panes == 4 ? Pane(1, 0) : v;
        const int line = v->GetLineSize().cy;
        const int page = v->GetPageSize().cy;
        ASSERT_EQ(20, line);
        ASSERT_EQ(204, page);

        struct Step
        {
            const char* what;
            CPoint to;  // v's position after it
        };
        const auto expectAt = [&](const Step& step) {
            SCOPED_TRACE(step.what);
            EXPECT_EQ(step.to, v->GetScrollPosition());
            EXPECT_EQ(step.to.y, sameRow->GetScrollPosition().y);
            EXPECT_EQ(step.to.x, sameColumn->GetScrollPosition().x);
            EXPECT_EQ(step.to.y, BarOf(v, SB_VERT).nPos);
            EXPECT_EQ(step.to.x, BarOf(v, SB_HORZ).nPos);
            // The picture moved with it: the block's corner where the position puts it.
            v->UpdateWindow();
            const CPoint at = blockAt(step.to);
            EXPECT_EQ(kLiving, PixelOf(v->m_hWnd, at.x + 2, at.y + 2));
            EXPECT_EQ(kLiving, PixelOf(v->m_hWnd, at.x + 6, at.y + 6));
            EXPECT_EQ(kEmpty, PixelOf(v->m_hWnd, at.x - 2, at.y + 2));
            EXPECT_EQ(kEmpty, PixelOf(v->m_hWnd, at.x + 2, at.y - 2));
        };
        expectAt({"at the start", CPoint(0, 0)});

        // The shared bar's down arrow, as the control tells the splitter.
        Frame()->m_splitter.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                                        reinterpret_cast<LPARAM>(v->GetScrollBarCtrl(SB_VERT)));
        PumpPending();
        expectAt({"the bar's arrow", CPoint(0, line)});
        Frame()->m_splitter.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30),
                                        reinterpret_cast<LPARAM>(v->GetScrollBarCtrl(SB_HORZ)));
        PumpPending();
        expectAt({"the bar's thumb", CPoint(30, line)});

        v->SetFocus();
        PressKey(VK_NEXT);
        expectAt({"Page Down", CPoint(30, line + page)});
        PressKey(VK_RIGHT);
        expectAt({"Right", CPoint(30 + line, line + page)});
        v->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
        PumpPending();
        expectAt({"the wheel", CPoint(30 + line, 4 * line + page)});

        // A smaller frame: every pane's bars show its new client as their page.
        Frame()->ShowWindow(SW_RESTORE);
        Frame()->SetWindowPos(nullptr, 0, 0, 1000, 760, SWP_NOZORDER | SWP_NOACTIVATE);
        PumpPending();
        for (CKestovarView* each : Views())
            ExpectScrollsAt(each, 4);
        // Scrolled to the end, then the frame grows: the position comes back into the range.
        PressKey(VK_END);
        EXPECT_EQ(2048 - ClientOf(v).cy, v->GetScrollPosition().y);
        Frame()->ShowWindow(SW_SHOWMAXIMIZED);
        PumpPending();
        for (CKestovarView* each : Views())
            ExpectScrollsAt(each, 4);
        EXPECT_EQ(2048 - ClientOf(v).cy, v->GetScrollPosition().y);
    }
    ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, savedLines, nullptr, 0);
}

}  // namespace
