/*
 * Shows the document's world in a scrolling window and runs it. The timer invalidates the window,
 * the paint that follows reaches OnDraw, and OnDraw draws the cells and then computes the next
 * generation, so the world moves only as fast as it is painted. The menu commands change the
 * document's settings and cells directly; the next paint or step picks them up. Handlers that need
 * the document do nothing without one.
 */
#include "view/KestovarView.h"

#include <cstring>

#include "framework/core/CmdUI.h"
#include "framework/core/HelpBook.h"
#include "framework/win32/DC.h"
#include "framework/core/FrameworkIds.h"
#include "res/resource.h"
#include "picture/PictureRendering.h"
#include "world/Generation.h"

IMPLEMENT_DYNCREATE(CKestovarView, CScrollView)

BEGIN_MESSAGE_MAP(CKestovarView, CScrollView)
ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
ON_COMMAND(ID_EXCITE_ROW, OnExciteRow)
ON_COMMAND(ID_ZOOM_1, OnZoom1)
ON_UPDATE_COMMAND_UI(ID_ZOOM_1, OnUpdateZoom1)
ON_COMMAND(ID_ZOOM_2, OnZoom2)
ON_UPDATE_COMMAND_UI(ID_ZOOM_2, OnUpdateZoom2)
ON_COMMAND(ID_ZOOM_3, OnZoom3)
ON_UPDATE_COMMAND_UI(ID_ZOOM_3, OnUpdateZoom3)
ON_COMMAND(ID_ZOOM_4, OnZoom4)
ON_UPDATE_COMMAND_UI(ID_ZOOM_4, OnUpdateZoom4)
ON_WM_ERASEBKGND()
ON_COMMAND(ID_REFRESH, OnRefresh)
ON_WM_TIMER()
ON_COMMAND(ID_LIFETIME_UP, OnLifetimeUp)
ON_UPDATE_COMMAND_UI(ID_LIFETIME_UP, OnUpdateLifetimeUp)
ON_COMMAND(ID_LIFETIME_DOWN, OnLifetimeDown)
ON_UPDATE_COMMAND_UI(ID_LIFETIME_DOWN, OnUpdateLifetimeDown)
ON_COMMAND(ID_LIFETIME_INFINITE, OnLifetimeInfinite)
ON_UPDATE_COMMAND_UI(ID_LIFETIME_INFINITE, OnUpdateLifetimeInfinite)
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kRepaintTimer = 1;
constexpr UINT kRepaintPeriod = 100;  // ms

}  // namespace

CKestovarView::CKestovarView() : m_nTimer(0)
{
}

CKestovarView::~CKestovarView() = default;

BOOL CKestovarView::PreCreateWindow(CREATESTRUCTW& cs)
{
    return CScrollView::PreCreateWindow(cs);
}

void CKestovarView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    // The masks are not set by the constructor; clearing them here also keeps those of an earlier
    // world from carrying over.
    std::memset(m_birth, 0, sizeof(m_birth));
    std::memset(m_death, 0, sizeof(m_death));
    UpdateScrollSizes();
    // Zero means no timer is running, so a repeated initial update does not start a second one.
    // SetTimer also returns 0 on failure, and the next initial update then tries again.
    if (m_nTimer == 0)
        m_nTimer = SetTimer(kRepaintTimer, kRepaintPeriod, nullptr);
}

void CKestovarView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The extent is brought up to date before the base class handles the change, as the new
    // document may have another magnification.
    UpdateScrollSizes();
    CScrollView::OnUpdate(pSender, lHint, pHint);
}

void CKestovarView::UpdateScrollSizes()
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    // MM_TEXT maps one unit to one pixel, so at magnification 3 the extent is 3 * kWorldSize
    // pixels each way.
    const int extent = kWorldSize * pDoc->m_nZoom;
    SetScrollSizes(MM_TEXT, CSize(extent, extent), sizeDefault, sizeDefault);
}

void CKestovarView::RenderCells()
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    RenderPixels(pDoc->m_cells, m_pixels, kCellCount);
}

void CKestovarView::OnDraw(CDC* pDC)
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    RenderCells();

    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = kWorldSize;
    bmi.bmiHeader.biHeight = kWorldSize;  // bottom-up: row 0 is the bottom line
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    // Uncompressed 32-bit pixels match m_pixels as it stands: no palette, and no padding at the
    // end of a row. biSizeImage may be 0 for this format.
    bmi.bmiHeader.biCompression = BI_RGB;
    bmi.bmiHeader.biSizeImage = 0;
    bmi.bmiHeader.biXPelsPerMeter = 1;
    bmi.bmiHeader.biYPelsPerMeter = 1;
    bmi.bmiHeader.biClrUsed = 0;
    bmi.bmiHeader.biClrImportant = 0;

    // Each cell becomes a square of m_nZoom by m_nZoom pixels.
    const int size = kWorldSize * pDoc->m_nZoom;
    ::StretchDIBits(pDC->m_hDC, 0, 0, size, size, 0, 0, kWorldSize, kWorldSize, m_pixels, &bmi, DIB_RGB_COLORS,
                    SRCCOPY);
    // Stepping after the drawing lets the first paint show the starting field. Any paint advances
    // the world, whatever caused it, so extra repaints make it run faster.
    NextGeneration();
}

