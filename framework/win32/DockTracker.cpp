/*
 * Drags a control bar in a message loop of its own, showing an inverted frame on the screen and
 * moving the bar only at the end. Track measures the docked and floating sizes once, captures the
 * mouse and feeds positions to Move, which picks a side and redraws the frame. Finish docks or
 * floats the bar from the side and rectangle that Move stored last. Drawing the frame a second
 * time erases it, so m_bDrawn must tell whether it is on the screen.
 */
#include "framework/win32/DockTracker.h"

#include <cstdlib>
#include <vector>

#include "framework/core/DockPlacement.h"
#include "framework/win32/BarDocking.h"
#include "framework/win32/BarSides.h"
#include "framework/win32/ControlBar.h"
#include "framework/win32/DCSelection.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/MiniFrameWnd.h"

namespace {

// Thickness of the tracking frame, pixels.
constexpr int kFrameThickness = 3;

UINT DockBarIdFor(DWORD dwSide)
{
    const CBarSide* pSide = BarSideOfAlign(dwSide);
    // A side without an entry in the side table goes to the right dock bar.
    return pSide != nullptr ? pSide->nDockBarID : AFX_IDW_DOCKBAR_RIGHT;
}

BarRect BarRectOf(const RECT& rc)
{
    return {static_cast<int>(rc.left), static_cast<int>(rc.top), static_cast<int>(rc.right),
            static_cast<int>(rc.bottom)};
}

// The part of the frame's client where docked bars go (inside the outer band), screen coordinates.
BarRect DockingArea(CFrameSite* pSite)
{
    CWnd& frame = pSite->GetSiteWnd();
    CRect rc;
    frame.GetClientRect(&rc);
    frame.ClientToScreen(&rc);
    std::vector<BarRect> outerBars;
    for (CControlBar* pBar : pSite->GetDocking().GetAll())
    {
        // A hidden or floating bar takes no strip of the client, so it must not shrink the docking
        // area.
        if (pBar->GetLayoutBand() != CControlBar::Band::Outer || !pBar->IsVisible() || pBar->IsFloating())
            continue;
        CRect rcBar;
        pBar->GetWindowRect(&rcBar);
        outerBars.push_back(BarRectOf(rcBar));
    }
    return CDockPlacement::DockingArea(BarRectOf(rc), outerBars);
}

HBRUSH CreateHalftoneBrush()
{
    WORD pattern[8];
    // Rows alternate between 0x5555 and 0xAAAA, which makes a checkerboard. The brush does not
    // need the bitmap once it is made.
    for (int i = 0; i < 8; ++i)
        pattern[i] = static_cast<WORD>(0x5555u << (i & 1));
    HBITMAP hbm = ::CreateBitmap(8, 8, 1, 1, pattern);
    HBRUSH hbr = ::CreatePatternBrush(hbm);
    ::DeleteObject(hbm);
    return hbr;
}

CPoint MessagePoint(const MSG& msg)
{
    // The casts keep the sign: 0xFFF6 must become -10, not 65526, for a point left of or above the
    // origin.
    POINT pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
    // Non-client mouse messages already carry screen coordinates; the others are relative to their
    // window.
    if (msg.message < WM_NCMOUSEMOVE || msg.message > WM_NCMBUTTONDBLCLK)
        ::MapWindowPoints(msg.hwnd, nullptr, &pt, 1);
    return CPoint(pt);
}

}  // namespace

CDockTracker::CDockTracker(CControlBar* pBar) : m_pBar(pBar), m_pFrame(pBar->m_pDockSite)
{
}

CDockTracker::~CDockTracker()
{
    if (m_bDrawn)
        DrawFrame();
}

DWORD CDockTracker::DockSideAt(CControlBar* pBar, CFrameSite* pFrame, CPoint pt, bool bNoDocking)
{
    if (bNoDocking || pFrame == nullptr || pFrame->GetSiteWnd().m_hWnd == nullptr)
        return 0;
    // A side counts only when both the bar and the frame allow it.
    const unsigned allowed =
        BarEdgesOf(pBar->GetDockingStyle() & pFrame->GetDocking().GetDockSites(), &CBarSide::dwAlign);
    // Near means within the thickness of the bar docked along a horizontal edge.
    const int nDepth = pBar->CalcDragSize(CBRS_ALIGN_TOP).cy;
    const std::optional<BarEdge> edge =
        CDockPlacement::EdgeAt(DockingArea(pFrame), nDepth, allowed, {static_cast<int>(pt.x), static_cast<int>(pt.y)});
    return edge.has_value() ? BarSideOfEdge(*edge).dwAlign : 0;
}

