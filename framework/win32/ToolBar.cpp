/*
 * Drives the system's tool bar control from a list of command ids. m_ids runs parallel to the
 * control's entries, so an index means the same entry in both, and SetButtons replaces the two
 * together. CreateEx must come first, then LoadToolBar, which sets the sizes, loads the images and
 * fills in the buttons. When the orientation or the floating width changes, ApplyWrapping writes
 * the row ends into the control's button states, and CalcButtonsSize reads the resulting
 * rectangles back for the bar's size. Update handlers reach the buttons through a small adapter,
 * and mouse moves end in SetFlyBy, which shows or withdraws the prompt.
 */
#include "framework/win32/ToolBar.h"

#include <algorithm>

#include <commctrl.h>

#include "framework/core/CmdUI.h"
#include "framework/core/HelpBook.h"
#include "framework/core/ToolBarResource.h"
#include "framework/win32/BarDocking.h"
#include "framework/win32/BarSides.h"
#include "framework/win32/DC.h"
#include "framework/win32/FrameSite.h"

// The header gives this value as a plain number; the build stops here if it differs from the
// control's own constant.
static_assert(CToolBar::kFlatStyle == TBSTYLE_FLAT);

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// Resource type of a tool-bar layout.
constexpr WORD kRtToolBar = 241;
// The low word of a window style, which is the control's own.
constexpr DWORD kControlStyleBits = 0xFFFFu;

void InitBarClasses()
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
}

// The state of one tool-bar button, filled in by its command's update
// handler: a disabled button is greyed and cannot be pressed; a checked one
// shows pressed, an indeterminate one greyed over. A button is touched only
// when its state changes.
class CToolCmdUI : public CCmdUI
{
public:
    explicit CToolCmdUI(CToolBar* pToolBar) : m_pToolBar(pToolBar) {}

    // Asks pTarget's handlers for the state of each of the bar's buttons.
    static void UpdateButtons(CToolBar* pToolBar, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    // Buttons show images only.
    void SetText(LPCTSTR pszText) override;

private:
    void ChangeState(UINT nClear, UINT nSet);

    CToolBar* m_pToolBar;
};

// One object serves the whole bar and is pointed at one entry after the other. m_nIndex counts
// separators too: with ids 100, 0, 101 the handlers are asked at indexes 0 and 2, while
// m_nIndexMax is 3.
void CToolCmdUI::UpdateButtons(CToolBar* pToolBar, CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state(pToolBar);
    state.m_nIndexMax = static_cast<UINT>(pToolBar->GetCount());
    for (int i = 0; i < pToolBar->GetCount(); ++i)
    {
        const UINT nID = pToolBar->GetItemID(i);
        if (nID == ID_SEPARATOR)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CToolCmdUI::ChangeState(UINT nClear, UINT nSet)
{
    const int nIndex = static_cast<int>(m_nIndex);
    const UINT nOld = m_pToolBar->GetButtonState(nIndex);
    // Bits in neither mask are kept, such as the TBSTATE_WRAP that ApplyWrapping sets.
    const UINT nNew = (nOld & ~nClear) | nSet;
    if (nNew != nOld)
        m_pToolBar->SetButtonState(nIndex, nNew);
}

// Disabling also drops TBSTATE_PRESSED, so a button disabled while held down does not stay drawn
// as pressed.
void CToolCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    if (bOn)
        ChangeState(0, TBSTATE_ENABLED);
    else
        ChangeState(TBSTATE_ENABLED | TBSTATE_PRESSED, 0);
}

void CToolCmdUI::SetCheck(int nCheck)
{
    UINT nSet = 0;
    if (nCheck == 1)
        nSet = TBSTATE_CHECKED;
    else if (nCheck == 2)
        nSet = TBSTATE_INDETERMINATE;
    // Both bits are cleared before one is set, so going from 1 to 2 leaves no checked bit behind.
    // A value other than 1 and 2 leaves neither.
    ChangeState(TBSTATE_CHECKED | TBSTATE_INDETERMINATE, nSet);
}

void CToolCmdUI::SetText(LPCTSTR)
{
}

}  // namespace

// The window is destroyed here, while the members still exist: OnDestroy uses m_prompts, which is
// gone soon after this body ends.
CToolBar::~CToolBar()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    InitBarClasses();
    SetBorders(rcBorders);
    // The low word of the window style is the control's own: the CBRS_ bits stay with the bar.
    DWORD dwWndStyle = SplitStyle(dwStyle);
    // The CCS_ bits stop the control from placing and sizing itself against its parent, which
    // would work against the bar's own layout.
    dwWndStyle |= (dwCtrlStyle & kControlStyleBits) | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (m_dwStyle & CBRS_TOOLTIPS)
        dwWndStyle |= TBSTYLE_TOOLTIPS;
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEW, nullptr, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // The control reads TBBUTTON entries by this size, so it must be told before a button is
    // added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(m_sizeImage.cx, m_sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_sizeButton.cx, m_sizeButton.cy));
    AttachToFrame();
    return TRUE;
}

