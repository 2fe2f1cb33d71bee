// The frame's help: the help commands, help mode and WM_HELP.

#include "framework/core/HelpBook.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/HelpWindow.h"
#include "framework/win32/View.h"
#include "framework/win32/WinApp.h"

namespace {

// The window above hWnd: its parent, or for a top-level window its owner. The
// help window is a world of its own and has none.
HWND Above(HWND hWnd)
{
    if (HWND hParent = ::GetParent(hWnd))
        return hParent;
    const CHelpWindow* pHelp = CHelpWindow::GetExisting();
    if (pHelp != nullptr && pHelp->m_hWnd == hWnd)
        return nullptr;
    return ::GetWindow(hWnd, GW_OWNER);
}

// Whether hWnd is hAncestor or lies inside it; owned windows (a floating bar's
// frame) count as inside their owner.
bool IsWithin(HWND hWnd, HWND hAncestor)
{
    for (HWND h = hWnd; h != nullptr; h = Above(h))
        if (h == hAncestor)
            return true;
    return false;
}

void ShowTopic(DWORD dwContext)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    if (dwContext != 0)
        pApp->ShowHelpTopic(dwContext);
    else
        pApp->ShowHelpContents();
}

}  // namespace

void CFrameWnd::OnHelpFinder()
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->ShowHelpContents();
}

void CFrameWnd::OnHelp()
{
    if (m_bHelpMode)
        ExitHelpMode();
    // A highlighted menu item or tool-bar button first, then the window with the keyboard.
    if (m_nIDTracking != 0 && m_nIDTracking != AFX_IDS_HELPMODEMESSAGE)
    {
        ShowTopic(HID_BASE_COMMAND + m_nIDTracking);
        return;
    }
    HWND hFocus = ::GetFocus();
    if (hFocus == nullptr || !IsWithin(hFocus, m_hWnd))
        hFocus = m_pViewActive != nullptr ? m_pViewActive->m_hWnd : m_hWnd;
    POINT pt = {0, 0};
    ::GetCursorPos(&pt);
    ShowTopic(GetHelpContext(hFocus, pt));
}

void CFrameWnd::OnContextHelp()
{
    if (m_bHelpMode || m_hWnd == nullptr)
        return;
    m_bHelpMode = true;
    m_nIDTracking = 0;
    ::SetCapture(m_hWnd);
    ::SetCursor(::LoadCursorW(nullptr, IDC_HELP));
    SetMessageText(AFX_IDS_HELPMODEMESSAGE);
}

void CFrameWnd::ExitHelpMode()
{
    if (!m_bHelpMode)
        return;
    m_bHelpMode = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_nIDTracking = 0;
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    // The pointer takes the shape of whatever lies under it again.
    POINT pt;
    ::GetCursorPos(&pt);
    ::SetCursorPos(pt.x, pt.y);
}

UINT CFrameWnd::GetIdleMessageId() const
{
    return m_bHelpMode ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE;
}

BOOL CFrameWnd::PreTranslateHelpMode(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        ::SetCursor(::LoadCursorW(nullptr, IDC_HELP));
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    {
        // The mouse is captured, so the click comes here wherever it was made.
        const POINT pt = pMsg->pt;
        ExitHelpMode();
        HWND hHit = ::WindowFromPoint(pt);
        if (hHit != nullptr && IsWithin(hHit, m_hWnd))
        {
            const DWORD dwContext = GetHelpContext(hHit, pt);
            if (dwContext != 0)
                ShowTopic(dwContext);
        }
        return TRUE;
    }
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        ExitHelpMode();
        return TRUE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        return TRUE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (pMsg->wParam == VK_ESCAPE)
            ExitHelpMode();
        // Shift+F1 again, or F1, carry on as accelerators; other keys wait for the mode to end.
        else if (pMsg->wParam == VK_F1)
            return FALSE;
        return TRUE;
    case WM_CHAR:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CFrameWnd::OnHelpCaptureChanged(WPARAM, LPARAM lParam)
{
    // Another window took the mouse (another program, a menu): help mode ends.
    if (m_bHelpMode && reinterpret_cast<HWND>(lParam) != m_hWnd)
    {
        m_bHelpMode = false;
        m_nIDTracking = 0;
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    }
    return Default();
}

LRESULT CFrameWnd::OnHelpMessage(WPARAM, LPARAM lParam)
{
    const auto* pInfo = reinterpret_cast<const HELPINFO*>(lParam);
    if (pInfo == nullptr || pInfo->cbSize < sizeof(HELPINFO))
        return FALSE;
    // The system reports the F1 key as WM_HELP too, after its accelerator ran:
    // Shift+F1 has just entered help mode, which its report does not end.
    if (m_bHelpMode && pInfo->iContextType != HELPINFO_MENUITEM)
        return TRUE;
    if (m_bHelpMode)
        ExitHelpMode();
    DWORD dwContext = 0;
    if (pInfo->iContextType == HELPINFO_MENUITEM)
    {
        // F1 while a menu is open: the highlighted item, as the menu names it or as it was last selected.
        UINT nID = static_cast<UINT>(pInfo->iCtrlId);
        if (m_nIDHelpPopup != 0)
            nID = m_nIDHelpPopup;  // a submenu is highlighted
        else if (nID == 0)
            nID = m_nIDTracking;
        if (pInfo->hItemHandle != nullptr && pInfo->hItemHandle == ::GetSystemMenu(m_hWnd, FALSE))
            dwContext = HID_BASE_RESOURCE + m_nIDResource;  // the system menu: the window itself
        else if (nID != 0 && nID <= 0xFFFF)
            dwContext = HID_BASE_COMMAND + nID;
        ::EndMenu();
    }
    else
    {
        // F1 in the help window itself, or the report of an F1 whose
        // accelerator has already brought the help up, asks for nothing new.
        CHelpWindow* pHelp = CHelpWindow::GetExisting();
        if (pHelp != nullptr && pHelp->IsWindowVisible() && ::GetActiveWindow() == pHelp->m_hWnd)
            return TRUE;
        auto hWnd = static_cast<HWND>(pInfo->hItemHandle);
        if (hWnd == nullptr)
            hWnd = m_hWnd;
        if (!IsWithin(hWnd, m_hWnd))
            return TRUE;
        dwContext = GetHelpContext(hWnd, pInfo->MousePos);
    }
    ShowTopic(dwContext);
    return TRUE;
}

DWORD CFrameWnd::GetHelpContext(HWND hWnd, POINT ptScreen) const
{
    // Each window from hWnd up answers for itself or leaves it to the one above;
    // a control the framework does not know leaves it to its parent.
    DWORD dwContext = 0;
    for (HWND h = hWnd; h != nullptr; h = Above(h))
    {
        const CWnd* pWnd = CWnd::FromHandle(h);
        if (dwContext == 0 && pWnd != nullptr)
            dwContext = pWnd->GetHelpContextAt(ptScreen);
        if (h == m_hWnd)
            return dwContext;
    }
    return 0;
}

DWORD CFrameWnd::GetHelpContextAt(POINT) const
{
    return HID_BASE_RESOURCE + m_nIDResource;
}
