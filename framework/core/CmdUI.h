#pragma once

#include <vector>

#include "framework/core/String.h"
#include "framework/core/Types.h"

class CCmdTarget;

// The state of one command's user-interface element (menu item, tool-bar
// button, status pane, or a probe), filled in by update handlers. Subclasses
// apply the state to their element.
class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR pszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }
    // A menu's run of items for the commands m_nID to nLastID: replaced by one
    // item per text, or, with no texts, by one disabled item showing
    // rPlaceholder (read from the menu's own item when still empty). FALSE for
    // an element that is no menu, which changes nothing.
    virtual BOOL SetMenuItems(const std::vector<CString>& texts, UINT nLastID, CString& rPlaceholder);

    // Asks pTarget's handlers for the state. When none answers and
    // bDisableIfNoHandler is set, the element is disabled unless some target
    // handles the command itself.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;  // an update handler called Enable
    BOOL m_bContinueRouting = FALSE;
};

// A CCmdUI that only records the state it is given; used to ask whether a
// command is enabled before it is carried out.
class CTestCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR pszText) override;

    BOOL m_bEnabled = TRUE;
    int m_nCheck = -1;  // -1 until an update handler sets it
};
