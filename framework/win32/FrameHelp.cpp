// The frame's help: the help commands, help mode and WM_HELP.

#include "framework/core/HelpBook.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/HelpMode.h"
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
    if (m_pHelpMode != nullptr || m_hWnd == nullptr)
        return;
    m_nIDTracking = 0;
    m_pHelpMode = std::make_unique<CHelpMode>(m_hWnd);
    SetMessageText(AFX_IDS_HELPMODEMESSAGE);
}

void CFrameWnd::ExitHelpMode()
{
    if (m_pHelpMode == nullptr)
        return;
    m_pHelpMode.reset();  // the mouse goes back
    m_nIDTracking = 0;
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    CHelpMode::RestorePointer();
}

UINT CFrameWnd::GetIdleMessageId() const
{
    return m_pHelpMode != nullptr ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE;
}

BOOL CFrameWnd::PreTranslateHelpMode(MSG* pMsg)
{
    switch (m_pHelpMode->Filter(*pMsg))
    {
    case CHelpMode::Action::Pass:
        return FALSE;
    case CHelpMode::Action::Swallow:
        return TRUE;
    case CHelpMode::Action::Leave:
        ExitHelpMode();
        return TRUE;
    case CHelpMode::Action::Pick:
        break;
    }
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

LRESULT CFrameWnd::OnHelpCaptureChanged(WPARAM, LPARAM lParam)
{
    // Another window took the mouse (another program, a menu): help mode ends.
    if (m_pHelpMode != nullptr && reinterpret_cast<HWND>(lParam) != m_hWnd)
    {
        m_pHelpMode.reset();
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
    if (m_pHelpMode != nullptr && pInfo->iContextType != HELPINFO_MENUITEM)
        return TRUE;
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
