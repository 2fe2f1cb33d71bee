#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/core/CmdUI.h"

class CStatusBar;

// The state of one status-bar pane, filled in by its id's update handler:
// SetText sets the pane's text (repainted only when it changed), Enable(FALSE)
// hides the text, SetCheck shows the pane raised.
class CStatusCmdUI : public CCmdUI
{
public:
    explicit CStatusCmdUI(CStatusBar* pStatusBar) : m_pStatusBar(pStatusBar) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR pszText) override;

private:
    void ChangeStyle(UINT nClear, UINT nSet);

    CStatusBar* m_pStatusBar;
};
