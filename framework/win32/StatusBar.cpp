/*
 * Shows a row of text panes on the system's status bar control, which draws the background and
 * edges while the bar draws the texts itself. SetIndicators fills m_panes and m_layout in step, so
 * one index serves both. SetPaneText and SetPaneInfo store a change, and ShowPaneText sends it as
 * SB_SETTEXTW to the bar's own window, where OnSetText records what is shown and draws or
 * invalidates it. OnUpdateCmdUI refreshes lock key panes and then asks the command handlers. Panes
 * may be set before Create, which lays them out and shows them.
 */
#include "framework/win32/StatusBar.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "framework/core/CmdTarget.h"
#include "framework/core/CmdUI.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_WM_SIZE()
ON_WM_PAINT()
ON_MESSAGE(SB_SETTEXTW, OnSetText)
ON_MESSAGE(SB_GETTEXTW, OnGetText)
ON_MESSAGE(SB_GETTEXTLENGTHW, OnGetTextLength)
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

namespace {

// The state of one status-bar pane, filled in by its id's update handler:
// SetText sets the pane's text (repainted only when it changed), Enable(FALSE)
// hides the text, SetCheck shows the pane raised.
class CStatusCmdUI : public CCmdUI
{
public:
    explicit CStatusCmdUI(CStatusBar* pStatusBar) : m_pStatusBar(pStatusBar) {}

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCTSTR pszText) override;

private:
    void ChangeStyle(UINT nClear, UINT nSet);

    CStatusBar* m_pStatusBar;
};

// Replaces style bits and keeps the pane's id and width. SetPaneInfo is called only for a real
// change, since update handlers run again and again with the same answer.
void CStatusCmdUI::ChangeStyle(UINT nClear, UINT nSet)
{
    const int nIndex = static_cast<int>(m_nIndex);
    UINT nID = 0;
    UINT nStyle = 0;
    int cxWidth = 0;
    m_pStatusBar->GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    const UINT nNew = (nStyle & ~nClear) | nSet;
    if (nNew != nStyle)
        m_pStatusBar->SetPaneInfo(nIndex, nID, nNew, cxWidth);
}

void CStatusCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    if (bOn)
        ChangeStyle(SBPS_DISABLED, 0);
    else
        ChangeStyle(0, SBPS_DISABLED);
}

void CStatusCmdUI::SetCheck(int nCheck)
{
    if (nCheck != 0)
        ChangeStyle(0, SBPS_POPOUT);
    else
        ChangeStyle(SBPS_POPOUT, 0);
}

// SetPaneText returns early for an equal text, so a handler may set the same text on each pass
// without a repaint.
void CStatusCmdUI::SetText(LPCTSTR pszText)
{
    m_pStatusBar->SetPaneText(static_cast<int>(m_nIndex), pszText);
}

// The control's borders before it exists: horizontal, vertical, between panes.
constexpr int kDefaultBorderX = 0;
// Of the three borders this is the one that enters a size: CalcFixedLayout reads it as borders[1]
// until the control can be asked.
constexpr int kDefaultBorderY = 2;
constexpr int kDefaultBorderGap = 2;

// Returns 0 for a pane that follows no lock key; no virtual key has that code.
int KeyForIndicator(UINT nID)
{
    switch (nID)
    {
    case ID_INDICATOR_CAPS:
        return VK_CAPITAL;
    case ID_INDICATOR_NUM:
        return VK_NUMLOCK;
    case ID_INDICATOR_SCRL:
        return VK_SCROLL;
    default:
        return 0;
    }
}

}  // namespace

// The window goes while m_panes and m_layout still exist, since messages sent during its
// destruction may read them.
CStatusBar::~CStatusBar()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

