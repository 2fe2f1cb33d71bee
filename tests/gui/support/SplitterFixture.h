#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Document.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/ScrollView.h"
#include "framework/win32/SplitterWnd.h"

// A scroll view that counts its paints and initial updates. It draws a white
// picture of its extent with a red 10 x 10 marker at logical (300, 300), and
// takes the extent s_extent at its initial update.
class CCountingView : public CScrollView
{
    DECLARE_DYNCREATE(CCountingView)
public:
    static CSize s_extent;
    static constexpr COLORREF kPaper = RGB(255, 255, 255);
    static constexpr COLORREF kMarker = RGB(255, 0, 0);

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    int m_nDraws = 0;
    int m_nInitialUpdates = 0;
};

// A frame whose client is a dynamic 2 x 2 splitter, or (bSplitter false) a plain view.
class CTestFrame : public CFrameWnd
{
public:
    explicit CTestFrame(bool bSplitter) : m_bSplitter(bSplitter) {}
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    CSplitterWnd m_splitter;

private:
    bool m_bSplitter;
};

// A real frame of 800 x 600 pixels on the test screen, on one document, its
// first view active and initialised. Messages run only while a test pumps them.
class FrameFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool WithSplitter() const { return true; }

    // Dispatches what is queued now, paints included.
    static void Pump();

    CSplitterWnd& Splitter() const { return m_pFrame->m_splitter; }
    CCountingView* Pane(int row, int col) const;
    // The frame's first view (the splitter's first pane, or the plain view).
    CCountingView* FirstView() const;
    // A window's rectangle in the splitter's client coordinates.
    CRect InSplitter(HWND hWnd) const;

    // The mouse as the user drives it: press at from, move through the way, release at to.
    void Drag(CPoint from, CPoint to) const;
    void SendMouse(UINT message, CPoint pt, WPARAM keys) const;
    // A key press delivered to the window with the focus.
    static void Key(UINT vk, bool bControl = false);
    // A pixel as the screen shows it, at client point pt of hWnd.
    static COLORREF ScreenPixel(HWND hWnd, CPoint pt);

    std::unique_ptr<CDocument> m_pDoc;
    CTestFrame* m_pFrame = nullptr;
};

// The same frame with a plain scroll view instead of the splitter.
class PlainViewFixture : public FrameFixture
{
protected:
    bool WithSplitter() const override { return false; }
};
