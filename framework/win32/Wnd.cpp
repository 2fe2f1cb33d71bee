#include "framework/win32/Wnd.h"

#include <map>
#include <string>
#include <unordered_map>

#include "framework/win32/DC.h"
#include "framework/win32/FrameSite.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Room for a registered class's name: its style, cursor, brush and icon in hexadecimal.
constexpr int kMaxClassName = 96;

HINSTANCE g_hResource = nullptr;

// The object whose window is being created on this thread, until the CBT hook links it.
thread_local CWnd* t_pWndInit = nullptr;
thread_local HHOOK t_hCbtHook = nullptr;

// The message being dispatched, for Default().
struct CurrentMessage
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
thread_local CurrentMessage t_current = {};

// The object attached to each window of this thread, by handle. Every message
// dispatched looks its window up here; a window property would hold the same
// link, but under Wine reading one is a round trip to the window server.
std::unordered_map<HWND, CWnd*>& WindowObjects()
{
    thread_local std::unordered_map<HWND, CWnd*> objects;
    return objects;
}

}  // namespace

HINSTANCE AfxGetResourceHandle()
{
    return g_hResource != nullptr ? g_hResource : ::GetModuleHandleW(nullptr);
}

void AfxSetResourceHandle(HINSTANCE hInstance)
{
    g_hResource = hInstance;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::map<std::wstring, bool> registered;
    wchar_t name[kMaxClassName];
    wsprintfW(name, L"Kv:%x:%p:%p:%p", nClassStyle, hCursor, hbrBackground, hIcon);
    auto it = registered.find(name);
    if (it == registered.end())
    {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name;
        if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return nullptr;
        it = registered.emplace(name, true).first;
    }
    return it->first.c_str();
}

LRESULT CALLBACK AfxCbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && t_pWndInit != nullptr)
    {
        CWnd* pWnd = t_pWndInit;
        t_pWndInit = nullptr;
        pWnd->Attach(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(t_hCbtHook, nCode, wParam, lParam);
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    const CurrentMessage saved = t_current;
    t_current = {hWnd, message, wParam, lParam};
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    t_current = saved;
    // The framework's bookkeeping, which no handler can skip.
    if (message == WM_DESTROY && CWnd::FromHandle(hWnd) == pWnd)
        pWnd->PostDestroy();
    if (message == WM_NCDESTROY)
    {
        pWnd->DetachFromWindow();
        pWnd->PostNcDestroy();
    }
    return result;
}

CWnd::~CWnd()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
    {
        HWND h = m_hWnd;
        DetachFromWindow();
        ::DestroyWindow(h);
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    const auto& objects = WindowObjects();
    const auto it = objects.find(hWnd);
    return it != objects.end() ? it->second : nullptr;
}

void CWnd::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    WindowObjects()[hWnd] = this;
    const auto proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
    if (proc != AfxWndProc)
    {
        m_pfnSuper = proc;
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
    }
}