// The CCS_ styles stop the control from placing and sizing itself along its parent's edge, which
// is left to the bar's own layout.
BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    // The low word of the window style is the control's own: the CBRS_ bits stay with the bar.
    const DWORD dwWndStyle = SplitStyle(dwStyle) | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    // When the private class cannot be had, the bar falls back to the system's class. m_hdcBar is
    // then null, and OnSetText invalidates the pane instead of drawing at once.
    LPCWSTR pszClass = BarClassName();
    if (!CWnd::CreateEx(0, pszClass != nullptr ? pszClass : STATUSCLASSNAMEW, nullptr, dwWndStyle, CRect(0, 0, 0, 0),
                        pParentWnd, nID))
        return FALSE;
    // Kept for the window's life: a context handed out anew costs a round trip each time.
    m_hdcBar = pszClass != nullptr ? ::GetDC(m_hWnd) : nullptr;
    // The classic look, which the system gives the status bar of a program that
    // asks for no newer common controls. Wine themes it anyway, and there its
    // themed drawing of one pane costs more than the rest of a paint cycle.
    ::SetWindowTheme(m_hWnd, L" ", L" ");
    // The bar draws and measures in the system's status font; WM_GETFONT hands it out.
    SetFont(m_font.System(), FALSE);
    AttachToFrame();
    // Panes given before the window existed show now.
    LayoutPanes();
    for (int i = 0; i < GetCount(); ++i)
        ShowPaneText(i);
    return TRUE;
}

// Registers a copy of the system's status bar class, window procedure included, under a private
// name with CS_OWNDC, so that a context taken once stays valid for the window's life. The common
// controls must be initialized first, or there may be no class to copy.
LPCWSTR CStatusBar::BarClassName()
{
    static const wchar_t kName[] = L"KvStatusBar";
    static bool s_bRegistered = false;
    if (!s_bRegistered)
    {
        WNDCLASSEXW wc = {};
        wc.cbSize = sizeof(wc);
        if (!::GetClassInfoExW(nullptr, STATUSCLASSNAMEW, &wc) &&
            !::GetClassInfoExW(::GetModuleHandleW(L"comctl32.dll"), STATUSCLASSNAMEW, &wc))
            return nullptr;
        wc.cbSize = sizeof(wc);
        // The class and parent context styles would compete with CS_OWNDC, and without
        // CS_GLOBALCLASS the copy belongs to this module alone.
        wc.style = (wc.style & ~(CS_CLASSDC | CS_PARENTDC | CS_GLOBALCLASS)) | CS_OWNDC;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = kName;
        // A class that already exists counts as success. After another error the flag stays false,
        // so the next call tries again.
        if (!::RegisterClassExW(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return nullptr;
        s_bRegistered = true;
    }
    return kName;
}

// Replaces all panes, and a count of 0 empties the bar. A label that fails to load makes the
// result FALSE, but its pane is still added, so the indexes keep matching lpIDArray.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0 || nIDCount > CStatusLayout::kMaxPanes || (lpIDArray == nullptr && nIDCount > 0))
        return FALSE;
    BOOL bResult = TRUE;
    m_panes.clear();
    m_layout.Clear();
    for (int i = 0; i < nIDCount; ++i)
    {
        Pane pane;
        pane.nID = lpIDArray[i];
        if (pane.nID == ID_SEPARATOR)
        {
            // The message line: no border; the first one stretches.
            pane.nStyle = SBPS_NOBORDERS | (i == 0 ? SBPS_STRETCH : 0u);
            m_layout.Add(CStatusLayout::MessageLineWidth(::GetSystemMetrics(SM_CXSCREEN)), i == 0);
        }
        else
        {
            if (!pane.label.LoadString(pane.nID))
                bResult = FALSE;
            // The label is kept apart from the text: a lock key pane blanks its text when the key
            // is off and takes the label again when it is on.
            pane.text = pane.label;
            m_layout.Add(MeasureText(pane.text), false);
        }
        m_panes.push_back(pane);
    }
    if (m_hWnd != nullptr)
    {
        LayoutPanes();
        for (int i = 0; i < GetCount(); ++i)
            ShowPaneText(i);
    }
    return bResult;
}

// An index out of range answers like a separator, so callers cannot tell the two apart by the id.
UINT CStatusBar::GetItemID(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return ID_SEPARATOR;
    return m_panes[static_cast<size_t>(nIndex)].nID;
}

// With duplicate ids the first pane wins, so ID_SEPARATOR finds the first separator.
int CStatusBar::CommandToIndex(UINT nID) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].nID == nID)
            return i;
    return -1;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= GetCount())
    {
        nID = ID_SEPARATOR;
        nStyle = SBPS_NORMAL;
        cxWidth = 0;
        return;
    }
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = m_layout.TextWidth(nIndex);
}

