/*
 * Shows one or two pages of a print job by letting the print view draw through a context that
 * measures on the printer and paints on the screen. SetPrintView supplies the job and the paper
 * size; until then ShowsPage refuses each page. Window size, zoom and page count feed m_layout,
 * PositionPages turns its result into scroll sizes, and OnDraw takes the page rectangles from it.
 * Mouse, keys and page commands end in SetZoomState, SetPageCount or SetCurrentPage, which limit
 * the value, stop when nothing changes, and otherwise repaint and report through PagesChanged.
 * Closing and printing are posted to the frame.
 */
#include "framework/win32/PreviewView.h"

#include <algorithm>

#include "framework/core/CmdUI.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/MessageLine.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/PrintInfo.h"
#include "framework/win32/AppContext.h"

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {

constexpr int kShadow = CPreviewLayout::kShadow;
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kPaperEdge = RGB(0, 0, 0);

CSize SizeOf(CPreviewLayout::Size size)
{
    return CSize(size.cx, size.cy);
}

}  // namespace

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView()
{
    // The document is the print view's; this view never joined its list.
    m_pDocument = nullptr;
}

void CPreviewView::SetPrintView(CView* pPrintView, CPrintInfo* pPreviewInfo)
{
    m_pPrintView = pPrintView;
    // The view owns the job's data from here on, and data from an earlier call is freed.
    m_pPreviewInfo.reset(pPreviewInfo);
    m_pDocument = pPrintView != nullptr ? pPrintView->GetDocument() : nullptr;

    const HDC hPrinter = m_pPreviewInfo != nullptr ? m_pPreviewInfo->m_pPD->hDC : nullptr;
    m_dcPreview.SetAttribDC(hPrinter);
    if (hPrinter != nullptr)
    {
        m_page = GetPrinterPage(hPrinter);
    }
    else
    {
        m_page = CPrinterPage();
        // Without a printer the sizes are 1 and not 0, so that ratios built from them have no zero
        // denominator.
        m_page.sizeDpi = m_page.sizePaper = m_page.sizePrintable = CSize(1, 1);
    }
    m_layout.SetPaper({m_page.sizePaper.cx, m_page.sizePaper.cy}, {m_page.sizeDpi.cx, m_page.sizeDpi.cy});
    HDC hScreen = ::GetDC(nullptr);
    m_layout.SetScreenDpi({::GetDeviceCaps(hScreen, LOGPIXELSX), ::GetDeviceCaps(hScreen, LOGPIXELSY)});
    ::ReleaseDC(nullptr, hScreen);

    // One or two pages, as the user last chose, else as the job asks.
    UINT nPages = m_pPreviewInfo != nullptr ? m_pPreviewInfo->m_nNumPreviewPages : 1;
    // A stored count of 0 means that no choice has been made, and the job's own count stands.
    if (CAppContext* pApp = AfxGetAppContext(); pApp != nullptr && pApp->GetPreviewPages() != 0)
        nPages = pApp->GetPreviewPages();
    m_layout.SetPageCount(nPages);
    // The preview opens on the job's first page: 3 for a job that starts at 3, and 1 if the
    // minimum is given as 0.
    m_nCurrentPage = m_pPreviewInfo != nullptr ? std::max<UINT>(1, m_pPreviewInfo->GetMinPage()) : 1;
    // CPreviewSession creates the window before it calls this, so a layout made during creation
    // did not know the paper yet and has to be done again.
    if (m_hWnd != nullptr)
    {
        PositionPages();
        Invalidate(FALSE);
    }
}

CPrinterPage CPreviewView::GetPrinterPage(HDC hPrinter) const
{
    return CPrinterPage::Of(hPrinter);
}

void CPreviewView::EndPreview()
{
    if (m_pPrintView != nullptr && m_pPreviewInfo != nullptr)
        m_pPrintView->OnEndPrinting(&m_dcPreview, m_pPreviewInfo.get());
}

void CPreviewView::PositionPages()
{
    // Setting the scroll sizes can resize the client, which comes back here through OnSize. The
    // flag turns that inner call away, and the loop below picks up the new size instead.
    if (m_hWnd == nullptr || m_bInPosition)
        return;
    m_bInPosition = true;
    // Scroll bars that come or go change the window's client: lay out again for it.
    CRect rc;
    GetClientRect(&rc);
    // Say a client 800 wide gets a vertical scroll bar and shrinks to 783: the second pass lays
    // out for 783 and the loop ends once the size holds. The limit of three stops a layout whose
    // scroll bar comes and goes in turn.
    for (int pass = 0; pass < 3; ++pass)
    {
        LayOutFor(rc.Size());
        CRect rcNow;
        GetClientRect(&rcNow);
        if (rcNow.Size() == rc.Size())
            break;
        rc = rcNow;
    }
    m_bInPosition = false;
}

