#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/core/CmdUI.h"
#include "framework/core/Types.h"

// The state of one item of a menu that is about to open.
class CMenuCmdUI : public CCmdUI
{
public:
    CMenuCmdUI(HMENU hMenu, UINT nIndex);

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR pszText) override;
    BOOL SetMenuItems(const std::vector<CString>& texts, UINT nLastID, CString& rPlaceholder) override;
    HMENU GetMenu() const { return m_hMenu; }

private:
    HMENU m_hMenu;
};
