#pragma once

#include "framework/core/MessageMap.h"
#include "framework/win32/Rect.h"

class CDC;
class CWnd;

// Kinds of window-message handlers, dispatched by CMessageDispatch for CWnd::OnWndMsg.
enum AfxWndSig : UINT
{
    AfxSig_lwl = AfxSig_windowBase,  // LRESULT (WPARAM, LPARAM)
    AfxSig_v_v,                      // void ()
    AfxSig_i_cs,                     // int (LPCREATESTRUCT)
    AfxSig_b_D,                      // BOOL (CDC*)
    AfxSig_v_u_ii,                   // void (UINT, int, int)          WM_SIZE
    AfxSig_v_up,                     // void (UINT_PTR)                 WM_TIMER
    AfxSig_v_uuh,                    // void (UINT code, UINT pos, HWND scroll bar)
    AfxSig_b_u_s_p,                  // BOOL (UINT flags, short delta, CPoint)  WM_MOUSEWHEEL
    AfxSig_v_u_p,                    // void (UINT flags, CPoint)       mouse buttons and moves
    // Non-client messages (their points are in screen coordinates).
    AfxSig_l_p,                      // LRESULT (CPoint)                WM_NCHITTEST
    AfxSig_l_b_nc,                   // LRESULT (BOOL calcValidRects, NCCALCSIZE_PARAMS*)  WM_NCCALCSIZE
    AfxSig_v_uuu,                    // void (UINT, UINT, UINT)         keys
    AfxSig_b_h_uu,                   // BOOL (HWND, UINT hit, UINT msg) WM_SETCURSOR, WM_MOUSEACTIVATE
    AfxSig_v_hd,                     // void (HDROP)                    WM_DROPFILES
    AfxSig_v_hm_u_b,                 // void (HMENU, UINT index, BOOL system)  WM_INITMENUPOPUP
    AfxSig_v_u_u_hm,                 // void (UINT item, UINT flags, HMENU)    WM_MENUSELECT
    AfxSig_v_h,                      // void (HWND)                     focus, capture
    AfxSig_v_mmi,                    // void (MINMAXINFO*)
    // The window's place, showing and colours.
    AfxSig_b_u_r,                    // BOOL (UINT edge, LPRECT)        WM_SIZING
    AfxSig_v_wp,                     // void (WINDOWPOS*)               WM_WINDOWPOSCHANGING
    AfxSig_v_b_u,                    // void (BOOL show, UINT status)   WM_SHOWWINDOW
    AfxSig_hbr_D_h,                  // HBRUSH (CDC*, HWND control)     WM_CTLCOLORSTATIC
    AfxSig_v_u_l,                    // void (UINT, LPARAM)             WM_SYSCOMMAND
    AfxSig_v_u_h_b,                  // void (UINT state, HWND other, BOOL minimized)  WM_ACTIVATE
};

#define AFX_WND_ENTRY(msg, sig, type, memberFxn) {(msg), 0, 0, 0, (sig), AFX_MAP_PMSG(type, memberFxn)},

#define ON_MESSAGE(message, memberFxn) \
    AFX_WND_ENTRY(message, AfxSig_lwl, LRESULT (CCmdTarget::*)(WPARAM, LPARAM), memberFxn)
