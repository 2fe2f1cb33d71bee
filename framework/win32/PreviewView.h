#pragma once

#include <functional>
#include <memory>

#include "framework/core/PreviewLayout.h"
#include "framework/win32/PreviewDC.h"
#include "framework/win32/PrinterPage.h"
#include "framework/win32/ScrollView.h"

// The window that shows print preview in place of the frame's panes: one or
// two pages side by side on a grey ground, each page white with a shadow and
// drawn to scale by the printing view's OnPrint through a CPreviewDC. The
// whole pages fit the window, or are zoomed in (two steps, the last at the
// page's real size) and scrolled. The view is not one of the document's views.
class CPreviewView : public CScrollView
{
    DECLARE_DYNCREATE(CPreviewView)
public:
    enum ZoomState
    {
        ZOOM_OUT = CPreviewLayout::kZoomOut,  // whole pages in the window
        ZOOM_MIDDLE = CPreviewLayout::kZoomMiddle,
        ZOOM_IN = CPreviewLayout::kZoomIn,  // the page at its real size, or twice the whole page where that is larger
    };

    CPreviewView();
    ~CPreviewView() override;

    // The view that draws the pages and the job's data, which the preview owns from now on.
    void SetPrintView(CView* pPrintView, CPrintInfo* pPreviewInfo);
    // Called whenever the page description changes (the preview that shows this view).
    void SetPagesChangedHandler(std::function<void()> handler) { m_onPagesChanged = std::move(handler); }
    CView* GetPrintView() const { return m_pPrintView; }
    CPrintInfo* GetPrintInfo() const { return m_pPreviewInfo.get(); }
    CPreviewDC* GetPreviewDC() { return &m_dcPreview; }

    void OnDraw(CDC* pDC) override;

    UINT GetZoomState() const { return m_layout.GetZoom(); }
    // Zooms keeping the page point under ptClient (client coordinates) where it is.
    void SetZoomState(UINT nZoomState, CPoint ptClient);
    // Pages side by side when zoomed out (1 or 2), and how many show now.
    UINT GetPageCount() const { return m_layout.PageCount(); }
    void SetPageCount(UINT nPages);
    UINT GetShownPageCount() const { return m_layout.ShownPageCount(); }
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    void SetCurrentPage(UINT nPage);
    // The paper of the i-th page shown, in client coordinates (empty when it shows no page).
    CRect GetPaperRect(UINT nIndex) const;
    // A point of the i-th page in printer dots from its printable area's top-left, in client coordinates.
    CPoint PrinterToClient(UINT nIndex, CPoint ptDots) const;
    // "Page 1", or "Pages 1-2" when two show; for the message line.
    CString GetPageDescription() const;

    // Gives the print view back its job's end.
    void EndPreview();

protected:
    // The printer's page the preview lays out, from the job's printer context.
    virtual CPrinterPage GetPrinterPage(HDC hPrinter) const;

    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnPreviewClose();
    void OnPreviewPrint();
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    void OnUpdateNextPage(CCmdUI* pCmdUI);
    void OnUpdatePrevPage(CCmdUI* pCmdUI);
    void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    void OnUpdateZoomIn(CCmdUI* pCmdUI);
    void OnUpdateZoomOut(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // Lays the pages out for the zoom state, the page count and the window's size.
    void PositionPages();
    void LayOutFor(CSize sizeClient);
    // The i-th page's paper in content (scrolled) coordinates.
    CRect PageRect(UINT nIndex) const;
    void DrawPage(CDC* pDC, UINT nIndex, UINT nPage);
    // Whether there is a page after (bForward) or before the pages shown.
    bool CanTurn(bool bForward) const;
    // Whether the i-th place shows a page of the document.
    bool ShowsPage(UINT nIndex) const;
    // Tells the preview that the page description changed.
    void PagesChanged();

    CView* m_pPrintView = nullptr;
    std::unique_ptr<CPrintInfo> m_pPreviewInfo;
    std::function<void()> m_onPagesChanged;
    CPreviewDC m_dcPreview;

    UINT m_nCurrentPage = 1;

    CPrinterPage m_page;      // the printer's paper and printable area, dots
    CPreviewLayout m_layout;  // the zoom, the pages side by side and where they stand
    bool m_bInPosition = false;
};
