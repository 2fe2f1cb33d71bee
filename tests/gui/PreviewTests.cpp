#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/core/FrameworkIds.h"
#include "framework/win32/MiniFrameWnd.h"
#include "framework/win32/PreviewBar.h"
#include "framework/win32/PreviewView.h"
#include "framework/win32/PrintInfo.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/DialogAnswer.h"
#include "tests/gui/support/GuiFixtureBars.h"
#include "tests/gui/support/InputWait.h"
#include "tests/gui/support/MouseInput.h"
#include "picture/PictureRendering.h"

// A rectangle in a failure's message.
void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

// Print preview on the PDF printer that the test command makes the default.
namespace {

constexpr COLORREF kEmptyCell = RGB(0, 0, 0x60);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The default printer's paper, as the preview has to lay it out.
struct PaperMetrics
{
    int width = 0, height = 0;    // PHYSICALWIDTH, PHYSICALHEIGHT
    int offsetX = 0, offsetY = 0;  // PHYSICALOFFSETX, PHYSICALOFFSETY
    int dpiX = 0;
};

class Preview : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        view = View();
        doc = Doc();
        // An empty world stays empty: the picture is one colour whatever the year.
        std::memset(doc->m_cells, 0, sizeof(doc->m_cells));
        app->SetPreviewPages(0);
        HDC hPrinter = app->GetPrinter().CreateDC();
        ASSERT_NE(nullptr, hPrinter) << "no default printer";
        paper.width = ::GetDeviceCaps(hPrinter, PHYSICALWIDTH);
        paper.height = ::GetDeviceCaps(hPrinter, PHYSICALHEIGHT);
        paper.offsetX = ::GetDeviceCaps(hPrinter, PHYSICALOFFSETX);
        paper.offsetY = ::GetDeviceCaps(hPrinter, PHYSICALOFFSETY);
        paper.dpiX = ::GetDeviceCaps(hPrinter, LOGPIXELSX);
        ::DeleteDC(hPrinter);
        ASSERT_GT(paper.width, 0);
        ASSERT_GT(paper.height, 0);
    }

    // The preview comes up (or fails to) within the command; what it leaves queued runs after.
    void Enter()
    {
        Command(ID_FILE_PRINT_PREVIEW);
        PumpPending();
    }
    bool Until(const std::function<bool()>& done)
    {
        return PumpRoundsUntil([&] { PumpPending(); }, done);
    }

    CPreviewView* PreviewView() const { return Frame()->GetPreviewView(); }
    CPreviewBar* Bar() const
    {
        CControlBar* pBar = Frame()->GetControlBar(AFX_IDW_PREVIEW_BAR);
        return pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CPreviewBar)) ? static_cast<CPreviewBar*>(pBar)
                                                                             : nullptr;
    }
    HWND Button(UINT nID) const { return Bar() != nullptr ? Bar()->GetButton(nID) : nullptr; }
    std::wstring ButtonText(UINT nID) const
    {
        wchar_t text[64] = L"";
        ::GetWindowTextW(Button(nID), text, 64);
        return text;
    }
    bool ButtonEnabled(UINT nID) const { return ::IsWindowEnabled(Button(nID)) != FALSE; }
    // Clicks the button as the mouse would, then runs what the click left queued.
    void Click(UINT nID)
    {
        ASSERT_NE(nullptr, Button(nID));
        ::SendMessageW(Button(nID), BM_CLICK, 0, 0);
        PumpPending();
    }
    // Leaves the preview the named way, as the user would.
    void Leave(const std::string& way)
    {
        if (way == "the Close button")
        {
            Click(AFX_ID_PREVIEW_CLOSE);
            return;
        }
        if (way == "Escape on a button")
            ::SetFocus(Button(AFX_ID_PREVIEW_ZOOMIN));
        if (way == "Escape" || way == "Escape on a button")
            PressKey(VK_ESCAPE);
        else if (way == "the system menu's Close")
            Frame()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        else if (way == "the letter of Close")
            PressKey('C');
        else
            ADD_FAILURE() << "no way " << way;
        PumpPending();
    }
    std::wstring MessageLine() const { return Frame()->m_statusBar.GetPaneText(0).GetString(); }
    // Paints the preview now.
    void Redraw()
    {
        ::RedrawWindow(PreviewView()->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    // The run of pixels of colour clr on a line of the preview (a row at y when
    // bRow, else a column at x), from..to along it: first and one past the last.
    std::pair<int, int> RunOf(COLORREF clr, bool bRow, int at, int from, int to) const
    {
        HDC hdc = ::GetDC(PreviewView()->m_hWnd);
        int first = -1, last = -1;
        for (int i = from; i < to; ++i)
        {
            const COLORREF c = bRow ? ::GetPixel(hdc, i, at) : ::GetPixel(hdc, at, i);
            if (c == clr)
            {
                if (first < 0)
                    first = i;
                last = i + 1;
            }
        }
        ::ReleaseDC(PreviewView()->m_hWnd, hdc);
        return {first, last};
    }

    CKestovarView* view = nullptr;
    CKestovarDoc* doc = nullptr;
    PaperMetrics paper;
};

TEST_F(Preview, ShowsThePagesInPlaceOfThePanesWithItsOwnBar)
{
    Enter();
    ASSERT_TRUE(Frame()->IsInPreviewMode());
    CPreviewView* pPreview = PreviewView();
    ASSERT_NE(nullptr, pPreview);
    EXPECT_EQ(pPreview->m_hWnd, ::GetDlgItem(Frame()->m_hWnd, AFX_IDW_PANE_FIRST));
    EXPECT_TRUE(pPreview->IsWindowVisible());
    EXPECT_EQ(pPreview, Frame()->GetActiveView());
    EXPECT_EQ(doc, Frame()->GetActiveDocument()) << "the status panes still show the world";
    // The panes are kept, hidden, under another id.
    EXPECT_FALSE(Frame()->m_splitter.IsWindowVisible());
    EXPECT_EQ(AFX_IDW_PANE_SAVE, Frame()->m_splitter.GetDlgCtrlID());
    EXPECT_FALSE(Frame()->m_toolBar.IsVisible());
    EXPECT_TRUE(Frame()->m_statusBar.IsVisible());
    EXPECT_EQ(nullptr, ::GetMenu(Frame()->m_hWnd));

    ASSERT_NE(nullptr, Bar());
    std::vector<std::wstring> texts;
    for (HWND h : Bar()->GetButtons())
    {
        wchar_t text[64] = L"";
        ::GetWindowTextW(h, text, 64);
        texts.emplace_back(text);
    }
    const std::vector<std::wstring> expected = {L"&Print...", L"&Next Page", L"Pre&v Page", L"&Two Page",
                                                L"Zoom &In",  L"Zoom &Out",  L"&Close"};
    EXPECT_EQ(expected, texts);
    // The bar across the top, the preview below it down to the status bar.
    CRect rcBar, rcPreview, rcStatus;
    Bar()->GetWindowRect(&rcBar);
    pPreview->GetWindowRect(&rcPreview);
    Frame()->m_statusBar.GetWindowRect(&rcStatus);
    EXPECT_EQ(rcBar.bottom, rcPreview.top);
    EXPECT_EQ(rcPreview.bottom, rcStatus.top);
    EXPECT_EQ(rcBar.Width(), rcPreview.Width());
    EXPECT_EQ(L"Page 1", MessageLine());
}

TEST_F(Preview, OneSinglePageDocumentEnablesOnlyWhatApplies)
{
    Enter();
    ASSERT_NE(nullptr, Bar());
    struct Case
    {
        UINT nID;
        bool bEnabled;
    };
    const Case cases[] = {
        {AFX_ID_PREVIEW_PRINT, true},     {AFX_ID_PREVIEW_NEXT, false},    {AFX_ID_PREVIEW_PREV, false},
        {AFX_ID_PREVIEW_NUMPAGE, true},   {AFX_ID_PREVIEW_ZOOMIN, true},   {AFX_ID_PREVIEW_ZOOMOUT, false},
        {AFX_ID_PREVIEW_CLOSE, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bEnabled, ButtonEnabled(c.nID)) << "button " << c.nID;
}

TEST_F(Preview, EveryWayOutGivesTheFrameBackAsItWas)
{
    const char* const ways[] = {"the Close button", "Escape", "Escape on a button", "the system menu's Close",
                                "the letter of Close"};
    const HMENU hMenu = ::GetMenu(Frame()->m_hWnd);
    ASSERT_NE(nullptr, hMenu);
    for (const char* way : ways)
    {
        SCOPED_TRACE(way);
        Enter();
        ASSERT_TRUE(Frame()->IsInPreviewMode());
        Leave(way);
        ASSERT_NE(nullptr, app->m_pMainWnd) << "the program must go on";
        EXPECT_FALSE(Frame()->IsInPreviewMode());
        EXPECT_EQ(nullptr, Frame()->GetControlBar(AFX_IDW_PREVIEW_BAR));
        EXPECT_EQ(Frame()->m_splitter.m_hWnd, ::GetDlgItem(Frame()->m_hWnd, AFX_IDW_PANE_FIRST));
        EXPECT_TRUE(Frame()->m_splitter.IsWindowVisible());
        EXPECT_EQ(view, Frame()->GetActiveView());
        EXPECT_EQ(hMenu, ::GetMenu(Frame()->m_hWnd));
        EXPECT_NE(nullptr, Frame()->m_hAccelTable);
        EXPECT_TRUE(Frame()->m_toolBar.IsVisible());
        EXPECT_TRUE(Frame()->m_statusBar.IsVisible());
        EXPECT_EQ(L"For Help, press F1", MessageLine());
        EXPECT_EQ(view->m_hWnd, ::GetFocus());
    }
}

TEST_F(Preview, BarsComeBackAsTheyWereHiddenOrFloating)
{
    // The tool bar floating in its own window, the status bar hidden.
    Frame()->FloatControlBar(&Frame()->m_toolBar, CPoint(300, 300));
    Frame()->ShowControlBar(&Frame()->m_statusBar, FALSE, FALSE);
    PumpPending();
    CMiniFrameWnd* pMini = Frame()->m_toolBar.GetFloatingFrame();
    ASSERT_NE(nullptr, pMini);
    ASSERT_TRUE(pMini->IsWindowVisible());

    Enter();
    ASSERT_TRUE(Frame()->IsInPreviewMode());
    EXPECT_FALSE(pMini->IsWindowVisible()) << "the floating tool bar goes with the others";
    EXPECT_FALSE(Frame()->m_statusBar.IsVisible());
    Click(AFX_ID_PREVIEW_CLOSE);
    ASSERT_FALSE(Frame()->IsInPreviewMode());
    EXPECT_TRUE(Frame()->m_toolBar.IsFloating());
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_FALSE(Frame()->m_statusBar.IsVisible());

    // A tool bar the user hid stays hidden.
    Frame()->ShowControlBar(&Frame()->m_toolBar, FALSE, FALSE);
    Frame()->ShowControlBar(&Frame()->m_statusBar, TRUE, FALSE);
    Enter();
    Click(AFX_ID_PREVIEW_CLOSE);
    EXPECT_FALSE(Frame()->m_toolBar.IsVisible());
    EXPECT_FALSE(pMini->IsWindowVisible());
    EXPECT_TRUE(Frame()->m_statusBar.IsVisible());
}

TEST_F(Preview, SystemMenuCloseNamesThePreviewWhilePreviewing)
{
    const HMENU hSys = ::GetSystemMenu(Frame()->m_hWnd, FALSE);
    const auto selectClose = [&] {
        Frame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(SC_CLOSE, MF_SYSMENU), reinterpret_cast<LPARAM>(hSys));
        return MessageLine();
    };
    EXPECT_EQ(L"Close the active window and prompts to save the documents", selectClose());
    Frame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Enter();
    EXPECT_EQ(L"Close print preview mode", selectClose());
    // The menu closed: the page again.
    Frame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(L"Page 1", MessageLine());
}

TEST_F(Preview, ThePageShowsThePictureToScaleAtThePrintableAreasCorner)
{
    for (int zoom : {1, 4})
    {
        SCOPED_TRACE(zoom);
        doc->m_nZoom = zoom;
        Enter();
        ASSERT_NE(nullptr, PreviewView());
        Redraw();
        const CRect rcPaper = PreviewView()->GetPaperRect(0);
        ASSERT_FALSE(rcPaper.IsRectEmpty());
        // The paper has the printer's proportions and fills the window's height or width.
        EXPECT_NEAR(static_cast<double>(rcPaper.Width()) / rcPaper.Height(),
                    static_cast<double>(paper.width) / paper.height, 0.01);
        CRect rcClient;
        PreviewView()->GetClientRect(&rcClient);
        EXPECT_TRUE(rcClient.Height() - rcPaper.Height() <= 24 || rcClient.Width() - rcPaper.Width() <= 24)
            << "paper " << rcPaper.Width() << "x" << rcPaper.Height() << " in " << rcClient.Width() << "x"
            << rcClient.Height();

        // The picture: s x s printer dots from the printable area's top-left, scaled as the paper is.
        const double ratio = static_cast<double>(rcPaper.Width()) / paper.width;
        const int left = rcPaper.left + static_cast<int>(std::lround(paper.offsetX * ratio));
        const int top = rcPaper.top + static_cast<int>(std::lround(paper.offsetY * ratio));
        const int side = static_cast<int>(std::lround(kWorldSize * zoom * ratio));
        const auto across = RunOf(kEmptyCell, true, top + side / 2, rcPaper.left, rcPaper.right);
        const auto down = RunOf(kEmptyCell, false, left + side / 2, rcPaper.top, rcPaper.bottom);
        EXPECT_NEAR(left, across.first, 1);
        EXPECT_NEAR(left + side, across.second, 1);
        EXPECT_NEAR(top, down.first, 1);
        EXPECT_NEAR(top + side, down.second, 1);
        // White paper beside and below it, its black edge, the grey ground around.
        EXPECT_EQ(kWhite, PixelOf(PreviewView()->m_hWnd, left + side + 3, top + side / 2));
        EXPECT_EQ(kWhite, PixelOf(PreviewView()->m_hWnd, left + side / 2, top + side + 3));
        EXPECT_EQ(RGB(0, 0, 0), PixelOf(PreviewView()->m_hWnd, rcPaper.left, rcPaper.top + rcPaper.Height() / 2));
        EXPECT_EQ(::GetSysColor(COLOR_APPWORKSPACE),
                  PixelOf(PreviewView()->m_hWnd, rcPaper.left - 3, rcPaper.top + rcPaper.Height() / 2));
        Click(AFX_ID_PREVIEW_CLOSE);
    }
}

// A preview on a printer whose printable area starts half an inch from the
// paper's left edge and three quarters of an inch from its top, and ends as
// far from the right and the bottom.
class COffsetPreviewView : public CPreviewView
{
    DECLARE_DYNCREATE(COffsetPreviewView)
public:
    static CPoint Offset(const CPrinterPage& page) { return CPoint(page.sizeDpi.cx / 2, page.sizeDpi.cy * 3 / 4); }

protected:
    CPrinterPage GetPrinterPage(HDC hPrinter) const override
    {
        CPrinterPage page = CPreviewView::GetPrinterPage(hPrinter);
        page.ptPrintable = Offset(page);
        page.sizePrintable =
            CSize(page.sizePaper.cx - 2 * page.ptPrintable.x, page.sizePaper.cy - 2 * page.ptPrintable.y);
        return page;
    }
};

IMPLEMENT_DYNCREATE(COffsetPreviewView, CPreviewView)

TEST_F(Preview, ThePictureSitsAtTheCornerOfAPrintableAreaThatIsNotThePapers)
{
    for (int zoom : {1, 3})
    {
        SCOPED_TRACE(zoom);
        doc->m_nZoom = zoom;
        ASSERT_TRUE(view->DoPrintPreview(view, RUNTIME_CLASS(COffsetPreviewView)));
        PumpPending();
        ASSERT_NE(nullptr, PreviewView());
        ASSERT_TRUE(PreviewView()->IsKindOf(RUNTIME_CLASS(COffsetPreviewView)));
        Redraw();
        const CRect rcPaper = PreviewView()->GetPaperRect(0);
        ASSERT_FALSE(rcPaper.IsRectEmpty());

        CPrinterPage page;
        HDC hPrinter = app->GetPrinter().CreateDC();
        ASSERT_NE(nullptr, hPrinter);
        page.sizeDpi = CSize(::GetDeviceCaps(hPrinter, LOGPIXELSX), ::GetDeviceCaps(hPrinter, LOGPIXELSY));
        ::DeleteDC(hPrinter);
        const CPoint offset = COffsetPreviewView::Offset(page);
        ASSERT_GT(offset.x, 0);
        ASSERT_GT(offset.y, 0);

        // The picture: s x s printer dots from the printable area's top-left, which lies the offset into the paper.
        const double ratioX = static_cast<double>(rcPaper.Width()) / paper.width;
        const double ratioY = static_cast<double>(rcPaper.Height()) / paper.height;
        const int left = rcPaper.left + static_cast<int>(std::lround(offset.x * ratioX));
        const int top = rcPaper.top + static_cast<int>(std::lround(offset.y * ratioY));
        const int side = static_cast<int>(std::lround(kWorldSize * zoom * ratioX));
        const int sideDown = static_cast<int>(std::lround(kWorldSize * zoom * ratioY));
        ASSERT_GT(left - rcPaper.left, 4) << "the offset is too small to be seen on the page";
        ASSERT_GT(top - rcPaper.top, 4);
        const auto across = RunOf(kEmptyCell, true, top + sideDown / 2, rcPaper.left, rcPaper.right);
        const auto down = RunOf(kEmptyCell, false, left + side / 2, rcPaper.top, rcPaper.bottom);
        EXPECT_NEAR(left, across.first, 1);
        EXPECT_NEAR(left + side, across.second, 1);
        EXPECT_NEAR(top, down.first, 1);
        EXPECT_NEAR(top + sideDown, down.second, 1);
        // The margin the printer cannot print on stays white paper.
        EXPECT_EQ(kWhite, PixelOf(PreviewView()->m_hWnd, (rcPaper.left + left) / 2, top + sideDown / 2));
        EXPECT_EQ(kWhite, PixelOf(PreviewView()->m_hWnd, left + side / 2, (rcPaper.top + top) / 2));
        // The page is drawn on the printable area's size.
        EXPECT_EQ(CRect(0, 0, paper.width - 2 * offset.x, paper.height - 2 * offset.y),
                  PreviewView()->GetPrintInfo()->m_rectDraw);
        Click(AFX_ID_PREVIEW_CLOSE);
    }
}

TEST_F(Preview, EachDrawingOfThePageAdvancesTheWorldOnce)
{
    Enter();
    ASSERT_TRUE(Frame()->IsInPreviewMode());
    ASSERT_FALSE(::GetUpdateRect(PreviewView()->m_hWnd, nullptr, FALSE)) << "the page is drawn";
    const int years = doc->m_nYears;
    // The hidden pane's timer runs on and paints nothing.
    {
        GuiFixtureMessageSpy timer(view->m_hWnd);
        ASSERT_TRUE(Until([&] { return timer.Count(WM_TIMER) >= 5; }));
    }
    EXPECT_EQ(years, doc->m_nYears);
    Redraw();
    EXPECT_EQ(years + 1, doc->m_nYears);
    // Two places for pages, one page: still one drawing.
    Click(AFX_ID_PREVIEW_NUMPAGE);
    Redraw();
    EXPECT_EQ(years + 3, doc->m_nYears) << "the change of layout and the repaint each draw the page once";
    Click(AFX_ID_PREVIEW_CLOSE);
    ASSERT_FALSE(Frame()->IsInPreviewMode());
    // The panes run again.
    const int after = doc->m_nYears;
    EXPECT_TRUE(Until([&] { return doc->m_nYears > after; }));
}

TEST_F(Preview, ZoomStepsInToTheRealSizeAndBackOut)
{
    Enter();
    ASSERT_NE(nullptr, PreviewView());
    const CRect rcFit = PreviewView()->GetPaperRect(0);
    Click(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_MIDDLE), PreviewView()->GetZoomState());
    const CRect rcMiddle = PreviewView()->GetPaperRect(0);
    EXPECT_GT(rcMiddle.Width(), rcFit.Width());
    Click(AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_IN), PreviewView()->GetZoomState());
    const CRect rcReal = PreviewView()->GetPaperRect(0);
    EXPECT_GT(rcReal.Width(), rcMiddle.Width());
    // At the last step the paper is as wide on the screen as it is: inches times the screen's pixels per inch.
    HDC hScreen = ::GetDC(nullptr);
    const int screenDpi = ::GetDeviceCaps(hScreen, LOGPIXELSX);
    ::ReleaseDC(nullptr, hScreen);
    if (rcFit.Width() * 2 <= std::lround(static_cast<double>(paper.width) / paper.dpiX * screenDpi))
    {
        EXPECT_NEAR(static_cast<double>(paper.width) / paper.dpiX * screenDpi, rcReal.Width(), 1.0);
    }
    // The page is larger than the window now: it scrolls.
    EXPECT_TRUE(PreviewView()->GetStyle() & WS_VSCROLL);
    PumpPending();
    EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_TRUE(ButtonEnabled(AFX_ID_PREVIEW_ZOOMOUT));
    EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_NUMPAGE)) << "pages side by side only when whole";
    const int yBefore = PreviewView()->GetPaperRect(0).top;
    PressKey(VK_DOWN);
    EXPECT_LT(PreviewView()->GetPaperRect(0).top, yBefore) << "the arrow keys scroll the zoomed page";

    Click(AFX_ID_PREVIEW_ZOOMOUT);
    Click(AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_OUT), PreviewView()->GetZoomState());
    EXPECT_EQ(rcFit, PreviewView()->GetPaperRect(0));
    EXPECT_FALSE(PreviewView()->GetStyle() & WS_VSCROLL);
    PumpPending();
    EXPECT_FALSE(ButtonEnabled(AFX_ID_PREVIEW_ZOOMOUT));
    EXPECT_TRUE(ButtonEnabled(AFX_ID_PREVIEW_NUMPAGE));
}