// The new style is stored before anything is shown, because ShowPaneText reads it from the pane.
void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    const bool bLayout = m_layout.Set(nIndex, cxWidth, (nStyle & SBPS_STRETCH) != 0);
    // The exclusive or leaves the bits that differ. Going from SBPS_NORMAL to SBPS_DISABLED shows
    // the text anew without a new layout; a change of SBPS_STRETCH alone concerns the layout only.
    const bool bLook = ((pane.nStyle ^ nStyle) & (SBPS_NOBORDERS | SBPS_POPOUT | SBPS_DISABLED)) != 0;
    pane.nID = nID;
    pane.nStyle = nStyle;
    if (bLayout)
        LayoutPanes();
    if (bLook)
        ShowPaneText(nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return m_panes[static_cast<size_t>(nIndex)].text;
}

// Null counts as an empty text. With bUpdate FALSE the text is stored and marked pending, and
// OnPaint shows it at the next paint.
BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    LPCTSTR text = lpszNewText != nullptr ? lpszNewText : _T("");
    if (pane.text == text)
        return TRUE;
    pane.text = text;
    if (bUpdate)
        ShowPaneText(nIndex);
    else
        pane.bPending = true;
    return TRUE;
}

// Translates the pane's SBPS_ style into the SBT_ bits that go beside the index in wParam. A
// disabled pane sends an empty text but keeps pane.text, so enabling it brings the text back.
void CStatusBar::ShowPaneText(int nIndex)
{
    if (m_hWnd == nullptr || nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    UINT flags = static_cast<UINT>(nIndex);
    if (pane.nStyle & SBPS_NOBORDERS)
        flags |= SBT_NOBORDERS;
    if (pane.nStyle & SBPS_POPOUT)
        flags |= SBT_POPOUT;
    // A disabled pane shows no text.
    LPCTSTR text = (pane.nStyle & SBPS_DISABLED) ? _T("") : pane.text.GetString();
    SendMessage(SB_SETTEXTW, flags, reinterpret_cast<LPARAM>(text));
    pane.bPending = false;
}

// Gives an empty rectangle on failure, on which DrawPaneText draws nothing.
void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (m_hWnd == nullptr || nIndex < 0 || nIndex >= GetCount() ||
        !SendMessage(SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

void CStatusBar::LayoutPanes()
{
    if (m_hWnd == nullptr)
        return;
    CRect rc;
    GetClientRect(&rc);
    // The width of the grip goes into the edges, so SetSizeGrip must lay the panes out again after
    // changing the style.
    const int cxGrip = (GetStyle() & SBARS_SIZEGRIP) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const CStatusLayout::Edges edges = m_layout.PaneEdges(rc.Width(), cxGrip);
    SendMessage(SB_SETPARTS, static_cast<WPARAM>(edges.count), reinterpret_cast<LPARAM>(edges.right.data()));
}

void CStatusBar::SetSizeGrip(bool bGrip)
{
    if (m_hWnd == nullptr || ((GetStyle() & SBARS_SIZEGRIP) != 0) == bGrip)
        return;
    ModifyStyle(bGrip ? 0 : SBARS_SIZEGRIP, bGrip ? SBARS_SIZEGRIP : 0);
    LayoutPanes();
    Invalidate();
}

void CStatusBar::LayoutIn(CRect& rcFree, HDWP& hdwp)
{
    if (m_hWnd != nullptr && IsVisible() && !IsFloating())
    {
        HWND hTop = ::GetAncestor(m_hWnd, GA_ROOT);
        CRect rcParent;
        ::GetClientRect(::GetParent(m_hWnd), &rcParent);
        CStatusLayout::GripPlace place;
        place.bAlignBottom = (m_dwStyle & CBRS_ALIGN_BOTTOM) != 0;
        // Compared before the base class lays the bar out, as that call can change rcFree. In an
        // 800 x 600 parent, free room ending at (800, 600) reaches the corner; if another bar took
        // 20 pixels at the bottom, 580 differs from 600 and it does not.
        place.bInRightCorner = rcFree.right == rcParent.right && rcFree.bottom == rcParent.bottom;
        place.bFrameSizable = hTop != nullptr && (::GetWindowLongPtrW(hTop, GWL_STYLE) & WS_THICKFRAME) != 0;
        place.bFrameMaximized = place.bFrameSizable && ::IsZoomed(hTop);
        SetSizeGrip(CStatusLayout::ShowsGrip(place));
    }
    CControlBar::LayoutIn(rcFree, hdwp);
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    const CRect in = CalcInsets(TRUE);
    // Zeroed, so without a measuring context the text height counts as 0 and the borders and
    // insets remain.
    TEXTMETRICW tm = {};
    if (HDC hdc = m_font.MeasuringDC(MeasuringFont()))
        ::GetTextMetricsW(hdc, &tm);
    int borders[3] = {kDefaultBorderX, kDefaultBorderY, kDefaultBorderGap};
    if (m_hWnd != nullptr)
        SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    const int cx = bStretch ? GetDockSiteClient().Width() : m_layout.NaturalWidth() + in.left + in.right;
    return CSize(cx, CStatusLayout::Height(tm.tmHeight, borders[1]) + in.top + in.bottom);
}

// The low bit of a key's state is its toggle and the high bit means it is held down: 0x81 is on,
// 0x80 is pressed but off. The caller must pass a valid index.
void CStatusBar::UpdateKeyIndicator(int nIndex, const BYTE* keys)
{
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    const int vk = KeyForIndicator(pane.nID);
    if (vk == 0)
        return;
    const bool bOn = (keys[vk] & 1) != 0;
    SetPaneText(nIndex, bOn ? pane.label.GetString() : _T(""));
}

void CStatusBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL)
{
    if (m_hWnd == nullptr || !IsVisible())
        return;
    CStatusCmdUI state(this);
    // The lock keys' states, read once for the pass.
    BYTE keys[256] = {};
    const bool bKeys = ::GetKeyboardState(keys) != FALSE;
    // Pane 0 is the frame's message line; the others ask their update handlers.
    for (int i = 0; i < GetCount(); ++i)
    {
        const UINT nID = m_panes[static_cast<size_t>(i)].nID;
        // The skip goes by id and not by position, so a separator anywhere in the row keeps the
        // text the program gave it.
        if (nID == ID_SEPARATOR)
            continue;
        // The key's text is set before the handlers run, so a handler that sets a text for the
        // same pane has the last word.
        if (bKeys)
            UpdateKeyIndicator(i, keys);
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nIndexMax = static_cast<UINT>(GetCount());
        state.m_nID = nID;
        if (pTarget != nullptr)
            state.DoUpdate(pTarget, FALSE);
    }
}

// The control handles its new size first; then the panes are laid out again, since their edges
// depend on the client width.
void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    DefWindowProc(WM_SIZE, nType, MAKELPARAM(cx, cy));
    LayoutPanes();
}

void CStatusBar::OnPaint()
{
    // While this is set OnSetText records texts without drawing or invalidating, because PaintBar
    // is about to draw them all. Pending texts go out before BeginPaint, so an edge the control
    // changes for them belongs to this paint.
    m_bPainting = true;
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].bPending)
            ShowPaneText(i);
    PAINTSTRUCT ps;
    if (HDC hdc = ::BeginPaint(m_hWnd, &ps))
    {
        PaintBar(hdc);
        ::EndPaint(m_hWnd, &ps);
    }
    m_bPainting = false;
}

