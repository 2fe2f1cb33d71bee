/*
 * Builds a row of equally wide push buttons and ties them to the commands of a frame. Create makes
 * the window, measures the texts to fix one button size, and only then creates the buttons, since
 * layout and size calculation both rest on that size. A click arrives in OnCommand and goes on to
 * the dock site as a command with the button's ID. In the other direction OnUpdateCmdUI wraps each
 * button in a CButtonCmdUI, which writes the enabled state and the text back to the control.
 * PressMnemonic turns a key into the same click.
 */
#include "framework/win32/PreviewBar.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "framework/core/CmdUI.h"
#include "framework/win32/DCSelection.h"
#include "framework/win32/FrameSite.h"

IMPLEMENT_DYNAMIC(CPreviewBar, CControlBar)

namespace {

struct ButtonInfo
{
    UINT nID;
    LPCWSTR pszText;
};

// The order here is the order on the screen, because Create stores the buttons in it and
// LayoutButtons places them from left to right.
const ButtonInfo kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, L"&Print..."},  {AFX_ID_PREVIEW_NEXT, L"&Next Page"},
    {AFX_ID_PREVIEW_PREV, L"Pre&v Page"},  {AFX_ID_PREVIEW_NUMPAGE, L"&Two Page"},
    {AFX_ID_PREVIEW_ZOOMIN, L"Zoom &In"},  {AFX_ID_PREVIEW_ZOOMOUT, L"Zoom &Out"},
    {AFX_ID_PREVIEW_CLOSE, L"&Close"},
};

// Texts a button can take later; its width is made for them too.
const LPCWSTR kOtherTexts[] = {L"&One Page"};

// Characters of a button's text that are read back, the terminating null included.
constexpr int kMaxButtonText = 64;

constexpr int kGap = 6;        // between buttons and around the row
constexpr int kPadX = 12;      // beside a button's text
constexpr int kPadY = 7;       // above and below it together

// The state of one button of the bar.
class CButtonCmdUI : public CCmdUI
{
public:
    explicit CButtonCmdUI(HWND hButton) : m_hButton(hButton) {}

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        if (!bOn && ::GetFocus() == m_hButton)
        {
            // The keyboard goes back to the frame's view rather than to nowhere.
            HWND hFrame = ::GetParent(::GetParent(m_hButton));
            ::SetFocus(hFrame);
        }
        // Updates come again and again, so the button is touched only when its state really
        // changes, which spares needless repainting. Both sides are made bool first, as a true
        // BOOL need not be 1.
        if ((::IsWindowEnabled(m_hButton) != FALSE) != (bOn != FALSE))
            ::EnableWindow(m_hButton, bOn);
    }
    void SetCheck(int) override {}
    void SetText(LPCTSTR pszText) override
    {
        wchar_t now[kMaxButtonText] = L"";
        ::GetWindowTextW(m_hButton, now, kMaxButtonText);
        // Written only when it differs, for the same reason as the enabled state.
        if (::lstrcmpW(now, pszText) != 0)
            ::SetWindowTextW(m_hButton, pszText);
    }

private:
    HWND m_hButton;
};

}  // namespace

CPreviewBar::~CPreviewBar()
{
    if (m_hFont != nullptr)
        ::DeleteObject(m_hFont);
}

BOOL CPreviewBar::Create(CWnd* pParentWnd, UINT nID)
{
    const DWORD dwWndStyle = SplitStyle(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | CBRS_TOP);
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    if (!CWnd::CreateEx(0, cls, nullptr, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;

    m_hFont = AfxCreateMessageFont();
    // When no message font could be made, the stock font is used and m_hFont stays null, so the
    // destructor deletes only a font that the bar owns.
    HFONT hFont = m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));

    // Every button is as wide as the widest text any of them shows.
    TEXTMETRICW tm = {};
    int cxText = 0;
    {
        CClientDC dc(this);
        const CDCSelection font(dc, hFont);
        ::GetTextMetricsW(dc.m_hDC, &tm);
        // DT_CALCRECT measures without drawing. As DT_NOPREFIX is not given, the '&' before an
        // underlined letter adds no width.
        auto measure = [&](LPCWSTR psz) {
            RECT rc = {0, 0, 0, 0};
            ::DrawTextW(dc.m_hDC, psz, -1, &rc, DT_CALCRECT | DT_SINGLELINE);
            cxText = std::max(cxText, static_cast<int>(rc.right - rc.left));
        };
        for (const ButtonInfo& b : kButtons)
            measure(b.pszText);
        for (LPCWSTR psz : kOtherTexts)
            measure(psz);
    }
    // A widest text of 60 pixels and a text height of 16 give 60 + 2 * 12 = 84 by 16 + 2 * 7 = 30.
    m_sizeButton = CSize(cxText + 2 * kPadX, tm.tmHeight + 2 * kPadY);

    for (const ButtonInfo& b : kButtons)
    {
        // For a child window the menu argument carries the control ID, which GetButton,
        // OnUpdateCmdUI and the click's WM_COMMAND read back later.
        HWND hButton = ::CreateWindowExW(0, L"BUTTON", b.pszText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                         0, 0, m_sizeButton.cx, m_sizeButton.cy, m_hWnd,
                                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(b.nID)),
                                         ::GetModuleHandleW(nullptr), nullptr);
        if (hButton == nullptr)
        {
            DestroyWindow();  // and the object with it, as after any failed creation
            return FALSE;
        }
        ::SendMessageW(hButton, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
        m_buttons.push_back(hButton);
    }
    AttachToFrame();
    LayoutButtons();
    return TRUE;
}

