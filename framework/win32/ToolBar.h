#pragma once

#include <vector>

#include <commctrl.h>

#include "framework/win32/ControlBar.h"

// A tool bar over the system's tool bar control, loaded from an RT_TOOLBAR
// resource and its bitmap. Black, grey, light grey and white of the bitmap
// take the system's button colours; other colours stay. Buttons are flat,
// 7 pixels larger than their images; a gripper at the leading edge; tool tips
// and message-line prompts from the commands' strings.
class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;
    ~CToolBar() override;

    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT nIDResource);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nID) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // TBSTATE_ bits of a button.
    UINT GetButtonState(int nIndex) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<UINT> m_ids;  // command of each entry, 0 for a separator
    CSize m_sizeImage{16, 15};
    CSize m_sizeButton{23, 22};
    HBITMAP m_hbmImages = nullptr;
    UINT m_nFlyById = 0;  // button whose prompt the message line shows, 0 for none
};