void CPreviewView::LayOutFor(CSize sizeClient)
{
    m_layout.LayOut({sizeClient.cx, sizeClient.cy});
    SetScrollSizes(MM_TEXT, SizeOf(m_layout.ScrollTotal()), SizeOf(m_layout.ScrollPage()),
                   SizeOf(m_layout.ScrollLine()));
}

CRect CPreviewView::PageRect(UINT nIndex) const
{
    const CPreviewLayout::Rect rc = m_layout.Page(nIndex);
    return CRect(rc.left, rc.top, rc.right, rc.bottom);
}

bool CPreviewView::ShowsPage(UINT nIndex) const
{
    if (nIndex >= GetShownPageCount() || m_pPreviewInfo == nullptr)
        return false;
    // With pages 1 to 5 and page 5 current, index 0 shows page 5, while index 1 would be page 6
    // and stays empty.
    const UINT nPage = m_nCurrentPage + nIndex;
    return nPage >= m_pPreviewInfo->GetMinPage() && nPage <= m_pPreviewInfo->GetMaxPage();
}

CRect CPreviewView::GetPaperRect(UINT nIndex) const
{
    if (!ShowsPage(nIndex))
        return CRect();
    CRect rc = PageRect(nIndex);
    // PageRect counts from the corner of the whole scrolled area. Taking off the scroll position
    // gives client coordinates: a left edge at 20 with a scroll of 50 lies at -30.
    rc.OffsetRect(-m_pos.x, -m_pos.y);
    return rc;
}

CPoint CPreviewView::PrinterToClient(UINT nIndex, CPoint ptDots) const
{
    const CRect rc = GetPaperRect(nIndex);
    // ptDots counts from the corner of the printable area, but PaperToPage from the corner of the
    // paper, so the unprintable margin is added first. With a margin of 100 dots, the point 0 goes
    // in as 100.
    const CPreviewLayout::Point pt =
        m_layout.PaperToPage({m_page.ptPrintable.x + ptDots.x, m_page.ptPrintable.y + ptDots.y});
    return CPoint(rc.left + pt.x, rc.top + pt.y);
}

CString CPreviewView::GetPageDescription() const
{
    CString s;
    // Index 1 is tested rather than the page count, so a last page standing alone in a two-page
    // layout reads "Page 5" and not "Pages 5-6".
    if (ShowsPage(1))
        s.Format(_T("Pages %u-%u"), m_nCurrentPage, m_nCurrentPage + 1);
    else
        s.Format(_T("Page %u"), m_nCurrentPage);
    return s;
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    PositionPages();
    Invalidate(FALSE);
}

BOOL CPreviewView::OnEraseBkgnd(CDC*)
{
    return TRUE;  // OnDraw paints everything
}

void CPreviewView::OnDraw(CDC* pDC)
{
    const HDC hdc = pDC->m_hDC;
    CRect rcVisible;
    GetClientRect(&rcVisible);
    // Drawing here uses the coordinates of the whole scrolled area, so the visible part is the
    // client rectangle moved by the scroll position.
    rcVisible.OffsetRect(m_pos.x, m_pos.y);

    // The ground around the pages, then each page with its shadow and edge.
    const int nSaved = ::SaveDC(hdc);
    // The pages are cut out of the clip region before the ground is filled, so they are not
    // painted over first, which would flicker. RestoreDC then lifts the clipping for the pages
    // themselves.
    for (UINT i = 0; i < 2; ++i)
    {
        const CRect rc = PageRect(i);
        if (ShowsPage(i))
            ::ExcludeClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
    }
    ::FillRect(hdc, &rcVisible, ::GetSysColorBrush(COLOR_APPWORKSPACE));
    ::RestoreDC(hdc, nSaved);

    for (UINT i = 0; i < 2; ++i)
    {
        if (!ShowsPage(i))
            continue;
        const CRect rc = PageRect(i);
        // Both strips are shifted by kShadow down or to the right and keep the page's full length,
        // so they meet in the lower right corner.
        pDC->FillSolidRect(rc.right, rc.top + kShadow, kShadow, rc.Height(), ::GetSysColor(COLOR_3DDKSHADOW));
        pDC->FillSolidRect(rc.left + kShadow, rc.bottom, rc.Width(), kShadow, ::GetSysColor(COLOR_3DDKSHADOW));
        // The whole page is filled with the edge colour and then all but its outer pixel with
        // paper, which leaves a border one pixel wide.
        pDC->FillSolidRect(rc, kPaperEdge);
        CRect rcInside = rc;
        rcInside.DeflateRect(1, 1);
        pDC->FillSolidRect(rcInside, kPaper);
        DrawPage(pDC, i, m_nCurrentPage + i);
    }
}