TEST_F(Preview, AClickOnThePageZoomsInAroundThePointClicked)
{
    Enter();
    ASSERT_NE(nullptr, PreviewView());
    const HWND hPreview = PreviewView()->m_hWnd;
    // A click as a hand gives it; done once the preview has taken the release.
    const auto clickAt = [&](CPoint ptClient) {
        CPoint pt = ptClient;
        ::ClientToScreen(hPreview, &pt);
        MouseWatch watch;
        const DWORD at = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        INPUT inputs[] = {MouseInput(at, pt), MouseInput(MOUSEEVENTF_LEFTDOWN | at, pt),
                          MouseInput(MOUSEEVENTF_LEFTUP | at, pt)};
        ASSERT_EQ(3u, ::SendInput(3, inputs, sizeof(INPUT)));
        ASSERT_TRUE(Until([&] { return watch.Count(WM_LBUTTONUP) > 0; })) << "the click did not arrive";
        PumpPending();
    };
    const CRect rcFit = PreviewView()->GetPaperRect(0);
    // A point a little left of the middle and a third down the paper.
    const CPoint pt(rcFit.left + rcFit.Width() * 45 / 100, rcFit.top + rcFit.Height() / 3);
    // Along an axis where the zoomed page is larger than the window the
    // clicked point stays under the mouse; where it is not, the page is centred.
    // Where pt lies on the paper now, as fractions of it.
    const auto fractionsAt = [&] {
        const CRect rc = PreviewView()->GetPaperRect(0);
        return std::make_pair(static_cast<double>(pt.x - rc.left) / rc.Width(),
                              static_cast<double>(pt.y - rc.top) / rc.Height());
    };
    double fx = 0, fy = 0;
    const auto expectAnchoredAt = [&](const char* step) {
        SCOPED_TRACE(step);
        const CRect rc = PreviewView()->GetPaperRect(0);
        CRect rcClient;
        PreviewView()->GetClientRect(&rcClient);
        if (rc.Width() + 20 > rcClient.Width())
            EXPECT_NEAR(fx, static_cast<double>(pt.x - rc.left) / rc.Width(), 0.01);
        else
            EXPECT_NEAR(rcClient.Width() / 2, rc.CenterPoint().x, 3);
        if (rc.Height() + 20 > rcClient.Height())
            EXPECT_NEAR(fy, static_cast<double>(pt.y - rc.top) / rc.Height(), 0.01);
        else
            EXPECT_NEAR(rcClient.Height() / 2, rc.CenterPoint().y, 3);
    };
    std::tie(fx, fy) = fractionsAt();
    clickAt(pt);
    ASSERT_EQ(static_cast<UINT>(CPreviewView::ZOOM_MIDDLE), PreviewView()->GetZoomState());
    EXPECT_GT(PreviewView()->GetPaperRect(0).Height(), rcFit.Height());
    expectAnchoredAt("middle");
    std::tie(fx, fy) = fractionsAt();
    clickAt(pt);
    EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_IN), PreviewView()->GetZoomState());
    expectAnchoredAt("in");
    // At the last step a click shows the whole page again.
    clickAt(pt);
    EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_OUT), PreviewView()->GetZoomState());
    EXPECT_EQ(rcFit, PreviewView()->GetPaperRect(0));
    // The grey ground is not the page: nothing happens there.
    clickAt(CPoint(rcFit.left / 2, rcFit.top + 10));
    EXPECT_EQ(static_cast<UINT>(CPreviewView::ZOOM_OUT), PreviewView()->GetZoomState());
}

