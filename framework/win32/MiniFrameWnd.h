#pragma once

#include "framework/win32/FloatingBar.h"
#include "framework/win32/Wnd.h"

class CFrameSite;

// The small tool window of a floating control bar: caption with a close box,
// sizing border, owned by the bar's docking frame. The bar fills its client;
// resizing lays the bar out to the new width and the height follows (a dragged
// top or bottom edge picks the width that gives about that height). Dragging
// the caption moves the bar as a drag of the bar does (so it can dock again);
// double-clicking the caption docks it; the close box hides it. Commands that
// reach the window are routed as the docking frame routes its own. The window
// knows its bar only as a CFloatingBar.
class CMiniFrameWnd : public CWnd
{
    DECLARE_DYNAMIC(CMiniFrameWnd)
public:
    // Creates the window hidden; the object deletes itself with its window.
    BOOL Create(CFrameSite* pOwner, CFloatingBar* pBar);
    // The bar leaves the window (docked again or gone).
    void ReleaseBar() { m_pBar = nullptr; }
    // The window size around a client of sizeClient.
    static CSize CalcWindowSize(CSize sizeClient);
    // Puts the bar over the whole client.
    void PlaceBar();

    static constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    static constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

protected:
    void OnWindowPosChanging(WINDOWPOS* pPos);
    BOOL OnSizing(UINT nEdge, LPRECT pRect);
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    // The docking frame stays the active window.
    int OnMouseActivate(HWND hTop, UINT nHitTest, UINT message);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // Commands that reach the window take the docking frame's route (its
    // active view, the frame, the application), and are refused while their
    // update handler disables them, as the frame refuses its bars' commands.
    BOOL OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;
    // Fits a new size to the bar's layout at that width.
    void FitWindowPos(WINDOWPOS* pPos);

    CFloatingBar* m_pBar = nullptr;
    CFrameSite* m_pOwner = nullptr;
};
