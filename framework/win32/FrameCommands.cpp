/*
 * Ties menu commands, bar buttons and accelerator keys to the update handlers reached through the
 * site's command target. Refuses and TranslateKeys both put the question through IsEnabled, which
 * routes a temporary state object, while UpdateMenu routes one object per menu item. No answer is
 * kept here, so each call asks the handlers again.
 */
#include "framework/win32/FrameCommands.h"

#include "framework/core/CmdUI.h"
#include "framework/win32/Accelerators.h"
#include "framework/win32/BarDocking.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/MenuCmdUI.h"
#include "framework/win32/Wnd.h"

BOOL CFrameCommands::IsEnabled(UINT nID) const
{
    CTestCmdUI state;
    state.m_nID = nID;
    m_site.GetCmdTarget().OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state.m_bEnabled;
}

bool CFrameCommands::Refuses(WPARAM wParam, LPARAM lParam) const
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    // From a menu (0) or an accelerator (1).
    if (lParam == 0)
        return nCode > 1 || !IsEnabled(nID);
    // Other notifications from a control pass unchecked; only a click can be refused.
    if (nCode != BN_CLICKED)
        return false;
    const CWnd* pControl = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
    // The sender must itself be one of the frame's bars; clicks from other controls are not
    // refused here.
    return m_site.GetDocking().Contains(pControl) && !IsEnabled(nID);
}

void CFrameCommands::UpdateMenu(HMENU hMenu) const
{
    int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; ++i)
    {
        const UINT id = ::GetMenuItemID(hMenu, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;  // separator or submenu
        CMenuCmdUI ui(hMenu, static_cast<UINT>(i));
        ui.m_nIndexMax = static_cast<UINT>(n);
        ui.DoUpdate(&m_site.GetCmdTarget(), TRUE);
        // A handler that put items in (the recent files) says where it stopped.
        i = static_cast<int>(ui.m_nIndex);
        // The handler may have changed the item count, so the bound is taken again: with m_nIndex
        // left at 6, the loop resumes at 7.
        n = static_cast<int>(ui.m_nIndexMax);
    }
}

BOOL CFrameCommands::TranslateKeys(HACCEL hAccel, const MSG& msg) const
{
    CAccelerators& keys = m_site.GetAccelerators();
    WORD nCmd = 0;
    if (!keys.IsEnabled() || !keys.Find(hAccel, msg, CAccelerators::HeldModifiers(), nCmd))
        return FALSE;
    // Carried out only while its update handler leaves it enabled.
    if (IsEnabled(nCmd))
        m_site.GetSiteWnd().SendMessage(WM_COMMAND, MAKEWPARAM(nCmd, 1), 0);
    // A matched key counts as taken even when its command is disabled and nothing was sent.
    return TRUE;
}
