#pragma once

#include <vector>

#include "framework/core/ToolBarLayout.h"
#include "framework/win32/ControlBar.h"
#include "framework/win32/ToolBarImages.h"
#include "framework/win32/ToolBarPrompts.h"


// A tool bar over the system's tool bar control, loaded from an RT_TOOLBAR
// resource and its bitmap. Black, grey, light grey and white of the bitmap
// take the system's button colours; other colours stay. Buttons are flat,
// 7 pixels larger than their images; a gripper at the leading edge; tool tips
// and message-line prompts from the commands' strings.
class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() { m_nPadding = kMargin; }
    ~CToolBar() override;

    // The control's style of flat buttons (TBSTYLE_FLAT).
    static constexpr DWORD kFlatStyle = 0x0800;

    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = kFlatStyle,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT nIDResource);
    // Replaces the buttons: one per id, 0 for a separator; the n-th button takes the n-th image.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nID) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // TBSTATE_ bits of a button.
    UINT GetButtonState(int nIndex) const;
    void SetButtonState(int nIndex, UINT nState);
    // The bar's images as loaded, after the colour mapping; null before LoadToolBar.
    HBITMAP GetImageBitmap() const { return m_images.GetBitmap(); }
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }
    // The control's tool-tip window, or null when the bar shows none.
    HWND GetToolTips() const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
    void SetBarStyle(DWORD dwStyle) override;
    // Floating, the buttons wrap into rows no wider than the width.
    CSize CalcFloatingLayout(int cxClient) override;
    int CalcFloatingWidthFor(int cyClient) override;
    CSize CalcDragSize(DWORD dwSide) override;
    // Context help: the command of the button at ptScreen, else the bar itself.
    DWORD GetHelpContextAt(POINT ptScreen) const override;

    // Width of a separator, pixels.
    static constexpr int kSeparatorWidth = CToolBarLayout::kSeparatorWidth;

protected:
    // The control's tool tip asks the control for its texts; they come from the commands' strings.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnEraseBkgnd(CDC* pDC);
    // A press beside the buttons drags the bar.
    void OnLButtonDown(UINT nFlags, CPoint point);
    // The message line shows the prompt of the button under the mouse, until it leaves.
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnMouseLeave(WPARAM, LPARAM);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();
    // The mapped colours follow the system's.
    void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

    void OnOrientationChanged() override;
    void OnFloatingChanged() override;

    // Loads bitmap nIDBitmap with the system colours mapped in and gives it to the control.
    BOOL LoadImages(UINT nIDBitmap);
    // One column for a bar docked on a side, rows of the floating width for a
    // floating bar, one row otherwise.
    void ApplyWrapping();
    // The entries' layout as values, from the buttons' size and the separators.
    CToolBarLayout GetLayout() const;
    // The extent of the buttons alone, without the bar's margins.
    CSize CalcButtonsSize(BOOL bHorz) const;
    // Shows the prompt of button nID in the frame's message line; 0 takes it back.
    void SetFlyBy(UINT nID);
    HWND GetMessageTarget() const;

    // How much larger than its image a button is, in each direction.
    static constexpr int kButtonPadding = 7;
    // Room between the bar's edges and its buttons (the gripper side has its own).
    static constexpr int kMargin = 2;
    // The images' size until a layout gives one.
    static constexpr SIZE kDefaultImageSize = {16, 15};

    std::vector<UINT> m_ids;  // command of each entry, 0 for a separator
    CSize m_sizeImage{kDefaultImageSize};
    CSize m_sizeButton{kDefaultImageSize.cx + kButtonPadding, kDefaultImageSize.cy + kButtonPadding};
    CToolBarImages m_images;
    CToolBarPrompts m_prompts;
    bool m_bWrappedVertically = false;
    int m_cxFloatRows = 0;  // widest row of the floating bar's buttons, pixels; 0 for one row
};