void CPreviewView::DrawPage(CDC* pDC, UINT nIndex, UINT nPage)
{
    // OnDraw has painted the sheet by now, so without a printer context the page simply stays
    // blank.
    if (m_pPrintView == nullptr || m_pPreviewInfo == nullptr || m_dcPreview.m_hAttribDC == nullptr)
        return;
    const HDC hdc = pDC->m_hDC;
    const HDC hPrinter = m_dcPreview.m_hAttribDC;
    CRect rcInside = PageRect(nIndex);
    rcInside.DeflateRect(1, 1);

    const int nSaved = ::SaveDC(hdc);
    ::IntersectClipRect(hdc, rcInside.left, rcInside.top, rcInside.right, rcInside.bottom);
    // Each page starts from the printer's plain mapping, as a printed page does.
    const int nSavedPrinter = ::SaveDC(hPrinter);
    ::SetMapMode(hPrinter, MM_TEXT);
    ::SetViewportOrgEx(hPrinter, 0, 0, nullptr);
    ::SetWindowOrgEx(hPrinter, 0, 0, nullptr);

    // SetOutputDC and the two calls after it each mirror the printer's mapping onto the screen, so
    // the printer must already have its plain mapping here.
    m_dcPreview.SetOutputDC(hdc);
    const CPreviewLayout::Size pagePx = m_layout.PageSize();
    // A sheet 4800 dots wide shown 600 pixels wide gives 600/4800, reduced to 1/8, so a point 800
    // dots across lands 100 pixels from the offset.
    m_dcPreview.SetScaleRatio(pagePx.cx, m_page.sizePaper.cx, pagePx.cy, m_page.sizePaper.cy);
    // The offset is in device coordinates, hence the client position; the clip rectangle above is
    // in the scrolled coordinates of the paint context.
    m_dcPreview.SetTopLeftOffset(PrinterToClient(nIndex, CPoint(0, 0)));

    m_pPreviewInfo->m_nCurPage = nPage;
    // Set anew for each page, because the print view gets the same info object every time and may
    // have changed the rectangle. The page number must be in place as well before OnPrepareDC and
    // OnPrint run.
    m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_page.sizePrintable.cx, m_page.sizePrintable.cy);
    m_pPrintView->OnPrepareDC(&m_dcPreview, m_pPreviewInfo.get());
    m_pPrintView->OnPrint(&m_dcPreview, m_pPreviewInfo.get());

    // SetOutputDC saved its own state on top of the one saved above, so it has to be released
    // first for the levels to come off in reverse order. It also leaves m_dcPreview without a
    // handle to a context that ends with this paint.
    m_dcPreview.ReleaseOutputDC();
    ::RestoreDC(hPrinter, nSavedPrinter);
    ::RestoreDC(hdc, nSaved);
}

void CPreviewView::SetZoomState(UINT nZoomState, CPoint ptClient)
{
    // OnZoomIn may ask for one step too many; the limit brings it back to ZOOM_IN, and the test
    // below then finds no change.
    nZoomState = std::min<UINT>(nZoomState, ZOOM_IN);
    if (nZoomState == m_layout.GetZoom())
        return;
    // Read before SetZoom changes the layout, since the old and new places of the first page are
    // both needed to work out the scroll position around ptClient.
    const CPreviewLayout::Rect before = m_layout.Page(0);
    m_layout.SetZoom(nZoomState);
    PositionPages();
    const CPreviewLayout::Point pos =
        CPreviewLayout::ScrollKeeping(before, {m_pos.x, m_pos.y}, m_layout.Page(0), {ptClient.x, ptClient.y});
    ScrollToPosition(CPoint(pos.x, pos.y));
    Invalidate(FALSE);
    PagesChanged();
}

void CPreviewView::SetPageCount(UINT nPages)
{
    nPages = std::clamp<UINT>(nPages, 1, 2);
    if (nPages == m_layout.PageCount())
        return;
    m_layout.SetPageCount(nPages);
    // The choice is remembered for the next preview and the next run.
    if (CAppContext* pApp = AfxGetAppContext())
        pApp->SetPreviewPages(nPages);
    PositionPages();
    Invalidate(FALSE);
    PagesChanged();
}