// The context in wParam belongs to the sender, so there is no BeginPaint or EndPaint here.
LRESULT CStatusBar::OnPrintClient(WPARAM wParam, LPARAM)
{
    PaintBar(reinterpret_cast<HDC>(wParam));
    return 0;
}

void CStatusBar::PaintBar(HDC hdc)
{
    // The control paints into a context it is given instead of its own.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(hdc), 0);
    // The texts come after the control's own painting, which would otherwise cover them. The
    // background is fresh, so nothing needs erasing.
    for (int i = 0; i < GetCount(); ++i)
        DrawPaneText(hdc, i, false);
}

// Draws pane.shown, the text last accepted by OnSetText, and not pane.text, which may still be
// pending or hidden by the disabled style. bErase is for drawing over an earlier text outside a
// paint.
void CStatusBar::DrawPaneText(HDC hdc, int nIndex, bool bErase)
{
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    CRect rc;
    GetItemRect(nIndex, &rc);
    // Inside the pane's edge, which the control draws (and the size grip may cover).
    if ((pane.nShownType & SBT_NOBORDERS) == 0)
        rc.DeflateRect(CStatusLayout::kPaneEdge, CStatusLayout::kPaneEdge);
    if (hdc == nullptr || rc.IsRectEmpty())
        return;
    // Over the face the control fills the bar with, the text as the control draws it.
    if (bErase)
        ::FillRect(hdc, &rc, ::GetSysColorBrush(COLOR_3DFACE));
    // Font and colour are put back afterwards, as the context may be the lasting m_hdcBar or one
    // lent by a caller. The text is drawn with SBT_NOBORDERS because the control has already drawn
    // the edges.
    HGDIOBJ hOldFont = ::SelectObject(hdc, MeasuringFont());
    const COLORREF crOld = ::SetTextColor(hdc, ::GetSysColor(COLOR_BTNTEXT));
    ::DrawStatusTextW(hdc, &rc, pane.shown.GetString(), (pane.nShownType & ~SBT_POPOUT) | SBT_NOBORDERS);
    ::SetTextColor(hdc, crOld);
    ::SelectObject(hdc, hOldFont);
}

