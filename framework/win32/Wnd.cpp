/*
 * Ties a C++ object to a Win32 window and routes the window's messages to it. CreateEx and
 * SubclassWindow both lead to Attach, which records the handle in CWndMap and puts AfxWndProc in
 * front of the window's own procedure. A message then runs from AfxWndProc through WindowProc to
 * OnWndMsg, and what is not handled there falls to DefWindowProc and the earlier procedure.
 * WM_NCDESTROY undoes the link and ends in PostNcDestroy. The map and m_hWnd must agree, so Attach
 * and DetachFromWindow change them together.
 */
#include "framework/win32/Wnd.h"

#include <map>
#include <string>

#include "framework/win32/CreateHook.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/MessageDispatch.h"
#include "framework/win32/WndMap.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Room for a registered class's name: its style, cursor, brush and icon in hexadecimal.
constexpr int kMaxClassName = 96;

// While this is null, AfxGetResourceHandle answers with the module of the running program; setting
// null again returns to that.
HINSTANCE g_hResource = nullptr;

}  // namespace

HINSTANCE AfxGetResourceHandle()
{
    return g_hResource != nullptr ? g_hResource : ::GetModuleHandleW(nullptr);
}

void AfxSetResourceHandle(HINSTANCE hInstance)
{
    g_hResource = hInstance;
}

// The name is built from all four arguments, so equal arguments share one class and different ones
// never collide. The returned pointer stays valid because the map is static, its entries are not
// erased, and a std::map does not move its nodes.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::map<std::wstring, bool> registered;
    wchar_t name[kMaxClassName];
    // The longest name fits: 3 characters of prefix, 8 for the style and three times 17 for a
    // colon and a 64-bit handle make 62, below kMaxClassName.
    wsprintfW(name, L"Kv:%x:%p:%p:%p", nClassStyle, hCursor, hbrBackground, hIcon);
    auto it = registered.find(name);
    if (it == registered.end())
    {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        wc.style = nClassStyle;
        // The class starts with the system's procedure; Attach puts AfxWndProc in front of it for
        // each window.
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

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    // Messages nest when a handler sends another one to the same window. The outer message is put
    // back afterwards, so that a later call of Default in the outer handler passes on the right
    // one.
    const CWnd::Message outer = pWnd->m_msgCur;
    pWnd->m_msgCur = {message, wParam, lParam};
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    // A handler may have destroyed the window, and with it the object: what is
    // no longer linked to the window is not touched again.
    const bool bLinked = CWnd::FromHandle(hWnd) == pWnd;
    if (bLinked)
        pWnd->m_msgCur = outer;
    // The framework's bookkeeping, which no handler can skip.
    if (message == WM_DESTROY && bLinked)
        pWnd->PostDestroy();
    if (message == WM_NCDESTROY)
    {
        // Detaching comes first, so PostNcDestroy runs with m_hWnd already null. Nothing touches
        // the object after PostNcDestroy.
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
        // The link is cut before the window goes, so the messages of its destruction do not reach
        // an object whose derived parts are already gone.
        DetachFromWindow();
        ::DestroyWindow(h);
    }
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return CWndMap::Lookup(hWnd);
}

void CWnd::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    CWndMap::Link(hWnd, this);
    const auto proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
    // A window that already has AfxWndProc must not store it as m_pfnSuper, or DefWindowProc would
    // call back into AfxWndProc without end.
    if (proc != AfxWndProc)
    {
        m_pfnSuper = proc;
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
    }
}

void CWnd::DetachFromWindow()
{
    // Makes a second call harmless. The handle is cleared last because the map and the procedure
    // are both reached through it.
    if (m_hWnd == nullptr)
        return;
    CWndMap::Unlink(m_hWnd, this);
    if (m_pfnSuper != nullptr)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
    m_msgCur = {};
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // A window has at most one object: a handle that is already linked is refused.
    if (hWnd == nullptr || FromHandle(hWnd) != nullptr)
        return FALSE;
    Attach(hWnd);
    return TRUE;
}

// An override may change cs before the window is made, or return FALSE to stop the creation. The
// default class has CS_DBLCLKS, without which Windows sends no double-click messages.
BOOL CWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Turns the rectangle into a place and a size: {10, 20, 110, 70} becomes 100 wide and 50 high
    // at (10, 20). For a child window, Win32 takes the menu argument as the control's identifier,
    // hence the cast of nID.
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
    // Attach is left to the hook, because CreateWindowExW sends messages such as WM_CREATE before
    // it returns the handle.
    CCreateHook::Begin(this, [](void* pObject, HWND hWnd) { static_cast<CWnd*>(pObject)->Attach(hWnd); });
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    const bool neverMade = CCreateHook::End(this);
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

// Passes on the message being handled with the parameters it arrived with, even if the handler
// changed its own copies.
LRESULT CWnd::Default()
{
    return DefWindowProc(m_msgCur.message, m_msgCur.wParam, m_msgCur.lParam);
}

// FALSE sends the message on to DefWindowProc. Commands and notifications have their own virtual
// methods and skip the lookup below, which searches with code and identifier 0, as AFX_WND_ENTRY
// stores them.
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
    return CMessageDispatch::Call(*this, *e, message, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the identifier and the high word the code: 0x00010064 is command 100 from an
    // accelerator (code 1). Menus and button clicks send code 0.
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
    // For a popup window ::GetParent gives the owner, so the climb also passes from a popup to the
    // window that owns it. Windows without an object are stepped over.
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
    // Climbs from frame to enclosing frame until one has none above it; the result is null only
    // when the window neither is a frame nor lies in one.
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
    // Searches depth first: a child is tested before its own children, and these before its next
    // sibling. A window without an object is never returned, and its children are not searched.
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
        // Children without an object do get the message, but the descent stops at them.
        if (bDeep)
        {
            if (CWnd* p = FromHandle(h))
                p->SendMessageToDescendants(message, wParam, lParam, bDeep);
        }
    }
}