TEST_F(Preview, TwoPagesOrOneIsRememberedForTheNextPreview)
{
    Enter();
    ASSERT_NE(nullptr, PreviewView());
    EXPECT_EQ(1u, PreviewView()->GetPageCount());
    const CRect rcOne = PreviewView()->GetPaperRect(0);
    Click(AFX_ID_PREVIEW_NUMPAGE);
    PumpPending();
    EXPECT_EQ(2u, PreviewView()->GetPageCount());
    EXPECT_EQ(2u, app->GetPreviewPages());
    EXPECT_EQ(L"&One Page", ButtonText(AFX_ID_PREVIEW_NUMPAGE));
    // Two places side by side: the paper lies in the left one, no larger than
    // before (smaller when the whole page was wider than half the window, as
    // on a wide screen); the document has no second page.
    const CRect rcTwo = PreviewView()->GetPaperRect(0);
    EXPECT_LE(rcTwo.Width(), rcOne.Width());
    CRect rcClient;
    PreviewView()->GetClientRect(&rcClient);
    EXPECT_LT(rcTwo.right, rcClient.Width() / 2);
    EXPECT_TRUE(PreviewView()->GetPaperRect(1).IsRectEmpty());
    EXPECT_EQ(L"Page 1", MessageLine());
    Click(AFX_ID_PREVIEW_CLOSE);

    Enter();
    ASSERT_NE(nullptr, PreviewView());
    EXPECT_EQ(2u, PreviewView()->GetPageCount());
    EXPECT_EQ(rcTwo, PreviewView()->GetPaperRect(0));
    PumpPending();
    EXPECT_EQ(L"&One Page", ButtonText(AFX_ID_PREVIEW_NUMPAGE));
    PressKey('O');  // the button's letter
    EXPECT_EQ(1u, PreviewView()->GetPageCount());
    EXPECT_EQ(1u, app->GetPreviewPages());
    EXPECT_EQ(rcOne, PreviewView()->GetPaperRect(0));
}

