/*
 * Asks command targets for the state of a user-interface element and supplies neutral defaults for
 * the setters. DoUpdate sends the update through OnCmdMsg and relies on m_bEnableChanged to learn
 * whether a handler called Enable. CTestCmdUI stores the enabled and check states instead of
 * showing them.
 */
#include "framework/core/CmdUI.h"

#include "framework/core/CmdTarget.h"

void CCmdUI::Enable(BOOL)
{
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int)
{
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR)
{
}

BOOL CCmdUI::SetMenuItems(const std::vector<CString>&, UINT, CString&)
{
    return FALSE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (pTarget == nullptr)
        return FALSE;
    m_bEnableChanged = FALSE;
    const BOOL bResult = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO info;
        // Passing info makes this a probe: the command is not executed, and the element is enabled
        // exactly when a handler exists. The function still returns the result of the update, not
        // of this probe.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return bResult;
}

void CTestCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    // An override of Enable must set this flag too, or DoUpdate would overwrite the handler's
    // choice.
    m_bEnableChanged = TRUE;
}

void CTestCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

void CTestCmdUI::SetRadio(BOOL bOn)
{
    m_nCheck = bOn ? 1 : 0;
}

void CTestCmdUI::SetText(LPCTSTR)
{
}
