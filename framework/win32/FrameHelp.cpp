#include "framework/win32/FrameHelp.h"

#include "framework/core/FrameworkIds.h"
#include "framework/core/HelpBook.h"
#include "framework/win32/AppContext.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/HelpMode.h"
#include "framework/win32/HelpWindow.h"
#include "framework/win32/MessageLine.h"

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
    if (AfxGetAppContext() == nullptr)
        return;
    if (dwContext != 0)
        CHelpWindow::ShowHelpTopic(dwContext);
    else
        CHelpWindow::ShowHelpContents();
}

}  // namespace

CFrameHelp::CFrameHelp(CFrameSite& site) : m_site(site)
{
}

CFrameHelp::~CFrameHelp() = default;

HWND CFrameHelp::FrameHwnd() const
{
    return m_site.GetSiteWnd().m_hWnd;
}

void CFrameHelp::ShowContents()
{
    if (AfxGetAppContext() != nullptr)
        CHelpWindow::ShowHelpContents();
}

void CFrameHelp::ShowCurrentContext(const CWnd* pActiveView)
{
    EndMode();
    // A highlighted menu item or tool-bar button first, then the window with the keyboard.
    const UINT nIDTracking = m_site.GetMessageLine().GetTrackedCommand();
    if (nIDTracking != 0 && nIDTracking != AFX_IDS_HELPMODEMESSAGE)
    {
        ShowTopic(HID_BASE_COMMAND + nIDTracking);
        return;
    }
    HWND hFocus = ::GetFocus();
    if (hFocus == nullptr || !IsWithin(hFocus, FrameHwnd()))
    {
        hFocus = pActiveView != nullptr ? pActiveView->m_hWnd : FrameHwnd();
    }
    POINT pt = {0, 0};
    ::GetCursorPos(&pt);
    ShowTopic(GetContext(hFocus, pt));
}

void CFrameHelp::BeginMode()
{
    if (m_pMode != nullptr || FrameHwnd() == nullptr)
        return;
    m_site.GetMessageLine().Untrack();
    m_pMode = std::make_unique<CHelpMode>(FrameHwnd());
    m_site.GetMessageLine().SetHelpMode(true);
    m_site.GetMessageLine().SetText(AFX_IDS_HELPMODEMESSAGE);
}

void CFrameHelp::EndMode()
{
    if (m_pMode == nullptr)
        return;
    DropMode();
    m_site.GetMessageLine().Untrack();
    m_site.GetMessageLine().SetText(AFX_IDS_IDLEMESSAGE);
    CHelpMode::RestorePointer();
}

void CFrameHelp::DropMode()
{
    m_site.GetMessageLine().SetHelpMode(false);
    m_pMode.reset();
}

BOOL CFrameHelp::PreTranslateMessage(const MSG* pMsg)
{
    if (m_pMode == nullptr)
        return FALSE;
    switch (m_pMode->Filter(*pMsg))
    {
    case CHelpMode::Action::Pass:
        return FALSE;
    case CHelpMode::Action::Swallow:
        return TRUE;
    case CHelpMode::Action::Leave:
        EndMode();
        return TRUE;
    case CHelpMode::Action::Pick:
        break;
    }
    const POINT pt = pMsg->pt;
    EndMode();
    HWND hHit = ::WindowFromPoint(pt);
    if (hHit != nullptr && IsWithin(hHit, FrameHwnd()))
    {
        const DWORD dwContext = GetContext(hHit, pt);
        if (dwContext != 0)
            ShowTopic(dwContext);
    }
    return TRUE;
}

void CFrameHelp::OnCaptureChanged(HWND hWndNew)
{
    if (m_pMode != nullptr && hWndNew != FrameHwnd())
    {
        DropMode();
        m_site.GetMessageLine().Untrack();
        m_site.GetMessageLine().SetText(AFX_IDS_IDLEMESSAGE);
    }
}

LRESULT CFrameHelp::OnHelpInfo(const HELPINFO* pInfo)
{
    if (pInfo == nullptr || pInfo->cbSize < sizeof(HELPINFO))
        return FALSE;
    // The system reports the F1 key as WM_HELP too, after its accelerator ran:
    // Shift+F1 has just entered help mode, which its report does not end.
    if (m_pMode != nullptr && pInfo->iContextType != HELPINFO_MENUITEM)
        return TRUE;
    EndMode();
    DWORD dwContext = 0;
    if (pInfo->iContextType == HELPINFO_MENUITEM)
    {
        // F1 while a menu is open: the highlighted item, as the menu names it or as it was last selected.
        const CMessageLine& line = m_site.GetMessageLine();
        UINT nID = static_cast<UINT>(pInfo->iCtrlId);
        if (line.GetSubmenuCommand() != 0)
            nID = line.GetSubmenuCommand();  // a submenu is highlighted
        else if (nID == 0)
            nID = line.GetTrackedCommand();
        if (pInfo->hItemHandle != nullptr && pInfo->hItemHandle == ::GetSystemMenu(FrameHwnd(), FALSE))
            dwContext = m_site.GetSiteWnd().GetHelpContextAt(pInfo->MousePos);  // the system menu: the window itself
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
            hWnd = FrameHwnd();
        if (!IsWithin(hWnd, FrameHwnd()))
            return TRUE;
        dwContext = GetContext(hWnd, pInfo->MousePos);
    }
    ShowTopic(dwContext);
    return TRUE;
}

DWORD CFrameHelp::GetContext(HWND hWnd, POINT ptScreen) const
{
    // A control the framework does not know leaves the answer to its parent.
    DWORD dwContext = 0;
    for (HWND h = hWnd; h != nullptr; h = Above(h))
    {
        const CWnd* pWnd = CWnd::FromHandle(h);
        if (dwContext == 0 && pWnd != nullptr)
            dwContext = pWnd->GetHelpContextAt(ptScreen);
        if (h == FrameHwnd())
            return dwContext;
    }
    return 0;
}
