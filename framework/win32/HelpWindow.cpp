/*
 * Shows help topics in a single window with a list box beside a read-only edit box. Open parses
 * the book from the resource before it creates the window, since OnCreate fills the list from the
 * book. A choice in the list comes back through OnCommand to ShowText, while callers from outside
 * go through ShowTopic, which also selects the entry and raises the window. Closing hides the
 * window; only its real destruction frees the object and clears the shared pointer, after which
 * Open builds a new one.
 */
#include "framework/win32/HelpWindow.h"

#include <algorithm>

#include "framework/win32/DC.h"
#include "framework/win32/AppContext.h"

IMPLEMENT_DYNAMIC(CHelpWindow, CWnd)

BEGIN_MESSAGE_MAP(CHelpWindow, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_CTLCOLORSTATIC()
ON_WM_GETMINMAXINFO()
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr int kListId = 1;
constexpr int kTextId = 2;
constexpr int kMargin = 6;     // around and between the list and the text
constexpr int kListMin = 160;  // the list takes a third of the width within these
constexpr int kListMax = 280;
constexpr int kTextMargin = 8;  // inside the text box, left and right

// The window at first: its best size, within this share of the work area.
constexpr int kWorkShareNum = 3;
constexpr int kWorkShareDen = 4;
constexpr SIZE kBestSize = {760, 560};
// The work area assumed when the system does not say.
constexpr RECT kFallbackWorkArea = {0, 0, 1024, 768};
// The smallest size the window can be given.
constexpr POINT kMinTrackSize = {420, 280};

// Set once creation has succeeded and cleared in PostNcDestroy, so it is null or points to a live
// window.
CHelpWindow* s_pHelpWindow = nullptr;

}  // namespace

CHelpWindow::~CHelpWindow()
{
    // The children drew with this font, so it must outlive them; they are gone by the time
    // PostNcDestroy deletes the object. The stock fallback font is never stored here and so not
    // deleted.
    if (m_hFont != nullptr)
        ::DeleteObject(m_hFont);
}

CHelpWindow* CHelpWindow::GetExisting()
{
    return s_pHelpWindow;
}

CHelpWindow* CHelpWindow::Open(CWnd* pOwner)
{
    // An existing window is returned as it is, and pOwner is then ignored.
    if (s_pHelpWindow != nullptr)
        return s_pHelpWindow;
    auto* pWnd = new CHelpWindow;
    if (!pWnd->LoadBook())
    {
        // No window exists yet, so nothing else would delete the object.
        delete pWnd;
        return nullptr;
    }
    CString title;
    CAppContext* pApp = AfxGetAppContext();
    if (pApp != nullptr && pApp->GetAppName() != nullptr)
        title = pApp->GetAppName();
    title += title.IsEmpty() ? _T("Help") : _T(" Help");

    HWND hOwner = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
    // The title bar borrows the owner's class icon; without an owner the class gets none.
    HICON hIcon = hOwner != nullptr ? reinterpret_cast<HICON>(::GetClassLongPtrW(hOwner, GCLP_HICON)) : nullptr;
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), hIcon);
    // Its best size, within three quarters of the work area, centred on it.
    RECT work = kFallbackWorkArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // On a 1024 by 768 work area three quarters are 768 by 576, so the best size of 760 by 560
    // fits and lands at 132, 104. On 800 by 600 the window shrinks to 600 by 450.
    auto fit = [](LONG best, LONG whole) {
        return static_cast<int>(std::min(best, whole * kWorkShareNum / kWorkShareDen));
    };
    const int cx = fit(kBestSize.cx, work.right - work.left);
    const int cy = fit(kBestSize.cy, work.bottom - work.top);
    const int x = work.left + (work.right - work.left - cx) / 2;
    const int y = work.top + (work.bottom - work.top - cy) / 2;
    // A failed creation deletes the object.
    if (!pWnd->CreateEx(0, cls, title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, cx, cy, hOwner, nullptr,
                        nullptr))
        return nullptr;
    // Published only now, so a window that failed to create, and deleted itself, is never left
    // behind here.
    s_pHelpWindow = pWnd;
    return pWnd;
}