// One id names both the layout resource and the bitmap. The images are loaded before the buttons
// are made, so when the bitmap fails to load the old buttons stay.
BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    if (m_hWnd == nullptr)
        return FALSE;
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW(nIDResource), MAKEINTRESOURCEW(kRtToolBar));
    if (hRes == nullptr)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    const std::optional<CToolBarResource> layout =
        CToolBarResource::Read(hData != nullptr ? ::LockResource(hData) : nullptr, ::SizeofResource(hInst, hRes));
    if (!layout.has_value())
        return FALSE;
    m_sizeImage = CSize(layout->image.cx, layout->image.cy);
    // Images of 16 by 15 give buttons of 23 by 22. Both sizes must be set before LoadImages, which
    // passes them to the control.
    m_sizeButton = CSize(layout->image.cx + kButtonPadding, layout->image.cy + kButtonPadding);
    return LoadImages(nIDResource) && SetButtons(layout->ids.data(), static_cast<int>(layout->ids.size()));
}

BOOL CToolBar::LoadImages(UINT nIDBitmap)
{
    if (!m_images.Load(m_hWnd, nIDBitmap, m_sizeImage))
        return FALSE;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(m_sizeImage.cx, m_sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_sizeButton.cx, m_sizeButton.cy));
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // A null array is accepted with a count of 0, which empties the bar.
    if (m_hWnd == nullptr || nIDCount < 0 || (lpIDArray == nullptr && nIDCount > 0))
        return FALSE;
    // The prompt on show may belong to a button that is about to go, so it is taken back first.
    SetFlyBy(0);
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        SendMessage(TB_DELETEBUTTON, 0);
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);

    std::vector<TBBUTTON> buttons(static_cast<size_t>(nIDCount));
    // Counts buttons alone, since separators have no image: ids 100, 0, 101 take images 0 and 1.
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i)
    {
        TBBUTTON& b = buttons[static_cast<size_t>(i)];
        b = TBBUTTON{};
        b.iString = -1;
        if (m_ids[static_cast<size_t>(i)] == ID_SEPARATOR)
        {
            // For a separator the control takes iBitmap as a width in pixels, not as an image
            // index.
            b.iBitmap = kSeparatorWidth;
            b.fsStyle = BTNS_SEP;
        }
        else
        {
            b.iBitmap = iImage++;
            b.idCommand = static_cast<int>(m_ids[static_cast<size_t>(i)]);
            b.fsState = TBSTATE_ENABLED;
            b.fsStyle = BTNS_BUTTON;
        }
    }
    // When the control refuses the entries, m_ids is emptied to match it, as its old buttons are
    // already deleted.
    if (nIDCount > 0 && !SendMessage(TB_ADDBUTTONSW, static_cast<WPARAM>(nIDCount), reinterpret_cast<LPARAM>(buttons.data())))
    {
        m_ids.clear();
        return FALSE;
    }
    m_bWrappedVertically = false;
    // Wrapping comes before the docking layout, because CalcButtonsSize measures the rectangles
    // the wrapped control reports.
    ApplyWrapping();
    if (m_pDockSite != nullptr)
        m_pDockSite->GetDocking().Layout();
    Invalidate();
    return TRUE;
}

