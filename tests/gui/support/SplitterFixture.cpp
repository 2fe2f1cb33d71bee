/*
 * Builds a real frame window around a counting scroll view, with or without a splitter, and drives
 * it with synthetic input. SetUp makes the document, then the frame, whose OnCreateClient creates
 * the client from the context's view class; TearDown undoes this in reverse. Input is sent
 * straight to the windows and followed by Pump, so a helper returns once the messages queued by
 * then are dispatched.
 */
#include "tests/gui/support/SplitterFixture.h"

#include <algorithm>

#include "framework/win32/DC.h"
#include "framework/core/FrameworkIds.h"

IMPLEMENT_DYNCREATE(CCountingView, CScrollView)

CSize CCountingView::s_extent(2048, 2048);

void CCountingView::OnDraw(CDC* pDC)
{
    ++m_nDraws;
    pDC->FillSolidRect(0, 0, m_totalDev.cx, m_totalDev.cy, kPaper);
    pDC->FillSolidRect(300, 300, 10, 10, kMarker);
}

void CCountingView::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, s_extent);
}

BOOL CTestFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!m_bSplitter)
        return CFrameWnd::OnCreateClient(lpcs, pContext);
    return m_splitter.Create(this, 2, 2, CSize(10, 10), pContext,
                             WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT, AFX_IDW_PANE_FIRST);
}

void FrameFixture::SetUp()
{
    // The extent is static: without this reset, a size set by one test would carry over into the
    // next.
    CCountingView::s_extent = CSize(2048, 2048);
    m_pDoc = std::make_unique<CDocument>();
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CCountingView);
    context.m_pCurrentDoc = m_pDoc.get();
    m_pFrame = new CTestFrame(WithSplitter());
    ASSERT_TRUE(m_pFrame->LoadFrame(1, WS_OVERLAPPEDWINDOW, nullptr, &context));
    ::SetWindowPos(m_pFrame->m_hWnd, nullptr, 0, 0, 800, 600, SWP_NOZORDER);
    m_pFrame->InitialUpdateFrame(m_pDoc.get(), TRUE);
    m_pFrame->UpdateWindow();
    Pump();
    ASSERT_NE(nullptr, FirstView());
}

void FrameFixture::TearDown()
{
    // TearDown also runs after an ASSERT in SetUp failed, when the frame or its window may not
    // exist. The document goes last because the views were created on it.
    if (m_pFrame != nullptr && m_pFrame->m_hWnd != nullptr)
        m_pFrame->DestroyWindow();
    m_pFrame = nullptr;
    Pump();
    m_pDoc.reset();
}

void FrameFixture::Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

CCountingView* FrameFixture::Pane(int row, int col) const
{
    CWnd* pWnd = Splitter().GetPane(row, col);
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CCountingView)) ? static_cast<CCountingView*>(pWnd)
                                                                          : nullptr;
}

CCountingView* FrameFixture::FirstView() const
{
    // This id belongs to the splitter if there is one, otherwise to the plain view; hence the step
    // down to pane (0, 0).
    CWnd* pWnd = m_pFrame->GetDescendantWindow(AFX_IDW_PANE_FIRST);
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
        pWnd = static_cast<CSplitterWnd*>(pWnd)->GetPane(0, 0);
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CCountingView)) ? static_cast<CCountingView*>(pWnd)
                                                                          : nullptr;
}

CRect FrameFixture::InSplitter(HWND hWnd) const
{
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    Splitter().ScreenToClient(&rc);
    return rc;
}

void FrameFixture::SendMouse(UINT message, CPoint pt, WPARAM keys) const
{
    Splitter().SendMessage(message, keys, MAKELPARAM(pt.x, pt.y));
}

void FrameFixture::Drag(CPoint from, CPoint to) const
{
    SendMouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
    Pump();
    for (int i = 1; i <= 4; ++i)
    {
        // Multiplying before dividing makes the last step land exactly on the target: a distance
        // of 10 gives 2, 5, 7, 10.
        const CPoint step(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        SendMouse(WM_MOUSEMOVE, step, MK_LBUTTON);
        Pump();
    }
    SendMouse(WM_LBUTTONUP, to, 0);
    Pump();
}

void FrameFixture::Key(UINT vk, bool bControl)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    const BYTE saved = keys[VK_CONTROL];
    // The high bit marks a key as down. The old state is restored before Pump, so messages posted
    // by the key's handler no longer see the changed Ctrl.
    keys[VK_CONTROL] = bControl ? 0x80 : 0;
    ::SetKeyboardState(keys);
    ::SendMessageW(::GetFocus(), WM_KEYDOWN, vk, 1);
    keys[VK_CONTROL] = saved;
    ::SetKeyboardState(keys);
    Pump();
}

COLORREF FrameFixture::ScreenPixel(HWND hWnd, CPoint pt)
{
    ::ClientToScreen(hWnd, &pt);
    // The screen's own DC shows what is really visible, including another window lying over hWnd.
    HDC hdc = ::GetDC(nullptr);
    const COLORREF clr = ::GetPixel(hdc, pt.x, pt.y);
    ::ReleaseDC(nullptr, hdc);
    return clr;
}
