#pragma once

#include <cstdint>

#include "framework/win32/ScrollView.h"
#include "world/KestovarDoc.h"

class CPrintInfo;

// The window in which the world runs: every paint draws the field and then
// advances the world one generation; a 100 ms timer keeps it repainting.
class CKestovarView : public CScrollView
{
    DECLARE_DYNCREATE(CKestovarView)
public:
    CKestovarView();
    ~CKestovarView() override;

    CKestovarDoc* GetDocument() const { return static_cast<CKestovarDoc*>(m_pDocument); }

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    void OnInitialUpdate() override;
    // The document changed under the view: the scroll extent and position
    // follow its magnification, and the view is repainted with erasing.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The world is the main window's subject: context help on it shows the main window's topic.
    DWORD GetHelpContextAt(POINT ptScreen) const override;

    // Fills m_pixels from the field: yellow for a living cell, dark blue for an empty one.
    void RenderCells();
    // One generation of the document's world, counted as a year.
    void NextGeneration();
    // The scroll extent of the picture at the document's magnification.
    void UpdateScrollSizes();

    // The step's vector stores are fastest with the masks on cache lines of their own.
    alignas(64) std::uint8_t m_birth[kCellCount];  // birth mask of the last step
    alignas(64) std::uint8_t m_death[kCellCount];  // death mask of the last step
    std::uint32_t m_pixels[kCellCount]; // the picture, 0x00RRGGBB, row 0 first
    UINT_PTR m_nTimer;                  // the repaint timer, 0 until started

protected:
    void OnExciteRow();
    void OnZoom1();
    void OnUpdateZoom1(CCmdUI* pCmdUI);
    void OnZoom2();
    void OnUpdateZoom2(CCmdUI* pCmdUI);
    void OnZoom3();
    void OnUpdateZoom3(CCmdUI* pCmdUI);
    void OnZoom4();
    void OnUpdateZoom4(CCmdUI* pCmdUI);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnRefresh();
    void OnTimer(UINT_PTR nIDEvent);
    void OnLifetimeUp();
    void OnUpdateLifetimeUp(CCmdUI* pCmdUI);
    void OnLifetimeDown();
    void OnUpdateLifetimeDown(CCmdUI* pCmdUI);
    void OnLifetimeInfinite();
    void OnUpdateLifetimeInfinite(CCmdUI* pCmdUI);

    void SetZoom(std::int32_t nZoom);
    void UpdateZoomCheck(CCmdUI* pCmdUI, std::int32_t nZoom);

    DECLARE_MESSAGE_MAP()
};
