#include "framework/win32/MenuCmdUI.h"

CMenuCmdUI::CMenuCmdUI(HMENU hMenu, UINT nIndex) : m_hMenu(hMenu)
{
    m_nIndex = nIndex;
    m_nID = ::GetMenuItemID(hMenu, static_cast<int>(nIndex));
}

void CMenuCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    ::EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
}

void CMenuCmdUI::SetCheck(int nCheck)
{
    ::CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
}

void CMenuCmdUI::SetText(LPCTSTR pszText)
{
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_STRING;
    mii.dwTypeData = const_cast<LPWSTR>(pszText);
    ::SetMenuItemInfoW(m_hMenu, m_nIndex, TRUE, &mii);
}