void CKestovarView::NextGeneration()
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    pDoc->m_nYears = NextYear(pDoc->m_nYears);
    // Lifetime and the infinite switch are read afresh at each step, so a change from the menu
    // takes effect with the next generation.
    ComputeNextGeneration(pDoc->m_cells, m_birth, m_death, pDoc->m_nLifetime, pDoc->m_bInfinite);
}

BOOL CKestovarView::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(rc, kBackgroundColor);
    // TRUE tells Windows that the background is done.
    return TRUE;
}

void CKestovarView::OnTimer(UINT_PTR)
{
    // No erasing: the picture covers its own area, and filling the background ten times a second
    // would flicker.
    InvalidateRect(nullptr, FALSE);
    Default();
}

void CKestovarView::OnRefresh()
{
    // As a repaint, this also advances the world by one generation.
    InvalidateRect(nullptr, TRUE);
}

void CKestovarView::SetZoom(std::int32_t nZoom)
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    pDoc->m_nZoom = nZoom;
    UpdateScrollSizes();
    // Erasing matters when the picture shrinks: going from 4 to 1 would otherwise leave parts of
    // the larger picture around the smaller one.
    InvalidateRect(nullptr, TRUE);
}

void CKestovarView::UpdateZoomCheck(CCmdUI* pCmdUI, std::int32_t nZoom)
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    pCmdUI->SetCheck(pDoc->m_nZoom == nZoom ? 1 : 0);
}

void CKestovarView::OnZoom1()
{
    SetZoom(1);
}

void CKestovarView::OnUpdateZoom1(CCmdUI* pCmdUI)
{
    UpdateZoomCheck(pCmdUI, 1);
}

void CKestovarView::OnZoom2()
{
    SetZoom(2);
}

void CKestovarView::OnUpdateZoom2(CCmdUI* pCmdUI)
{
    UpdateZoomCheck(pCmdUI, 2);
}

void CKestovarView::OnZoom3()
{
    SetZoom(3);
}

void CKestovarView::OnUpdateZoom3(CCmdUI* pCmdUI)
{
    UpdateZoomCheck(pCmdUI, 3);
}

void CKestovarView::OnZoom4()
{
    SetZoom(4);
}

void CKestovarView::OnUpdateZoom4(CCmdUI* pCmdUI)
{
    UpdateZoomCheck(pCmdUI, 4);
}

void CKestovarView::OnLifetimeUp()
{
    CKestovarDoc* pDoc = GetDocument();
    // The lifetime stays within 0 to 255, the range of the byte that OnExciteRow writes into a
    // cell. The handler keeps the bound itself and does not rely on the menu item being disabled.
    if (pDoc != nullptr && pDoc->m_nLifetime < 255)
        ++pDoc->m_nLifetime;
}

void CKestovarView::OnUpdateLifetimeUp(CCmdUI* pCmdUI)
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    // With the infinite switch on, the lifetime commands are disabled, here and in
    // OnUpdateLifetimeDown.
    pCmdUI->Enable(pDoc->m_nLifetime < 255 && !pDoc->m_bInfinite);
}

void CKestovarView::OnLifetimeDown()
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc != nullptr && pDoc->m_nLifetime > 0)
        --pDoc->m_nLifetime;
}

void CKestovarView::OnUpdateLifetimeDown(CCmdUI* pCmdUI)
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    pCmdUI->Enable(pDoc->m_nLifetime > 0 && !pDoc->m_bInfinite);
}

void CKestovarView::OnLifetimeInfinite()
{
    CKestovarDoc* pDoc = GetDocument();
    // m_nLifetime is left alone, so switching back returns to the earlier lifetime.
    if (pDoc != nullptr)
        pDoc->m_bInfinite = !pDoc->m_bInfinite;
}

void CKestovarView::OnUpdateLifetimeInfinite(CCmdUI* pCmdUI)
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    pCmdUI->SetCheck(pDoc->m_bInfinite ? 1 : 0);
}

void CKestovarView::OnExciteRow()
{
    CKestovarDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    // The cells get the current lifetime as their value, so a lifetime of 0 empties the row
    // instead. Nothing is invalidated here; the change shows at the next timer repaint.
    std::memset(pDoc->m_cells, pDoc->m_nLifetime, kWorldSize);  // row 0 is the first kWorldSize cells
}

BOOL CKestovarView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The result decides whether printing goes ahead. A print job needs no resources of its own,
    // so the begin and end handlers are empty.
    return DoPreparePrinting(pInfo);
}

void CKestovarView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CKestovarView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

DWORD CKestovarView::GetHelpContextAt(POINT) const
{
    return HID_BASE_RESOURCE + IDR_MAINFRAME;
}