int CToolBar::GetCount() const
{
    return static_cast<int>(m_ids.size());
}

// An index out of range gives ID_SEPARATOR, so callers can treat it as an entry without a command.
UINT CToolBar::GetItemID(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return ID_SEPARATOR;
    return m_ids[static_cast<size_t>(nIndex)];
}

// Separators share one id, so asking for it gives -1. Of several buttons with the same id the
// first is found.
int CToolBar::CommandToIndex(UINT nID) const
{
    if (nID == ID_SEPARATOR)
        return -1;
    const auto it = std::find(m_ids.begin(), m_ids.end(), nID);
    return it != m_ids.end() ? static_cast<int>(it - m_ids.begin()) : -1;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

// A failed query gives 0, which reads as a disabled button with no other state.
UINT CToolBar::GetButtonState(int nIndex) const
{
    TBBUTTON b = {};
    if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&b)))
        return 0;
    return b.fsState;
}

void CToolBar::SetButtonState(int nIndex, UINT nState)
{
    TBBUTTONINFOW info = {};
    info.cbSize = sizeof(info);
    // TBIF_BYINDEX makes wParam a position; by command id the separators could not be told apart.
    info.dwMask = TBIF_BYINDEX | TBIF_STATE;
    info.fsState = static_cast<BYTE>(nState);
    SendMessage(TB_SETBUTTONINFOW, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

HWND CToolBar::GetToolTips() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    return reinterpret_cast<HWND>(SendMessage(TB_GETTOOLTIPS));
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    const DWORD dwOld = m_dwStyle;
    CControlBar::SetBarStyle(dwStyle);
    // The exclusive or leaves a bit set where old and new style differ, so the tips are switched
    // on a real change alone.
    if (((dwOld ^ m_dwStyle) & CBRS_TOOLTIPS) != 0)
    {
        if (HWND hTips = GetToolTips())
            ::SendMessageW(hTips, TTM_ACTIVATE, (m_dwStyle & CBRS_TOOLTIPS) != 0, 0);
    }
    // With the style off, OnMouseMove no longer changes the prompt, and one on show would stay
    // until the mouse leaves.
    if (((dwOld ^ m_dwStyle) & CBRS_FLYBY) != 0)
        SetFlyBy(0);
}

void CToolBar::OnOrientationChanged()
{
    ApplyWrapping();
}

CToolBarLayout CToolBar::GetLayout() const
{
    std::vector<bool> separators(m_ids.size());
    std::transform(m_ids.begin(), m_ids.end(), separators.begin(), [](UINT id) { return id == ID_SEPARATOR; });
    return CToolBarLayout({m_sizeButton.cx, m_sizeButton.cy}, std::move(separators));
}

// A negative cxClient keeps the row width from the last call. The width must be stored before
// ApplyWrapping, which reads it, and the size is taken last, from the newly wrapped control.
CSize CToolBar::CalcFloatingLayout(int cxClient)
{
    if (cxClient >= 0)
    {
        const CRect in = CalcInsets(TRUE);
        // The rows get what the insets leave: a client width of 200 with insets of 5 on both sides
        // asks for rows within 190.
        m_cxFloatRows = GetLayout().FloatRowsWidth(cxClient - in.left - in.right);
    }
    if (IsFloating())
        ApplyWrapping();
    return CalcFixedLayout(FALSE, TRUE);
}

// The insets come off the height before the layout is asked and go back onto the width it returns.
int CToolBar::CalcFloatingWidthFor(int cyClient)
{
    const CRect in = CalcInsets(TRUE);
    return GetLayout().WidthForHeight(cyClient - in.top - in.bottom) + in.left + in.right;
}

CSize CToolBar::CalcDragSize(DWORD dwSide)
{
    // From the buttons, without laying the control out.
    const CToolBarLayout layout = GetLayout();
    // A dwSide that names no edge leaves this empty, and the floating size is returned.
    const std::optional<BarEdge> to = BarEdgeOfAlign(dwSide);
    const BarSize size = to.has_value()
                             ? layout.DockedSize(GetMargins(), BarEdgeOfAlign(m_dwStyle & CBRS_ALIGN_ANY), *to)
                             : layout.FloatingSize(GetMargins(), m_cxFloatRows);
    return CSize(size.cx, size.cy);
}

void CToolBar::OnFloatingChanged()
{
    // Commands and notifications go to the docking frame wherever the bar lives.
    if (m_hWnd != nullptr && m_pDockSite != nullptr && m_pDockSite->GetSiteWnd().m_hWnd != nullptr)
        SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(m_pDockSite->GetSiteWnd().m_hWnd));
}