BOOL CHelpWindow::LoadBook()
{
    HINSTANCE hRes = AfxGetResourceHandle();
    HRSRC hInfo = ::FindResourceW(hRes, kResourceName, reinterpret_cast<LPCWSTR>(RT_RCDATA));
    if (hInfo == nullptr)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hRes, hInfo);
    const void* p = hData != nullptr ? ::LockResource(hData) : nullptr;
    if (p == nullptr)
        return FALSE;
    // Resource data carries no terminating zero, so its size goes along. The memory belongs to the
    // module and is not freed.
    return m_book.Parse(static_cast<const char*>(p), ::SizeofResource(hRes, hInfo)) ? TRUE : FALSE;
}

BOOL CHelpWindow::CreateChildren()
{
    m_hFont = AfxCreateMessageFont();
    HFONT hFont = m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    HINSTANCE hInst = ::GetModuleHandleW(nullptr);

    // The list box has no LBS_SORT, so entries stay in the order they are added and a list index
    // is also a topic index. ShowTopic and OnCommand rely on that.
    m_hList = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr,
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kListId)), hInst,
                                nullptr);
    m_hText = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", nullptr,
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                    ES_AUTOVSCROLL,
                                0, 0, 0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kTextId)), hInst,
                                nullptr);
    // FALSE makes OnCreate return -1, which ends the creation of the window.
    if (m_hList == nullptr || m_hText == nullptr)
        return FALSE;
    ::SendMessageW(m_hList, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    ::SendMessageW(m_hText, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    ::SendMessageW(m_hText, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(kTextMargin, kTextMargin));
    for (const CHelpTopic& topic : m_book.GetTopics())
        ::SendMessageW(m_hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(topic.m_strTitle.GetString()));
    return TRUE;
}

void CHelpWindow::Layout(int cx, int cy)
{
    if (m_hList == nullptr || m_hText == nullptr)
        return;
    // A third of the width, held between the two limits: 600 gives 200, 300 gives 160 and 1200
    // gives 280. At 600 the text then starts at 212 and is 382 wide.
    const int listWidth = std::max(kListMin, std::min(kListMax, cx / 3));
    // A window lower than its margins would give a negative height, hence the floor of 0.
    const int h = std::max(0, cy - 2 * kMargin);
    ::MoveWindow(m_hList, kMargin, kMargin, listWidth, h, TRUE);
    const int textLeft = kMargin + listWidth + kMargin;
    ::MoveWindow(m_hText, textLeft, kMargin, std::max(0, cx - textLeft - kMargin), h, TRUE);
}

void CHelpWindow::ShowText(int nIndex)
{
    // An index out of range leaves both the text and m_nCurrent as they were.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_book.GetTopics().size()))
        return;
    m_nCurrent = nIndex;
    const CHelpTopic& topic = m_book.GetTopics()[static_cast<size_t>(nIndex)];
    // The title heads the text, with a blank line under it.
    const CString text = topic.m_strTitle + _T("\r\n\r\n") + topic.m_strText;
    ::SetWindowTextW(m_hText, text);
    ::SendMessageW(m_hText, EM_SETSEL, 0, 0);
    ::SendMessageW(m_hText, EM_SCROLLCARET, 0, 0);
}

BOOL CHelpWindow::ShowTopic(int nIndex)
{
    if (m_hWnd == nullptr || nIndex < 0 || nIndex >= static_cast<int>(m_book.GetTopics().size()))
        return FALSE;
    ::SendMessageW(m_hList, LB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the text has to be changed here.
    ShowText(nIndex);
    // A minimised window needs restoring, while one that OnClose hid needs only showing, which
    // keeps its size and place.
    if (::IsIconic(m_hWnd))
        ShowWindow(SW_RESTORE);
    else if (!IsWindowVisible())
        ShowWindow(SW_SHOW);
    BringWindowToTop();
    ::SetForegroundWindow(m_hWnd);
    ::SetFocus(m_hList);
    return TRUE;
}

BOOL CHelpWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menu and accelerator commands come with lParam 0, which would equal a list handle that is
    // still null; the second test rules that out.
    if (reinterpret_cast<HWND>(lParam) == m_hList && m_hList != nullptr && HIWORD(wParam) == LBN_SELCHANGE)
    {
        const LRESULT sel = ::SendMessageW(m_hList, LB_GETCURSEL, 0, 0);
        // LB_ERR means no entry is selected; the text then stays.
        if (sel != LB_ERR)
            ShowText(static_cast<int>(sel));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CHelpWindow::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    // With two controls, Tab and Shift+Tab amount to the same swap. TRUE keeps the key from being
    // dispatched to the edit box.
    if (pMsg->wParam == VK_TAB && (pMsg->hwnd == m_hList || pMsg->hwnd == m_hText))
    {
        ::SetFocus(pMsg->hwnd == m_hList ? m_hText : m_hList);
        return TRUE;
    }
    if (pMsg->wParam == VK_ESCAPE)
    {
        // Goes through OnClose, so Escape hides the window just as its close button does.
        SendMessage(WM_CLOSE);
        return TRUE;
    }
    return FALSE;
}

int CHelpWindow::OnCreate(LPCREATESTRUCT pCreate)
{
    // The default handling runs first; -1 from either step makes the system destroy the window,
    // and CreateEx in Open then fails.
    if (DefWindowProc(WM_CREATE, 0, reinterpret_cast<LPARAM>(pCreate)) == -1 || !CreateChildren())
        return -1;
    return 0;
}

void CHelpWindow::OnSize(UINT nType, int cx, int cy)
{
    // A minimised window has no useful client size, so the children keep their last layout.
    if (nType != SIZE_MINIMIZED)
        Layout(cx, cy);
}

void CHelpWindow::OnSetFocus(HWND)
{
    if (m_hList != nullptr)
        ::SetFocus(m_hList);
}

HBRUSH CHelpWindow::OnCtlColorStatic(CDC* pDC, HWND hControl)
{
    // A read-only edit box asks for its colours with WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT, which
    // is why the text box is handled here.
    if (hControl != m_hText)
        return reinterpret_cast<HBRUSH>(DefWindowProc(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(pDC->m_hDC),
                                                      reinterpret_cast<LPARAM>(hControl)));
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
    // The system owns this brush, so nobody deletes it.
    return ::GetSysColorBrush(COLOR_WINDOW);
}

void CHelpWindow::OnGetMinMaxInfo(MINMAXINFO* pInfo)
{
    pInfo->ptMinTrackSize = kMinTrackSize;
}

void CHelpWindow::OnClose()
{
    // The default handling of WM_CLOSE would destroy the window, so it is not called. The owner is
    // then brought forward explicitly rather than leaving the choice of the next active window to
    // the system.
    ShowWindow(SW_HIDE);
    if (HWND hOwner = ::GetWindow(m_hWnd, GW_OWNER))
        ::SetForegroundWindow(hOwner);
}

void CHelpWindow::PostNcDestroy()
{
    if (s_pHelpWindow == this)
        s_pHelpWindow = nullptr;
    // Open made the object with new and keeps no other owner, so it frees itself after the
    // window's last message. Nothing may touch a member after this.
    delete this;
}

BOOL CHelpWindow::ShowHelpContents()
{
    CHelpWindow* pWnd = Open(AfxGetMainWnd());
    // Topic 0 serves as the contents page; with an empty book ShowTopic returns FALSE.
    return pWnd != nullptr && pWnd->ShowTopic(0);
}

BOOL CHelpWindow::ShowHelpTopic(DWORD dwContext)
{
    CHelpWindow* pWnd = Open(AfxGetMainWnd());
    if (pWnd == nullptr)
        return FALSE;
    const int nIndex = pWnd->GetBook().FindContext(dwContext);
    return pWnd->ShowTopic(nIndex >= 0 ? nIndex : 0);
}