void CDockTracker::Move(CPoint pt, bool bNoDocking)
{
    if (!m_bMoved)
    {
        // Until the mouse leaves the system's drag distance on one axis, this is still a click:
        // with a distance of 4, a move of 4 is ignored and 5 starts the drag. Once started, coming
        // back to the start does not stop it.
        if (std::abs(pt.x - m_ptStart.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
            std::abs(pt.y - m_ptStart.y) <= ::GetSystemMetrics(SM_CYDRAG))
            return;
        m_bMoved = true;
    }
    m_dwSide = DockSideAt(m_pBar, m_pFrame, pt, bNoDocking);
    const CSize size = m_dwSide == 0 ? m_sizeFloat : (m_dwSide & CBRS_ORIENT_HORZ) ? m_sizeHorz : m_sizeVert;
    const BarRect track = CDockPlacement::TrackRect({static_cast<int>(pt.x), static_cast<int>(pt.y)},
                                                    {static_cast<int>(m_offset.x), static_cast<int>(m_offset.y)},
                                                    {static_cast<int>(size.cx), static_cast<int>(size.cy)});
    const CRect rc(track.left, track.top, track.right, track.bottom);
    // An unchanged rectangle stays as drawn, which avoids flicker.
    if (m_bDrawn && rc == m_rcTrack)
        return;
    // The old frame has to be erased before m_rcTrack changes, since DrawFrame inverts wherever
    // m_rcTrack lies.
    if (m_bDrawn)
        DrawFrame();
    m_rcTrack = rc;
    DrawFrame();
    m_bDrawn = true;
}

void CDockTracker::DrawFrame() const
{
    // DCX_LOCKWINDOWUPDATE allows drawing on the screen even while window updates are locked.
    HDC hdc = ::GetDCEx(nullptr, nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
    if (hdc == nullptr)
        return;
    HBRUSH hbr = CreateHalftoneBrush();
    {
        const CDCSelection brush(hdc, hbr);
        const CRect& rc = m_rcTrack;
        // The four strips must not overlap, as a corner inverted twice would vanish. In a frame
        // 100 wide at x = 0, the top strip covers columns 0 to 96 and the right one 97 to 99.
        const int t = kFrameThickness;
        ::PatBlt(hdc, rc.left, rc.top, rc.Width() - t, t, PATINVERT);
        ::PatBlt(hdc, rc.right - t, rc.top, t, rc.Height() - t, PATINVERT);
        ::PatBlt(hdc, rc.left + t, rc.bottom - t, rc.Width() - t, t, PATINVERT);
        ::PatBlt(hdc, rc.left, rc.top + t, t, rc.Height() - t, PATINVERT);
    }
    ::DeleteObject(hbr);
    ::ReleaseDC(nullptr, hdc);
}

bool CDockTracker::Track(CPoint ptStart)
{
    if (m_pFrame == nullptr || m_pFrame->GetSiteWnd().m_hWnd == nullptr || m_pBar->m_hWnd == nullptr)
        return false;
    m_ptStart = ptStart;
    m_sizeHorz = m_pBar->CalcDragSize(CBRS_ALIGN_TOP);
    m_sizeVert = m_pBar->CalcDragSize(CBRS_ALIGN_LEFT);
    CRect rcNow;
    if (CMiniFrameWnd* pMini = m_pBar->GetFloatingFrame())
    {
        // A floating bar keeps its present window size. A docked one gets the window size worked
        // out from its floating client size, so both include the window's border and caption.
        pMini->GetWindowRect(&rcNow);
        m_sizeFloat = rcNow.Size();
    }
    else
    {
        m_pBar->GetWindowRect(&rcNow);
        m_sizeFloat = CMiniFrameWnd::CalcWindowSize(m_pBar->CalcDragSize(0));
    }
    // The grab point within the window: pressed at x = 215 on a window whose left is 200, the
    // offset is 15.
    m_offset = CPoint(ptStart.x - rcNow.left, ptStart.y - rcNow.top);

    HWND hCapture = m_pBar->m_hWnd;
    ::SetCapture(hCapture);
    bool bDone = false;
    bool bCancel = false;
    CPoint ptLast = ptStart;
    while (!bDone && !bCancel)
    {
        MSG msg;
        // GetMessage returns 0 for WM_QUIT. It is posted again so that the outer message loop ends
        // as well.
        if (!::GetMessageW(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            bCancel = true;
            break;
        }
        // Something else took the capture, which cancels the drag. The message is already off the
        // queue, so it is still dispatched.
        if (::GetCapture() != hCapture)
        {
            bCancel = true;
            ::DispatchMessageW(&msg);
            break;
        }
        switch (msg.message)
        {
        case WM_MOUSEMOVE:
            ptLast = MessagePoint(msg);
            Move(ptLast, (msg.wParam & MK_CONTROL) != 0 || ::GetKeyState(VK_CONTROL) < 0);
            break;
        case WM_LBUTTONUP:
            ptLast = MessagePoint(msg);
            // Moves once more, so that the side and rectangle used by Finish belong to the point
            // of release.
            Move(ptLast, (msg.wParam & MK_CONTROL) != 0 || ::GetKeyState(VK_CONTROL) < 0);
            bDone = true;
            break;
        // Pressing or releasing Ctrl sends no mouse message, so the last point is judged again
        // with docking off or on.
        case WM_KEYDOWN:
        case WM_KEYUP:
            if (msg.wParam == VK_ESCAPE)
                bCancel = true;
            else if (msg.wParam == VK_CONTROL && m_bMoved)
                Move(ptLast, msg.message == WM_KEYDOWN);
            break;
        case WM_RBUTTONDOWN:
        case WM_CANCELMODE:
            bCancel = true;
            break;
        default:
            ::DispatchMessageW(&msg);
            break;
        }
    }
    // Released only while the bar still holds it; otherwise another window would lose its capture.
    if (::GetCapture() == hCapture)
        ::ReleaseCapture();
    // The frame is erased before Finish rearranges windows, because inverting over changed pixels
    // would leave marks.
    if (m_bDrawn)
    {
        DrawFrame();
        m_bDrawn = false;
    }
    if (bCancel || !m_bMoved)
        return false;
    return Finish();
}

bool CDockTracker::Finish()
{
    // Side 0 means no edge was chosen, and the bar floats at the corner of the frame last shown.
    if (m_dwSide != 0)
        m_pFrame->GetDocking().Dock(m_pBar, DockBarIdFor(m_dwSide));
    else
        m_pFrame->GetDocking().Float(m_pBar, m_rcTrack.TopLeft());
    return true;
}