void CToolBar::ApplyWrapping()
{
    // A bar on a side shows one column: every entry but the last ends its row.
    const bool bVertical = !IsHorizontal();
    const int n = GetCount();
    std::vector<bool> floatWraps;
    if (IsFloating())
        floatWraps = GetLayout().WrapAt(m_cxFloatRows).wraps;
    // Drawing is held back so that the state changes do not paint one by one; the Invalidate at
    // the end then repaints the bar once.
    SendMessage(WM_SETREDRAW, FALSE);
    // A vertical control draws its separators across the column.
    ModifyStyle(bVertical ? 0 : CCS_VERT, bVertical ? CCS_VERT : 0);
    for (int i = 0; i < n; ++i)
    {
        const UINT state = GetButtonState(i);
        // In a column of 3 entries, 0 and 1 wrap and 2 does not. floatWraps is filled for a
        // floating bar alone, so IsFloating must be tested before it is indexed.
        const bool bWrap = bVertical ? i + 1 < n : IsFloating() && floatWraps[static_cast<size_t>(i)];
        const UINT want = bWrap ? (state | TBSTATE_WRAP) : (state & ~TBSTATE_WRAP);
        if (want != state)
            SetButtonState(i, want);
    }
    SendMessage(WM_SETREDRAW, TRUE);
    // Tells CalcButtonsSize which orientation the control's rectangles now describe.
    m_bWrappedVertically = bVertical;
    Invalidate();
}

CSize CToolBar::CalcButtonsSize(BOOL bHorz) const
{
    const int n = GetCount();
    // The control can be measured only in the orientation it was last wrapped for; the other one
    // is calculated from the layout.
    if (n > 0 && m_hWnd != nullptr && static_cast<bool>(!bHorz) == m_bWrappedVertically)
    {
        // The control's own layout in this orientation: the extent of its items.
        CSize size(0, 0);
        for (int i = 0; i < n; ++i)
        {
            CRect rc;
            if (!SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rc)))
                continue;
            // The largest right and bottom edges give the extent: two buttons of 23 by 22 side by
            // side end at 23 and 46, so the size is 46 by 22.
            size.cx = std::max(size.cx, rc.right);
            size.cy = std::max(size.cy, rc.bottom);
        }
        // Keeps room for at least one button, even if no rectangle could be read.
        size.cx = std::max(size.cx, m_sizeButton.cx);
        size.cy = std::max(size.cy, m_sizeButton.cy);
        return size;
    }
    // Not laid out this way yet: buttons side by side, separators between.
    const BarSize line = GetLayout().Line(bHorz != FALSE);
    return CSize(line.cx, line.cy);
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    const CRect in = CalcInsets(bHorz);
    const CSize content = CalcButtonsSize(bHorz);
    CSize size(content.cx + in.left + in.right, content.cy + in.top + in.bottom);
    // Stretching replaces the length alone; the thickness still comes from the buttons and insets.
    if (bStretch)
    {
        // Over the whole length of the frame's client.
        const CRect rcFrame = GetDockSiteClient();
        if (bHorz)
            size.cx = rcFrame.Width();
        else
            size.cy = rcFrame.Height();
    }
    return size;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_hWnd != nullptr && pTarget != nullptr)
        CToolCmdUI::UpdateButtons(this, pTarget, bDisableIfNoHndler);
}

