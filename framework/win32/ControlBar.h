#pragma once

#include "framework/core/BarMargins.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FloatingBar.h"
#include "framework/win32/WindowStyles.h"
#include "framework/win32/Wnd.h"

class CCmdTarget;
class CFrameSite;
class CMiniFrameWnd;

// A bar along an edge of a frame (tool bar, status bar). The CBRS_ styles live
// in m_dwStyle, not in the window style. The frame lays the visible bars out
// around its client and asks them to update their items when the loop is idle.
//
// The bar keeps a non-client margin around the system control that it wraps:
// etched border lines on the sides its CBRS_BORDER_ bits name, the borders
// given at creation, and the gripper of a bar with CBRS_GRIPPER.
//
// A bar docks through its frame's docking part (CFrameSite::GetDocking); when
// it floats, its floating window asks it what CFloatingBar names.
class CControlBar : public CWnd, public CFloatingBar
{
    DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle);
    // Sides on which the bar may be docked (CBRS_ALIGN_ bits).
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockingStyle() const { return m_dwDockStyle; }
    BOOL IsFloating() const { return (m_dwStyle & CBRS_FLOATING) != 0; }
    BOOL IsHorizontal() const { return (m_dwStyle & CBRS_ORIENT_HORZ) != 0 || IsFloating(); }
    BOOL IsVisible() const;
    CFrameSite* GetDockingFrame() const { return m_pDockSite; }

    // The size the bar needs: along a horizontal edge when bHorz, stretched
    // over the frame's length when bStretch.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) = 0;
    // Asks pTarget's handlers for the states of the bar's items.
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) = 0;

    // Places the bar in the strip of rcFree along its edge and takes that strip out of rcFree.
    virtual void LayoutIn(CRect& rcFree, HDWP& hdwp);

    // What the frame asks of its bars. The band: outer bars (a status bar)
    // take the frame's outermost strips, before the docked bars take theirs
    // along their edges. Whether the bar stays while the frame shows print
    // preview (the others are put away). ShowMessageText shows the frame's
    // message line in a bar that carries it; FALSE when the bar has none.
    enum class Band
    {
        Outer,
        Docked,
    };
    virtual Band GetLayoutBand() const { return Band::Docked; }
    virtual BOOL StaysInPreview() const { return FALSE; }
    virtual BOOL ShowMessageText([[maybe_unused]] LPCTSTR pszText) { return FALSE; }

    // Extra space inside the bar's edges, in pixels (the borders given at creation).
    void SetBorders(const RECT& rcBorders);
    CRect GetBorders() const { return m_rcBorders; }
    // The non-client margin as values: borders, border lines, gripper, padding.
    BarMargins GetMargins() const;
    // Width of the non-client margin on each side for the given orientation.
    CRect CalcInsets(BOOL bHorz) const;

    // Floating: the bar lives in a small tool window of its own, which the docking frame owns.
    CMiniFrameWnd* GetFloatingFrame() const { return m_pFloatFrame; }
    // Moves the bar into its floating window, whose top-left goes to ptScreen.
    BOOL FloatAt(CPoint ptScreen);
    // Takes a floating bar out of its window and back into pFrame's client.
    void EndFloating(CFrameSite* pFrame);
    // Lays a floating bar out at most cxClient pixels wide (a negative width
    // keeps the last one); the client size that it then needs.
    CSize CalcFloatingLayout(int cxClient) override;
    // The client width at which a floating bar is about cyClient tall (its
    // window's height was dragged), or -1 when its height does not depend on its width.
    int CalcFloatingWidthFor(int cyClient) override;
    // The bar's size docked on edge dwSide (a CBRS_ALIGN_ bit), or its floating
    // client size for 0, without laying it out; for the tracking frame of a drag.
    virtual CSize CalcDragSize(DWORD dwSide);
    // Whether the mouse can move the bar: it has a docking frame and docking was enabled.
    BOOL CanDrag() const override { return m_pDockSite != nullptr && m_dwDockStyle != 0 && m_hWnd != nullptr; }
    // Drags the bar with the button pressed at ptScreen, until the button is up: the docking frame tracks it.
    void BeginDrag(CPoint ptScreen) override;
    // What the floating window's caption and close box do: dock the bar again, hide it.
    CWnd& GetBarWnd() override { return *this; }
    void DockAgain() override;
    BOOL HideFloating() override;

    CFrameSite* m_pDockSite = nullptr;  // the frame that lays the bar out

protected:
    // The docking frame's client, which a stretched bar spans; without a frame,
    // as far as window coordinates reach.
    CRect GetDockSiteClient() const;
    // Takes the CBRS_ bits out of dwStyle into m_dwStyle; the rest is the window style.
    DWORD SplitStyle(DWORD dwStyle);
    // After creation: a bar made in a frame joins that frame's bars.
    void AttachToFrame();
    // Called when the CBRS_ALIGN_ bits change the orientation of a created bar.
    virtual void OnOrientationChanged();

    // The margin: its size, its painting, and the drags and double-clicks that start in it.
    LRESULT OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    // A bar that goes leaves its floating window and its docking frame.
    void PostDestroy() final;
    DECLARE_MESSAGE_MAP()

    void DrawNonClient(HDC hdc, const CRect& rcWindow) const;

    // Called after the bar moved into its floating window or out of it.
    virtual void OnFloatingChanged();
    // The bar leaves its floating window, which it returns (null when it has none).
    CMiniFrameWnd* ReleaseFloatingFrame();

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CMiniFrameWnd* m_pFloatFrame = nullptr;
    CPoint m_ptFloat;            // where the floating window was last, screen coordinates
    bool m_bFloatedOnce = false;  // whether m_ptFloat holds a place yet
    CRect m_rcBorders;
    int m_nPadding = 0;  // room between the margin's lines and the items, on every side but the gripper's
};

// Pixels of the etched line that marks a bar's border side.
constexpr int AFX_CX_BAR_BORDER = BarMargins::kBorderLine;
// Room of the gripper along the bar's length.
constexpr int AFX_CX_GRIPPER_AREA = BarMargins::kGripper;
