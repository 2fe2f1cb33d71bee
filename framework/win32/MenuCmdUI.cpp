/*
 * Applies command states directly to one menu item, addressed by position. SetMenuItems swaps that
 * item for a run of items and moves the index and count along for the update loop.
 */
#include "framework/win32/MenuCmdUI.h"

CMenuCmdUI::CMenuCmdUI(HMENU hMenu, UINT nIndex) : m_hMenu(hMenu)
{
    m_nIndex = nIndex;
    // A submenu has no id and yields -1 here.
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

BOOL CMenuCmdUI::SetMenuItems(const std::vector<CString>& texts, UINT nLastID, CString& rPlaceholder)
{
    const UINT nFirstID = m_nID;
    // The text must be read before the deletion below. Later calls reuse it, as the item may by
    // then show a list entry.
    if (rPlaceholder.IsEmpty())
    {
        wchar_t text[256] = L"";
        ::GetMenuStringW(m_hMenu, m_nIndex, text, 256, MF_BYPOSITION);
        rPlaceholder = text;
    }
    // Removes what an earlier call put in, so the run does not grow each time.
    for (UINT id = nFirstID; id <= nLastID; ++id)
        while (::DeleteMenu(m_hMenu, id, MF_BYCOMMAND))
        {
        }
    if (texts.empty())
    {
        ::InsertMenuW(m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, nFirstID, rPlaceholder);
    }
    else
    {
        // Three texts with first id 100 at position 4 become ids 100 to 102 at positions 4 to 6,
        // and m_nIndex ends at 6.
        for (size_t i = 0; i < texts.size(); ++i)
            ::InsertMenuW(m_hMenu, m_nIndex + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                          nFirstID + static_cast<UINT>(i), texts[i]);
        // The update loop goes on after the last item put in.
        m_nIndex += static_cast<UINT>(texts.size()) - 1;
    }
    m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(m_hMenu));
    m_bEnableChanged = TRUE;
    return TRUE;
}