void CPreviewBar::PostNcDestroy()
{
    delete this;
}

HWND CPreviewBar::GetButton(UINT nID) const
{
    for (HWND h : m_buttons)
        if (static_cast<UINT>(::GetDlgCtrlID(h)) == nID)
            return h;
    return nullptr;
}

CSize CPreviewBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    const CRect in = CalcInsets(TRUE);
    const int n = static_cast<int>(m_buttons.size());
    // There is a gap before each button and one after the last. Seven buttons of 84 pixels need 7
    // * 84 + 8 * 6 = 636, plus the insets. Stretching can only widen this to the site's client,
    // never cut the row.
    int cx = n * m_sizeButton.cx + (n + 1) * kGap + in.left + in.right;
    if (bStretch && m_pDockSite != nullptr && m_pDockSite->GetSiteWnd().m_hWnd != nullptr)
    {
        CRect rc;
        m_pDockSite->GetSiteWnd().GetClientRect(&rc);
        cx = std::max(cx, static_cast<int>(rc.Width()));
    }
    return CSize(cx, m_sizeButton.cy + 2 * kGap + in.top + in.bottom);
}

void CPreviewBar::LayoutButtons()
{
    int x = kGap;
    for (HWND h : m_buttons)
    {
        ::SetWindowPos(h, nullptr, x, kGap, m_sizeButton.cx, m_sizeButton.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        x += m_sizeButton.cx + kGap;
    }
}

BOOL CPreviewBar::PressMnemonic(UINT vk)
{
    if (!((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
        return FALSE;
    for (HWND h : m_buttons)
    {
        wchar_t text[kMaxButtonText] = L"";
        ::GetWindowTextW(h, text, kMaxButtonText);
        const wchar_t* amp = std::wcschr(text, L'&');
        // A doubled '&' stands for the character itself and underlines nothing, so the pair is
        // skipped: in "A&&B &C" the search ends at the '&' before C.
        while (amp != nullptr && amp[1] == L'&')
            amp = std::wcschr(amp + 2, L'&');
        if (amp == nullptr || static_cast<UINT>(std::towupper(amp[1])) != vk)
            continue;
        // The first button with the letter decides. If it is disabled or hidden, the key is
        // reported as not used and later buttons are not tried.
        if (!::IsWindowEnabled(h) || !::IsWindowVisible(h))
            return FALSE;
        ::SendMessageW(h, BM_CLICK, 0, 0);
        return TRUE;
    }
    return FALSE;
}

void CPreviewBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    for (HWND h : m_buttons)
    {
        CButtonCmdUI ui(h);
        ui.m_nID = static_cast<UINT>(::GetDlgCtrlID(h));
        ui.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CPreviewBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Menu and accelerator commands carry no control handle and go to the base class. The BM_CLICK
    // sent by PressMnemonic ends up here as well, as an ordinary click.
    if (HIWORD(wParam) != BN_CLICKED || lParam == 0)
        return CControlBar::OnCommand(wParam, lParam);
    // The command may destroy the bar and this object with it, so the handles are kept in locals
    // and no member is read after the command has been sent.
    const HWND hButton = reinterpret_cast<HWND>(lParam);
    CFrameSite* pFrame = m_pDockSite;
    if (pFrame != nullptr && pFrame->GetSiteWnd().m_hWnd != nullptr)
    {
        const HWND hFrame = pFrame->GetSiteWnd().m_hWnd;
        ::SendMessageW(hFrame, WM_COMMAND, MAKEWPARAM(LOWORD(wParam), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
        // The keyboard stays with the preview, not with the button.
        if (::IsWindow(hButton) && ::GetFocus() == hButton)
            ::SetFocus(hFrame);
    }
    return TRUE;
}
