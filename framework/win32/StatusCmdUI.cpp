/*
 * Passes what an update handler says about one pane on to the bar, at the pane index in m_nIndex.
 * Enabling and checking each flip one style bit through ChangeStyle, while text goes straight to
 * SetPaneText.
 */
#include "framework/win32/StatusCmdUI.h"

#include "framework/win32/StatusBar.h"

void CStatusCmdUI::ChangeStyle(UINT nClear, UINT nSet)
{
    const int nIndex = static_cast<int>(m_nIndex);
    UINT nID = 0;
    UINT nStyle = 0;
    int cxWidth = 0;
    m_pStatusBar->GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    // A bit in both masks ends up set.
    const UINT nNew = (nStyle & ~nClear) | nSet;
    if (nNew != nStyle)
        m_pStatusBar->SetPaneInfo(nIndex, nID, nNew, cxWidth);
}

void CStatusCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    if (bOn)
        ChangeStyle(SBPS_DISABLED, 0);
    else
        ChangeStyle(0, SBPS_DISABLED);
}

void CStatusCmdUI::SetCheck(int nCheck)
{
    if (nCheck != 0)
        ChangeStyle(0, SBPS_POPOUT);
    else
        ChangeStyle(SBPS_POPOUT, 0);
}

void CStatusCmdUI::SetText(LPCTSTR pszText)
{
    m_pStatusBar->SetPaneText(static_cast<int>(m_nIndex), pszText);
}
