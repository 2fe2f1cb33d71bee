/*
 * Turns a raw window message into a typed member call. The entry's signature code selects a case,
 * which casts the stored handler pointer back to its real type, unpacks wParam and lParam into its
 * arguments and collects the result. The code in the message map must therefore match the
 * handler's declaration exactly, because the cast checks nothing at run time.
 */
#include "framework/win32/MessageDispatch.h"

#include "framework/core/CmdTarget.h"
#include "framework/win32/DC.h"

namespace {

// The signed client or screen point that mouse messages pack into lParam.
CPoint PointOf(LPARAM lParam)
{
    // LOWORD and HIWORD are unsigned, so the casts restore the sign: 0xFFF6 becomes -10, as
    // happens on a monitor left of or above the primary one.
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

}  // namespace

BOOL CMessageDispatch::Call(CCmdTarget& target, const AFX_MSGMAP_ENTRY& entry, UINT message, WPARAM wParam,
                            LPARAM lParam, LRESULT* pResult)
{
    // Stays 0 for handlers that return nothing.
    LRESULT r = 0;
    switch (entry.nSig)
    {
    case AfxSig_lwl:
        r = (target.*AfxHandlerAs<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(entry.pfn))(wParam, lParam);
        break;
    case AfxSig_v_v:
        (target.*entry.pfn)();
        break;
    case AfxSig_i_cs:
        r = (target.*AfxHandlerAs<int (CCmdTarget::*)(LPCREATESTRUCT)>(entry.pfn))(
            reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_b_D:
    {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        r = (target.*AfxHandlerAs<BOOL (CCmdTarget::*)(CDC*)>(entry.pfn))(&dc);
        // The device context belongs to the message, so the wrapper lets go of it before it is
        // destroyed.
        dc.Detach();
        break;
    }
    // Both words are sign-extended, so 0xFFFF arrives as -1.
    case AfxSig_v_u_ii:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT, int, int)>(entry.pfn))(
            static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        break;
    case AfxSig_v_up:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT_PTR)>(entry.pfn))(static_cast<UINT_PTR>(wParam));
        break;
    case AfxSig_v_uuh:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT, UINT, HWND)>(entry.pfn))(
            LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    // The high word of wParam is signed too: a wheel turned back one notch sends 0xFF88, which is
    // -120.
    case AfxSig_b_u_s_p:
        r = (target.*AfxHandlerAs<BOOL (CCmdTarget::*)(UINT, short, CPoint)>(entry.pfn))(
            LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
            PointOf(lParam));
        break;
    case AfxSig_v_u_p:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT, CPoint)>(entry.pfn))(
            static_cast<UINT>(wParam), PointOf(lParam));
        break;
    case AfxSig_l_p:
        r = (target.*AfxHandlerAs<LRESULT (CCmdTarget::*)(CPoint)>(entry.pfn))(
            PointOf(lParam));
        break;
    case AfxSig_l_b_nc:
        // Without valid rectangles lParam is one RECT, which is where NCCALCSIZE_PARAMS starts too.
        r = (target.*AfxHandlerAs<LRESULT (CCmdTarget::*)(BOOL, NCCALCSIZE_PARAMS*)>(entry.pfn))(
            static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    // Suits key messages: wParam 0x41 with lParam 0x001E0001 gives the key 0x41, a repeat count of
    // 1 and flags 0x001E.
    case AfxSig_v_uuu:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT, UINT, UINT)>(entry.pfn))(
            static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_b_h_uu:
        r = (target.*AfxHandlerAs<BOOL (CCmdTarget::*)(HWND, UINT, UINT)>(entry.pfn))(reinterpret_cast<HWND>(wParam),
                                                                                  LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_hd:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(HDROP)>(entry.pfn))(reinterpret_cast<HDROP>(wParam));
        break;
    case AfxSig_v_hm_u_b:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(HMENU, UINT, BOOL)>(entry.pfn))(
            reinterpret_cast<HMENU>(wParam), LOWORD(lParam), static_cast<BOOL>(HIWORD(lParam)));
        break;
    // The flags stay unsigned, so a closing menu arrives as 0xFFFF with a null menu, the pair
    // CMessageLine::OnMenuSelect tests for.
    case AfxSig_v_u_u_hm:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT, UINT, HMENU)>(entry.pfn))(LOWORD(wParam), HIWORD(wParam),
                                                                              reinterpret_cast<HMENU>(lParam));
        break;
    // WM_CAPTURECHANGED names the other window in lParam; the other messages of this kind carry it
    // in wParam. It is the one case that needs the message number.
    case AfxSig_v_h:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(HWND)>(entry.pfn))(
            reinterpret_cast<HWND>(message == WM_CAPTURECHANGED ? lParam : static_cast<LPARAM>(wParam)));
        break;
    case AfxSig_v_mmi:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(MINMAXINFO*)>(entry.pfn))(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_b_u_r:
        r = (target.*AfxHandlerAs<BOOL (CCmdTarget::*)(UINT, LPRECT)>(entry.pfn))(static_cast<UINT>(wParam),
                                                                             reinterpret_cast<LPRECT>(lParam));
        break;
    case AfxSig_v_wp:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(WINDOWPOS*)>(entry.pfn))(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case AfxSig_v_b_u:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(BOOL, UINT)>(entry.pfn))(static_cast<BOOL>(wParam),
                                                                            static_cast<UINT>(lParam));
        break;
    case AfxSig_hbr_D_h:
    {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        r = reinterpret_cast<LRESULT>((target.*AfxHandlerAs<HBRUSH (CCmdTarget::*)(CDC*, HWND)>(entry.pfn))(
            &dc, reinterpret_cast<HWND>(lParam)));
        // The brush is already held in r as a plain value, so detaching does not affect it.
        dc.Detach();
        break;
    }
    case AfxSig_v_u_l:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT, LPARAM)>(entry.pfn))(static_cast<UINT>(wParam), lParam);
        break;
    // The handler's order differs from the packing: low word of wParam, then the window from
    // lParam, then the high word of wParam as the flag.
    case AfxSig_v_u_h_b:
        (target.*AfxHandlerAs<void (CCmdTarget::*)(UINT, HWND, BOOL)>(entry.pfn))(
            LOWORD(wParam), reinterpret_cast<HWND>(lParam), static_cast<BOOL>(HIWORD(wParam)));
        break;
    default:
        // No handler has run and *pResult is untouched, so the caller must not read it.
        return FALSE;
    }
    *pResult = r;
    return TRUE;
}