void CWnd::DetachFromWindow()
{
    if (m_hWnd == nullptr)
        return;
    const auto it = WindowObjects().find(m_hWnd);
    if (it != WindowObjects().end() && it->second == this)
        WindowObjects().erase(it);
    if (m_pfnSuper != nullptr)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (hWnd == nullptr || FromHandle(hWnd) != nullptr)
        return FALSE;
    Attach(hWnd);
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int cx, int cy, HWND hWndParent, HMENU hMenu, LPVOID lpParam)
{
    CREATESTRUCTW cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    cs.hwndParent = hWndParent;
    cs.hMenu = hMenu;
    cs.hInstance = ::GetModuleHandleW(nullptr);
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    if (t_hCbtHook == nullptr)
        t_hCbtHook = ::SetWindowsHookExW(WH_CBT, AfxCbtHook, nullptr, ::GetCurrentThreadId());
    t_pWndInit = this;
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    const bool neverMade = t_pWndInit == this;
    t_pWndInit = nullptr;
    if (hWnd == nullptr)
    {
        // A window that existed went through WM_NCDESTROY already; one that never
        // existed still owes its clean-up.
        if (neverMade)
            PostNcDestroy();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

void CWnd::PostDestroy()
{
}

void CWnd::PostNcDestroy()
{
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
    {
        if (OnCommand(wParam, lParam))
        {
            *pResult = 0;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, pResult);

    const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), message, 0, 0);
    if (e == nullptr)
        return FALSE;
    LRESULT r = 0;
    switch (e->nSig)
    {
    case AfxSig_lwl:
        r = (this->*AfxHandlerAs<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(e->pfn))(wParam, lParam);
        break;
    case AfxSig_v_v:
        (this->*e->pfn)();
        break;
    case AfxSig_i_cs:
        r = (this->*AfxHandlerAs<int (CCmdTarget::*)(LPCREATESTRUCT)>(e->pfn))(
            reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_b_D:
    {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        r = (this->*AfxHandlerAs<BOOL (CCmdTarget::*)(CDC*)>(e->pfn))(&dc);
        dc.Detach();
        break;
    }
    case AfxSig_v_u_ii:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT, int, int)>(e->pfn))(
            static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        break;
    case AfxSig_v_up:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT_PTR)>(e->pfn))(static_cast<UINT_PTR>(wParam));
        break;
    case AfxSig_v_uuh:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT, UINT, HWND)>(e->pfn))(
            LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case AfxSig_b_u_s_p:
        r = (this->*AfxHandlerAs<BOOL (CCmdTarget::*)(UINT, short, CPoint)>(e->pfn))(
            LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
            CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        break;
    case AfxSig_v_u_p:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT, CPoint)>(e->pfn))(
            static_cast<UINT>(wParam), CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        break;
    case AfxSig_l_p:
        r = (this->*AfxHandlerAs<LRESULT (CCmdTarget::*)(CPoint)>(e->pfn))(
            CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
        break;
    case AfxSig_l_b_nc:
        // Without valid rectangles lParam is one RECT, which is where NCCALCSIZE_PARAMS starts too.
        r = (this->*AfxHandlerAs<LRESULT (CCmdTarget::*)(BOOL, NCCALCSIZE_PARAMS*)>(e->pfn))(
            wParam != 0, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_v_uuu:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT, UINT, UINT)>(e->pfn))(
            static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_b_h_uu:
        r = (this->*AfxHandlerAs<BOOL (CCmdTarget::*)(HWND, UINT, UINT)>(e->pfn))(reinterpret_cast<HWND>(wParam),
                                                                                  LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_hd:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(HDROP)>(e->pfn))(reinterpret_cast<HDROP>(wParam));
        break;
    case AfxSig_v_hm_u_b:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(HMENU, UINT, BOOL)>(e->pfn))(
            reinterpret_cast<HMENU>(wParam), LOWORD(lParam), HIWORD(lParam) != 0);
        break;
    case AfxSig_v_u_u_hm:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT, UINT, HMENU)>(e->pfn))(LOWORD(wParam), HIWORD(wParam),
                                                                              reinterpret_cast<HMENU>(lParam));
        break;
    case AfxSig_v_h:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(HWND)>(e->pfn))(
            reinterpret_cast<HWND>(message == WM_CAPTURECHANGED ? lParam : static_cast<LPARAM>(wParam)));
        break;
    case AfxSig_v_mmi:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(MINMAXINFO*)>(e->pfn))(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_b_u_r:
        r = (this->*AfxHandlerAs<BOOL (CCmdTarget::*)(UINT, LPRECT)>(e->pfn))(static_cast<UINT>(wParam),
                                                                             reinterpret_cast<LPRECT>(lParam));
        break;
    case AfxSig_v_wp:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(WINDOWPOS*)>(e->pfn))(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case AfxSig_v_b_u:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(BOOL, UINT)>(e->pfn))(wParam != 0, static_cast<UINT>(lParam));
        break;
    case AfxSig_hbr_D_h:
    {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        r = reinterpret_cast<LRESULT>((this->*AfxHandlerAs<HBRUSH (CCmdTarget::*)(CDC*, HWND)>(e->pfn))(
            &dc, reinterpret_cast<HWND>(lParam)));
        dc.Detach();
        break;
    }
    case AfxSig_v_u_l:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT, LPARAM)>(e->pfn))(static_cast<UINT>(wParam), lParam);
        break;
    case AfxSig_v_u_h_b:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT, HWND, BOOL)>(e->pfn))(
            LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam) != 0);
        break;
    default:
        return FALSE;
    }
    *pResult = r;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // Notifications of child controls go to the control's own handling first.
    if (lParam != 0 && nCode != 0 && nCode != 1)
        return FALSE;
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CFrameSite* CWnd::GetParentFrame() const
{
    for (HWND h = ::GetParent(m_hWnd); h != nullptr; h = ::GetParent(h))
    {
        CWnd* p = FromHandle(h);
        if (CFrameSite* pSite = p != nullptr ? p->GetFrameSite() : nullptr)
            return pSite;
    }
    return nullptr;
}

CFrameSite* CWnd::GetTopLevelFrame() const
{
    CFrameSite* pFrame = const_cast<CWnd*>(this)->GetFrameSite();
    if (pFrame == nullptr)
        pFrame = GetParentFrame();
    while (pFrame != nullptr)
    {
        CFrameSite* pParent = pFrame->GetSiteWnd().GetParentFrame();
        if (pParent == nullptr)
            break;
        pFrame = pParent;
    }
    return pFrame;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

CWnd* CWnd::GetDescendantWindow(int nID) const
{
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        CWnd* p = FromHandle(h);
        if (::GetDlgCtrlID(h) == nID && p != nullptr)
            return p;
        if (p != nullptr)
        {
            if (CWnd* q = p->GetDescendantWindow(nID))
                return q;
        }
    }
    return nullptr;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        ::SendMessageW(h, message, wParam, lParam);
        if (bDeep)
        {
            if (CWnd* p = FromHandle(h))
                p->SendMessageToDescendants(message, wParam, lParam, bDeep);
        }
    }
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD old = GetStyle();
    const DWORD style = (old & ~dwRemove) | dwAdd;
    if (style == old)
        return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWnd::ScreenToClient(LPRECT r) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(r), 2);
}

void CWnd::ClientToScreen(LPRECT r) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(r), 2);
}

void CWnd::MoveWindow(const RECT& rc, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, bRepaint);
}

CString CWnd::GetWindowText() const
{
    const int n = ::GetWindowTextLengthW(m_hWnd);
    std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
    ::GetWindowTextW(m_hWnd, buf.data(), n + 1);
    return CString(buf.c_str());
}

void CWnd::SetFont(HFONT hFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), bRedraw);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    HWND hOwner = pAlternateOwner != nullptr ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    CRect area;
    if (hOwner != nullptr && ::IsWindowVisible(hOwner) && !::IsIconic(hOwner))
        ::GetWindowRect(hOwner, &area);
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    CRect rc;
    GetWindowRect(&rc);
    int x = area.left + (area.Width() - rc.Width()) / 2;
    int y = area.top + (area.Height() - rc.Height()) / 2;
    // Keep the window on the screen.
    CRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    if (x + rc.Width() > work.right)
        x = work.right - rc.Width();
    if (y + rc.Height() > work.bottom)
        y = work.bottom - rc.Height();
    if (x < work.left)
        x = work.left;
    if (y < work.top)
        y = work.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
