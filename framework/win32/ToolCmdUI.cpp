/*
 * Lets command handlers set the state of a tool bar's buttons. One object serves a whole pass:
 * UpdateButtons points it at each button in turn, and what the handlers set through Enable and
 * SetCheck reaches the bar by way of ChangeState.
 */
#include "framework/win32/ToolCmdUI.h"

#include <commctrl.h>

#include "framework/win32/ToolBar.h"

void CToolCmdUI::UpdateButtons(CToolBar* pToolBar, CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state(pToolBar);
    state.m_nIndexMax = static_cast<UINT>(pToolBar->GetCount());
    for (int i = 0; i < pToolBar->GetCount(); ++i)
    {
        const UINT nID = pToolBar->GetItemID(i);
        if (nID == ID_SEPARATOR)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

// Clears before setting, so SetCheck(1) on an enabled, indeterminate button turns 0x14 into 0x05.
void CToolCmdUI::ChangeState(UINT nClear, UINT nSet)
{
    const int nIndex = static_cast<int>(m_nIndex);
    const UINT nOld = m_pToolBar->GetButtonState(nIndex);
    const UINT nNew = (nOld & ~nClear) | nSet;
    if (nNew != nOld)
        m_pToolBar->SetButtonState(nIndex, nNew);
}

void CToolCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    // Disabling drops the pressed bit too, or a button disabled while held down would stay
    // pressed.
    if (bOn)
        ChangeState(0, TBSTATE_ENABLED);
    else
        ChangeState(TBSTATE_ENABLED | TBSTATE_PRESSED, 0);
}

void CToolCmdUI::SetCheck(int nCheck)
{
    UINT nSet = 0;
    if (nCheck == 1)
        nSet = TBSTATE_CHECKED;
    else if (nCheck == 2)
        nSet = TBSTATE_INDETERMINATE;
    ChangeState(TBSTATE_CHECKED | TBSTATE_INDETERMINATE, nSet);
}

void CToolCmdUI::SetText(LPCTSTR)
{
}