#define ON_WM_CREATE() AFX_WND_ENTRY(WM_CREATE, AfxSig_i_cs, int (CCmdTarget::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() AFX_WND_ENTRY(WM_DESTROY, AfxSig_v_v, void (CCmdTarget::*)(), OnDestroy)
#define ON_WM_CLOSE() AFX_WND_ENTRY(WM_CLOSE, AfxSig_v_v, void (CCmdTarget::*)(), OnClose)
#define ON_WM_PAINT() AFX_WND_ENTRY(WM_PAINT, AfxSig_v_v, void (CCmdTarget::*)(), OnPaint)
#define ON_WM_ERASEBKGND() AFX_WND_ENTRY(WM_ERASEBKGND, AfxSig_b_D, BOOL (CCmdTarget::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE() AFX_WND_ENTRY(WM_SIZE, AfxSig_v_u_ii, void (CCmdTarget::*)(UINT, int, int), OnSize)
#define ON_WM_TIMER() AFX_WND_ENTRY(WM_TIMER, AfxSig_v_up, void (CCmdTarget::*)(UINT_PTR), OnTimer)
#define ON_WM_HSCROLL() AFX_WND_ENTRY(WM_HSCROLL, AfxSig_v_uuh, void (CCmdTarget::*)(UINT, UINT, HWND), OnHScroll)
#define ON_WM_VSCROLL() AFX_WND_ENTRY(WM_VSCROLL, AfxSig_v_uuh, void (CCmdTarget::*)(UINT, UINT, HWND), OnVScroll)
#define ON_WM_MOUSEWHEEL() \
    AFX_WND_ENTRY(WM_MOUSEWHEEL, AfxSig_b_u_s_p, BOOL (CCmdTarget::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_LBUTTONDOWN() \
    AFX_WND_ENTRY(WM_LBUTTONDOWN, AfxSig_v_u_p, void (CCmdTarget::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WND_ENTRY(WM_LBUTTONUP, AfxSig_v_u_p, void (CCmdTarget::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
    AFX_WND_ENTRY(WM_LBUTTONDBLCLK, AfxSig_v_u_p, void (CCmdTarget::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() \
    AFX_WND_ENTRY(WM_RBUTTONDOWN, AfxSig_v_u_p, void (CCmdTarget::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_MOUSEMOVE() AFX_WND_ENTRY(WM_MOUSEMOVE, AfxSig_v_u_p, void (CCmdTarget::*)(UINT, CPoint), OnMouseMove)
// int OnMouseActivate(HWND top-level window, UINT hit-test code, UINT mouse message)
#define ON_WM_MOUSEACTIVATE() \
    AFX_WND_ENTRY(WM_MOUSEACTIVATE, AfxSig_b_h_uu, int (CCmdTarget::*)(HWND, UINT, UINT), OnMouseActivate)
#define ON_WM_NCHITTEST() AFX_WND_ENTRY(WM_NCHITTEST, AfxSig_l_p, LRESULT (CCmdTarget::*)(CPoint), OnNcHitTest)
#define ON_WM_NCCALCSIZE() \
    AFX_WND_ENTRY(WM_NCCALCSIZE, AfxSig_l_b_nc, LRESULT (CCmdTarget::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define ON_WM_NCPAINT() AFX_WND_ENTRY(WM_NCPAINT, AfxSig_v_v, void (CCmdTarget::*)(), OnNcPaint)
#define ON_WM_NCLBUTTONDOWN() \
    AFX_WND_ENTRY(WM_NCLBUTTONDOWN, AfxSig_v_u_p, void (CCmdTarget::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCLBUTTONDBLCLK() \
    AFX_WND_ENTRY(WM_NCLBUTTONDBLCLK, AfxSig_v_u_p, void (CCmdTarget::*)(UINT, CPoint), OnNcLButtonDblClk)
#define ON_WM_KEYDOWN() AFX_WND_ENTRY(WM_KEYDOWN, AfxSig_v_uuu, void (CCmdTarget::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AFX_WND_ENTRY(WM_KEYUP, AfxSig_v_uuu, void (CCmdTarget::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_SETCURSOR() \
    AFX_WND_ENTRY(WM_SETCURSOR, AfxSig_b_h_uu, BOOL (CCmdTarget::*)(HWND, UINT, UINT), OnSetCursor)
#define ON_WM_DROPFILES() AFX_WND_ENTRY(WM_DROPFILES, AfxSig_v_hd, void (CCmdTarget::*)(HDROP), OnDropFiles)
#define ON_WM_INITMENUPOPUP() \
    AFX_WND_ENTRY(WM_INITMENUPOPUP, AfxSig_v_hm_u_b, void (CCmdTarget::*)(HMENU, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MENUSELECT() \
    AFX_WND_ENTRY(WM_MENUSELECT, AfxSig_v_u_u_hm, void (CCmdTarget::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_SETFOCUS() AFX_WND_ENTRY(WM_SETFOCUS, AfxSig_v_h, void (CCmdTarget::*)(HWND), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WND_ENTRY(WM_KILLFOCUS, AfxSig_v_h, void (CCmdTarget::*)(HWND), OnKillFocus)
#define ON_WM_CAPTURECHANGED() \
    AFX_WND_ENTRY(WM_CAPTURECHANGED, AfxSig_v_h, void (CCmdTarget::*)(HWND), OnCaptureChanged)
#define ON_WM_CANCELMODE() AFX_WND_ENTRY(WM_CANCELMODE, AfxSig_v_v, void (CCmdTarget::*)(), OnCancelMode)
#define ON_WM_GETMINMAXINFO() \
    AFX_WND_ENTRY(WM_GETMINMAXINFO, AfxSig_v_mmi, void (CCmdTarget::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_SIZING() AFX_WND_ENTRY(WM_SIZING, AfxSig_b_u_r, BOOL (CCmdTarget::*)(UINT, LPRECT), OnSizing)
#define ON_WM_WINDOWPOSCHANGING() \
    AFX_WND_ENTRY(WM_WINDOWPOSCHANGING, AfxSig_v_wp, void (CCmdTarget::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_SHOWWINDOW() \
    AFX_WND_ENTRY(WM_SHOWWINDOW, AfxSig_v_b_u, void (CCmdTarget::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_SYSCOLORCHANGE() \
    AFX_WND_ENTRY(WM_SYSCOLORCHANGE, AfxSig_v_v, void (CCmdTarget::*)(), OnSysColorChange)
#define ON_WM_CTLCOLORSTATIC() \
    AFX_WND_ENTRY(WM_CTLCOLORSTATIC, AfxSig_hbr_D_h, HBRUSH (CCmdTarget::*)(CDC*, HWND), OnCtlColorStatic)
#define ON_WM_SYSCOMMAND() AFX_WND_ENTRY(WM_SYSCOMMAND, AfxSig_v_u_l, void (CCmdTarget::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_ACTIVATE() \
    AFX_WND_ENTRY(WM_ACTIVATE, AfxSig_v_u_h_b, void (CCmdTarget::*)(UINT, HWND, BOOL), OnActivate)