void CPreviewView::SetCurrentPage(UINT nPage)
{
    if (m_pPreviewInfo == nullptr)
        return;
    // std::clamp needs a lower limit no greater than the upper one. The inner max sees to that: a
    // range from 3 to 2 is treated as 3 to 3.
    nPage = std::clamp(nPage, m_pPreviewInfo->GetMinPage(), std::max(m_pPreviewInfo->GetMinPage(),
                                                                      m_pPreviewInfo->GetMaxPage()));
    if (nPage == m_nCurrentPage)
        return;
    m_nCurrentPage = nPage;
    Invalidate(FALSE);
    PagesChanged();
}

void CPreviewView::PagesChanged()
{
    // The handler is optional, so a view used without a session just reports nothing.
    if (m_onPagesChanged)
        m_onPagesChanged();
}

void CPreviewView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Quick clicks zoom step by step, as slow ones do.
    OnLButtonDown(nFlags, point);
}

void CPreviewView::OnLButtonDown(UINT, CPoint point)
{
    // A click on a page zooms in one step there; at the last step back out to whole pages.
    for (UINT i = 0; i < GetShownPageCount(); ++i)
    {
        // An index that shows no page has an empty rectangle, which contains no point, so a click
        // there does nothing.
        if (!GetPaperRect(i).PtInRect(point))
            continue;
        // A click on the second page makes that page the current one before zooming: with pages 4
        // and 5 up, clicking 5 turns to 5.
        if (i > 0)
            SetCurrentPage(m_nCurrentPage + i);
        SetZoomState(CPreviewLayout::ZoomAfterClick(GetZoomState()), point);
        return;
    }
}

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // With whole pages shown, Page Down and Page Up turn the pages.
    if (GetZoomState() == ZOOM_OUT && (nChar == VK_NEXT || nChar == VK_PRIOR))
    {
        if (nChar == VK_NEXT)
            OnNextPage();
        else
            OnPrevPage();
        return;
    }
    // In the enlarged states Page Down and Page Up are left to the scroll view, as other keys are.
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CPreviewView::OnPreviewClose()
{
    // The frame takes the preview down once this command has returned.
    if (CFrameSite* pFrame = GetParentFrame())
        pFrame->GetSiteWnd().PostMessage(WM_KV_ENDPREVIEW, FALSE);
}

void CPreviewView::OnPreviewPrint()
{
    // The same message as for closing, told apart by the TRUE it carries.
    if (CFrameSite* pFrame = GetParentFrame())
        pFrame->GetSiteWnd().PostMessage(WM_KV_ENDPREVIEW, TRUE);
}

bool CPreviewView::CanTurn(bool bForward) const
{
    if (m_pPreviewInfo == nullptr)
        return false;
    // Forward needs a page after the last one shown: with two pages up, page 4 current and 5 the
    // last, 4 + 2 - 1 = 5 is not below 5, so turning stops. A turn moves by one page even with two
    // up, so 1-2 is followed by 2-3.
    return bForward ? m_nCurrentPage + GetShownPageCount() - 1 < m_pPreviewInfo->GetMaxPage()
                    : m_nCurrentPage > m_pPreviewInfo->GetMinPage();
}

void CPreviewView::OnNextPage()
{
    if (CanTurn(true))
        SetCurrentPage(m_nCurrentPage + 1);
}

void CPreviewView::OnPrevPage()
{
    if (CanTurn(false))
        SetCurrentPage(m_nCurrentPage - 1);
}

void CPreviewView::OnNumPageChange()
{
    // The same condition that OnUpdateNumPageChange uses to enable the button, tested again for a
    // command that arrives another way.
    if (GetZoomState() == ZOOM_OUT)
        SetPageCount(GetPageCount() == 1 ? 2 : 1);
}

void CPreviewView::OnZoomIn()
{
    CRect rc;
    GetClientRect(&rc);
    // A command has no mouse position, so the middle of the window is the point to zoom around.
    SetZoomState(GetZoomState() + 1, rc.CenterPoint());
}

void CPreviewView::OnZoomOut()
{
    CRect rc;
    GetClientRect(&rc);
    // SetZoomState limits the value only from above, so the lower end has to be tested here.
    if (GetZoomState() > ZOOM_OUT)
        SetZoomState(GetZoomState() - 1, rc.CenterPoint());
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanTurn(true));
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanTurn(false));
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    // The text names what the next click will do, not the present state. CPreviewBar measures both
    // texts when it is made, so the button is wide enough for either.
    pCmdUI->SetText(GetPageCount() == 1 ? _T("&Two Page") : _T("&One Page"));
    pCmdUI->Enable(GetZoomState() == ZOOM_OUT);
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetZoomState() != ZOOM_IN);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetZoomState() != ZOOM_OUT);
}
