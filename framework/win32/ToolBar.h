#pragma once

#include <vector>

#include "framework/core/String.h"
#include "framework/win32/ControlBar.h"

// The common controls' image list, as <commctrl.h> declares it.
typedef struct _IMAGELIST* HIMAGELIST;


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
    HBITMAP GetImageBitmap() const { return m_hbmImages; }
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }
    // The control's tool-tip window, or null when the bar shows none.
    HWND GetToolTips() const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
    CRect CalcInsets(BOOL bHorz) const override;
    void SetBarStyle(DWORD dwStyle) override;
    // Floating, the buttons wrap into rows no wider than the width.
    CSize CalcFloatingLayout(int cxClient) override;
    int CalcFloatingWidthFor(int cyClient) override;
    CSize CalcDragSize(DWORD dwSide) override;
    // Context help: the command of the button at ptScreen, else the bar itself.
    DWORD GetHelpContextAt(POINT ptScreen) const override;

    // Width of a separator, pixels.
    static constexpr int kSeparatorWidth = 8;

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
    // Which entries end a row when the buttons wrap at cxWidth (0: one row); the extent of the rows.
    CSize CalcRows(int cxWidth, std::vector<bool>* pWraps) const;
    // The extent of the buttons alone, without the bar's margins.
    CSize CalcButtonsSize(BOOL bHorz) const;
    void OnGetTipText(NMHDR* pNMHDR);
    // Shows the prompt of button nID in the frame's message line; 0 takes it back.
    void SetFlyBy(UINT nID);
    HWND GetMessageTarget() const;

    // How much larger than its image a button is, in each direction.
    static constexpr int kButtonPadding = 7;
    // The images' size until a layout gives one.
    static constexpr SIZE kDefaultImageSize = {16, 15};

    std::vector<UINT> m_ids;  // command of each entry, 0 for a separator
    CSize m_sizeImage{kDefaultImageSize};
    CSize m_sizeButton{kDefaultImageSize.cx + kButtonPadding, kDefaultImageSize.cy + kButtonPadding};
    HBITMAP m_hbmImages = nullptr;
    HIMAGELIST m_hImageList = nullptr;
    UINT m_nIDBitmap = 0;
    UINT m_nFlyById = 0;  // button whose prompt the message line shows, 0 for none
    bool m_bWrappedVertically = false;
    int m_cxFloatRows = 0;  // widest row of the floating bar's buttons, pixels; 0 for one row
    CString m_strTip;  // the text the tool tip was last given
};
