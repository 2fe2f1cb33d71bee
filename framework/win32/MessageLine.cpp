#include "framework/win32/MessageLine.h"

#include "framework/core/FrameworkIds.h"

namespace {

// System-menu commands have prompts in the strings from AFX_IDS_SCFIRST on, one per 16 command numbers.
UINT PromptIdForSysCommand(UINT nItemID)
{
    if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        return AFX_IDS_SCFIRST + ((nItemID & 0xFFF0) - 0xF000) / 16;
    return 0;
}

// The first command of a menu, looking into its submenus; 0 for none.
UINT FirstCommandOf(HMENU hMenu)
{
    const int n = hMenu != nullptr ? ::GetMenuItemCount(hMenu) : 0;
    for (int i = 0; i < n; ++i)
    {
        if (HMENU hSub = ::GetSubMenu(hMenu, i))
        {
            if (const UINT nID = FirstCommandOf(hSub))
                return nID;
            continue;
        }
        const UINT nID = ::GetMenuItemID(hMenu, i);
        if (nID != 0 && nID != static_cast<UINT>(-1))
            return nID;
    }
    return 0;
}

}  // namespace

CString CMessageLine::GetPromptText(UINT nID)
{
    CString s;
    if (nID != 0 && s.LoadString(nID))
    {
        const int nl = s.Find(TCHAR('\n'));
        if (nl >= 0)
            s = s.Left(nl);
    }
    return s;
}

bool CMessageLine::GetTipText(UINT nID, CString& rTip)
{
    rTip.Empty();
    CString s;
    if (nID == 0 || !s.LoadString(nID))
        return false;
    const int nl = s.Find(TCHAR('\n'));
    if (nl < 0)
        return false;
    rTip = s.Mid(nl + 1, 80);
    return !rTip.IsEmpty();
}

void CMessageLine::SetText(LPCTSTR pszText)
{
    m_display.ShowMessageText(pszText);
}

void CMessageLine::SetText(UINT nID)
{
    SetText(GetPromptText(nID));
}

void CMessageLine::ShowIdle()
{
    if (!m_bHelpMode && m_bPreviewPages)
        SetText(m_strPreviewPages);
    else
        SetText(m_bHelpMode ? AFX_IDS_HELPMODEMESSAGE : AFX_IDS_IDLEMESSAGE);
}

void CMessageLine::SetPreviewMode(bool bPreview)
{
    m_bPreview = bPreview;
    m_bPreviewPages = false;
    m_strPreviewPages.Empty();
}

void CMessageLine::SetPreviewPages(const CString& rPages)
{
    // A description that comes after the preview ended is not shown.
    if (!m_bPreview)
        return;
    m_bPreviewPages = true;
    m_strPreviewPages = rPages;
}

void CMessageLine::Track(UINT nID, LPCTSTR pszText)
{
    if (nID == AFX_IDS_IDLEMESSAGE)
        ShowIdle();
    else if (nID != 0)
        SetText(nID);
    else
        SetText(pszText);
    m_nIDTracking = nID == AFX_IDS_IDLEMESSAGE ? 0 : nID;
}

void CMessageLine::Pop()
{
    m_nIDTracking = 0;
    ShowIdle();
}

void CMessageLine::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu)
{
    if (nFlags == 0xFFFF && hMenu == nullptr)
    {
        // The menu closed.
        m_nIDTracking = 0;
        m_nIDHelpPopup = 0;
        ShowIdle();
        return;
    }
    // A highlighted submenu has no command of its own: its help is that of its first command.
    m_nIDHelpPopup = (nFlags & MF_POPUP) && hMenu != nullptr ? FirstCommandOf(::GetSubMenu(hMenu, static_cast<int>(nItemID)))
                                                              : 0;
    UINT nPrompt = 0;
    if (!(nFlags & (MF_POPUP | MF_SEPARATOR)))
        nPrompt = (nFlags & MF_SYSMENU) ? PromptIdForSysCommand(nItemID) : nItemID;
    // While previewing, the system menu's Close closes the preview.
    if ((nFlags & MF_SYSMENU) && nPrompt == AFX_IDS_SCCLOSE && m_bPreview)
        nPrompt = AFX_IDS_PREVIEW_CLOSE;
    m_nIDTracking = nPrompt;
    SetText(nPrompt);
}