// The docking frame is preferred because the bar's parent window may be another one while it
// floats.
HWND CToolBar::GetMessageTarget() const
{
    if (m_pDockSite != nullptr && m_pDockSite->GetSiteWnd().m_hWnd != nullptr)
        return m_pDockSite->GetSiteWnd().m_hWnd;
    return ::GetParent(m_hWnd);
}

// Mouse moves repeat the same id many times, so an unchanged id sends nothing on.
void CToolBar::SetFlyBy(UINT nID)
{
    if (nID != m_prompts.GetFlyBy())
        m_prompts.SetFlyBy(m_hWnd, m_hWnd != nullptr ? GetMessageTarget() : nullptr, nID);
}

BOOL CToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // Both the wide and the ANSI request are answered, but just for this control's own tip window;
    // other notifications go to the base class.
    if (pNMHDR != nullptr && (pNMHDR->code == TTN_GETDISPINFOW || pNMHDR->code == TTN_GETDISPINFOA) &&
        pNMHDR->hwndFrom == GetToolTips())
    {
        m_prompts.FillTipText(pNMHDR);
        *pResult = 0;
        return TRUE;
    }
    return CControlBar::OnNotify(wParam, lParam, pResult);
}

BOOL CToolBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    ::GetClientRect(m_hWnd, &rc);
    ::FillRect(pDC->m_hDC, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
    // TRUE tells the system that the background is already drawn.
    return TRUE;
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // TB_HITTEST gives a negative number when the point is not on a button, so gaps around the
    // buttons serve as a handle. A press on a button goes to the control below.
    if (CanDrag() && SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) < 0)
    {
        ::ClientToScreen(m_hWnd, &point);
        // BeginDrag gets the point in screen coordinates, converted just before.
        BeginDrag(point);
        return;
    }
    DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // The control handles the move first, so its own tracking of the button under the mouse keeps
    // working.
    DefWindowProc(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    if (m_dwStyle & CBRS_FLYBY)
    {
        const int nIndex = static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
        SetFlyBy(nIndex >= 0 ? GetItemID(nIndex) : 0);
    }
}

LRESULT CToolBar::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    // The control's own answer stands.
    const LRESULT result = DefWindowProc(WM_MOUSELEAVE, wParam, lParam);
    SetFlyBy(0);
    return result;
}

void CToolBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    // Hiding the bar under a resting mouse need not bring a leave message, so the prompt is taken
    // back here.
    if (!bShow)
        SetFlyBy(0);
    DefWindowProc(WM_SHOWWINDOW, static_cast<WPARAM>(bShow), nStatus);
}

void CToolBar::OnDestroy()
{
    // The prompt goes while m_hWnd can still be used to find the message target.
    SetFlyBy(0);
    Default();
}

void CToolBar::OnSysColorChange()
{
    // The system colours are mapped in at load time, so the bitmap is loaded again; an id of 0
    // means there is none to reload.
    if (m_images.GetBitmapId() != 0)
        LoadImages(m_images.GetBitmapId());
    Default();
}

DWORD CToolBar::GetHelpContextAt(POINT ptScreen) const
{
    POINT pt = ptScreen;
    ::ScreenToClient(m_hWnd, &pt);
    const auto nIndex = static_cast<int>(::SendMessageW(m_hWnd, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&pt)));
    // A point beside the buttons counts as a separator and gets the bar's own context, while a
    // button with command 100 gives HID_BASE_COMMAND + 100.
    const UINT nID = nIndex >= 0 ? GetItemID(nIndex) : ID_SEPARATOR;
    if (nID != ID_SEPARATOR)
        return HID_BASE_COMMAND + nID;
    return HID_BASE_RESOURCE + static_cast<DWORD>(GetDlgCtrlID());
}
