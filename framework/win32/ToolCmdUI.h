#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/core/CmdUI.h"

class CToolBar;

// The state of one tool-bar button, filled in by its command's update
// handler: a disabled button is greyed and cannot be pressed; a checked one
// shows pressed, an indeterminate one greyed over. A button is touched only
// when its state changes.
class CToolCmdUI : public CCmdUI
{
public:
    explicit CToolCmdUI(CToolBar* pToolBar) : m_pToolBar(pToolBar) {}

    // Asks pTarget's handlers for the state of each of the bar's buttons.
    static void UpdateButtons(CToolBar* pToolBar, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    // Buttons show images only.
    void SetText(LPCTSTR pszText) override;

private:
    void ChangeState(UINT nClear, UINT nSet);

    CToolBar* m_pToolBar;
};