LRESULT CStatusBar::OnSetText(WPARAM wParam, LPARAM lParam)
{
    // The low byte is the pane and the next one its type: 0x0201 means pane 1 with SBT_POPOUT.
    const int nIndex = LOBYTE(LOWORD(wParam));
    const UINT nType = LOWORD(wParam) & 0xFF00u;
    // The simple mode's text and owner-drawn panes stay with the control.
    if (nIndex >= GetCount() || (nType & SBT_OWNERDRAW) != 0)
        return DefWindowProc(SB_SETTEXTW, wParam, lParam);
    Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    const LPCWSTR text = lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : L"";
    if (pane.nEdgeType != nType)
    {
        // The control draws the pane's edges in the type; its own text stays empty.
        pane.nEdgeType = nType;
        DefWindowProc(SB_SETTEXTW, static_cast<WPARAM>(nIndex) | nType, reinterpret_cast<LPARAM>(L""));
    }
    // The same text in the same type needs no drawing.
    if (pane.nShownType == nType && pane.shown == text)
        return TRUE;
    // Recorded before the check for painting or a hidden bar, so the next paint has the text even
    // if it is not drawn now.
    pane.shown = text;
    pane.nShownType = nType;
    if (m_bPainting || !IsVisible())
        return TRUE;
    if (m_hdcBar != nullptr)
    {
        DrawPaneText(m_hdcBar, nIndex, true);
    }
    else
    {
        // Without a context of its own the bar shows the text at its next paint.
        CRect rc;
        GetItemRect(nIndex, &rc);
        ::InvalidateRect(m_hWnd, &rc, FALSE);
    }
    return TRUE;
}

// Answers from pane.shown, since the control itself holds empty texts for these panes. The
// receiving buffer must have room for the text and its terminator; SB_GETTEXTLENGTHW gives the
// length beforehand.
LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    const int nIndex = static_cast<int>(wParam);
    if (nIndex < 0 || nIndex >= GetCount())
        return DefWindowProc(SB_GETTEXTW, wParam, lParam);
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    if (lParam != 0)
        ::lstrcpyW(reinterpret_cast<LPWSTR>(lParam), pane.shown.GetString());
    // Length in the low word, type in the high word: "NUM" in a raised pane gives 3 and
    // SBT_POPOUT.
    return MAKELRESULT(pane.shown.GetLength(), pane.nShownType);
}

// The length leaves out the terminator and is 0 for a disabled pane, whose shown text is empty.
LRESULT CStatusBar::OnGetTextLength(WPARAM wParam, LPARAM lParam)
{
    const int nIndex = static_cast<int>(wParam);
    if (nIndex < 0 || nIndex >= GetCount())
        return DefWindowProc(SB_GETTEXTLENGTHW, wParam, lParam);
    const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
    return MAKELRESULT(pane.shown.GetLength(), pane.nShownType);
}