// A document of several pages: turning them and showing two at once change
// the message line's description at once.
TEST_F(Preview, TheMessageLineFollowsThePagesShown)
{
    Enter();
    ASSERT_NE(nullptr, PreviewView());
    ASSERT_NE(nullptr, PreviewView()->GetPrintInfo());
    PreviewView()->GetPrintInfo()->SetMaxPage(3);
    EXPECT_EQ(L"Page 1", MessageLine());
    PreviewView()->SetCurrentPage(2);
    PumpPending();
    EXPECT_EQ(L"Page 2", MessageLine());
    Click(AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(L"Pages 2-3", MessageLine());
    Click(AFX_ID_PREVIEW_CLOSE);
}

TEST_F(Preview, PrintEndsThePreviewAndAsksForThePrinter)
{
    Enter();
    ASSERT_TRUE(Frame()->IsInPreviewMode());
    DialogAnswer cancel(IDCANCEL);
    Click(AFX_ID_PREVIEW_PRINT);
    ASSERT_TRUE(Until([&] { return cancel.answered == 1; })) << "the print dialog";
    EXPECT_FALSE(Frame()->IsInPreviewMode());
    EXPECT_EQ(view, Frame()->GetActiveView());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(Preview, UnreachablePrinterGivesAMessageAndNoPreview)
{
    // The printer chosen in Print Setup has gone away.
    const wchar_t driver[] = L"winspool";
    const wchar_t device[] = L"NoSuchPrinter";
    const wchar_t port[] = L"nowhere";
    const size_t chars = sizeof(driver) / 2 + sizeof(device) / 2 + sizeof(port) / 2;
    HGLOBAL hNames = ::GlobalAlloc(GHND, sizeof(DEVNAMES) + chars * sizeof(wchar_t));
    auto* pNames = static_cast<DEVNAMES*>(::GlobalLock(hNames));
    auto* text = reinterpret_cast<wchar_t*>(pNames);
    WORD at = sizeof(DEVNAMES) / sizeof(wchar_t);
    pNames->wDriverOffset = at;
    std::memcpy(text + at, driver, sizeof(driver));
    at += sizeof(driver) / 2;
    pNames->wDeviceOffset = at;
    std::memcpy(text + at, device, sizeof(device));
    at += sizeof(device) / 2;
    pNames->wOutputOffset = at;
    std::memcpy(text + at, port, sizeof(port));
    ::GlobalUnlock(hNames);
    app->GetPrinter().Select(hNames, nullptr);

    const HMENU hMenu = ::GetMenu(Frame()->m_hWnd);
    Enter();
    EXPECT_FALSE(Frame()->IsInPreviewMode());
    ASSERT_EQ(1u, services.messages.size());
    EXPECT_STREQ(L"Print preview needs a printer, and none could be reached.", services.messages[0].GetString());
    EXPECT_EQ(hMenu, ::GetMenu(Frame()->m_hWnd));
    EXPECT_TRUE(Frame()->m_splitter.IsWindowVisible());
}

TEST_F(Preview, TheFrameClosingWhilePreviewingTakesThePreviewWithIt)
{
    Enter();
    ASSERT_TRUE(Frame()->IsInPreviewMode());
    const HWND hPreview = PreviewView()->m_hWnd;
    const HWND hBar = Bar()->m_hWnd;
    Frame()->DestroyWindow();
    PumpPending();
    EXPECT_FALSE(::IsWindow(hPreview));
    EXPECT_FALSE(::IsWindow(hBar));
    EXPECT_EQ(nullptr, app->m_pMainWnd);
}

}  // namespace
