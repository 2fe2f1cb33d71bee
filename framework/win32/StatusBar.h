#pragma once

#include <vector>

#include "framework/core/HelpBook.h"
#include "framework/core/StatusLayout.h"
#include "framework/core/String.h"
#include "framework/win32/ControlBar.h"
#include "framework/win32/StatusFont.h"

// Pane styles of a status bar.
#define SBPS_NORMAL 0x0000u
#define SBPS_NOBORDERS 0x0100u  // SBT_NOBORDERS
#define SBPS_POPOUT 0x0200u     // SBT_POPOUT
#define SBPS_OWNERDRAW 0x1000u  // SBT_OWNERDRAW
#define SBPS_DISABLED 0x04000000u
#define SBPS_STRETCH 0x08000000u  // the pane takes what the others leave

// A status bar over the system's status control. SetIndicators makes one pane
// per id: a non-zero id's string is the pane's first text and its width is
// that text's width in the bar's font; pane 0 (ID_SEPARATOR) is the message
// line, stretching and without border. CAP, NUM and SCRL panes show their text
// only while their key's lock is on.
//
// The control draws the bar's face, the panes' edges and the size grip; the
// bar keeps the panes' texts itself (SB_SETTEXT and SB_GETTEXT are answered
// here) and draws them in the control's own way, DrawStatusText. A new text is
// drawn at once over its pane alone, on the bar's own device context: no part
// of the bar is invalidated or painted again, which under Wine saves some ten
// round trips to the window server on every change.
class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar() = default;
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // FALSE when a non-zero id has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nID) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    // The bar lays its panes out again only when the width changed.
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    CString GetPaneText(int nIndex) const;
    // The pane is repainted only when the text changed; without bUpdate the
    // new text shows at the bar's next paint.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
    void LayoutIn(CRect& rcFree, HDWP& hdwp) override;
    // The bottom-most strip, kept in print preview; pane 0 is the message line;
    // context help names the bar.
    Band GetLayoutBand() const override { return Band::Outer; }
    BOOL StaysInPreview() const override { return TRUE; }
    BOOL ShowMessageText(LPCTSTR pszText) override { return SetPaneText(0, pszText); }
    DWORD GetHelpContextAt(POINT) const override { return HID_BASE_RESOURCE + static_cast<DWORD>(GetDlgCtrlID()); }

    // Width of the text in the bar's font, as a pane measures it.
    int MeasureText(LPCTSTR pszText) const { return m_font.Measure(MeasuringFont(), pszText); }
    // What a pane adds to its text width: the gap before it, its edges and its margins.
    static constexpr int kPanePadding = CStatusLayout::kPanePadding;

protected:
    // The panes are laid out again at every new size.
    void OnSize(UINT nType, int cx, int cy);
    // Texts set without an update show at the next paint.
    void OnPaint();
    // The status control's text messages for the panes.
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The control draws the bar without texts into hdc, then the panes' texts go over it.
    void PaintBar(HDC hdc);
    // Draws a pane's shown text in its rectangle; bErase first fills the pane with the bar's face.
    void DrawPaneText(HDC hdc, int nIndex, bool bErase);
    // The class of the system's status control with a device context of each window's own.
    static LPCWSTR BarClassName();

    // Hands the control the panes' edges for the bar's width and grip.
    void LayoutPanes();
    // Hands a pane's text and look to the control.
    void ShowPaneText(int nIndex);
    // The size grip sits in the frame's bottom-right corner while the frame can be resized.
    void SetSizeGrip(bool bGrip);
    // CAP, NUM and SCRL show their text while the lock is on (keys: the keyboard's state).
    void UpdateKeyIndicator(int nIndex, const BYTE* keys);
    // The bar's font, or before the window exists the font it is going to get.
    HFONT MeasuringFont() const { return m_font.Of(m_hWnd); }

    static constexpr UINT kNoType = ~0u;
    struct Pane
    {
        UINT nID = ID_SEPARATOR;
        UINT nStyle = SBPS_NORMAL;  // the width and stretch are the layout's
        CString text;
        CString label;        // the id's string, for the key indicators
        bool bPending = false;  // text not yet shown
        CString shown;          // the text shown, as SB_SETTEXT gave it
        UINT nShownType = 0;    // its drawing type: SBT_NOBORDERS, SBT_POPOUT
        UINT nEdgeType = kNoType;  // the drawing type the control has for the pane's edges
    };
    std::vector<Pane> m_panes;
    CStatusLayout m_layout;               // the panes' widths and edges
    mutable CStatusFont m_font;
    HDC m_hdcBar = nullptr;               // the window's own device context
    bool m_bPainting = false;             // in WM_PAINT: texts wait for the whole bar's paint
};
