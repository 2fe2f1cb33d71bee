#include "framework/win32/FrameWnd.h"

#include <algorithm>
#include <string>

#include <dde.h>
#include <shellapi.h>

#include "framework/core/CmdUI.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/Document.h"
#include "framework/win32/ControlBar.h"
#include "framework/win32/DC.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MenuCmdUI.h"
#include "framework/win32/MiniFrameWnd.h"
#include "framework/win32/PreviewBar.h"
#include "framework/win32/PreviewView.h"
#include "framework/win32/StatusBar.h"
#include "framework/win32/View.h"
#include "framework/win32/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CLOSE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_SETFOCUS()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_WM_ACTIVATE()
ON_MESSAGE(WM_KV_SETMESSAGESTRING, OnSetMessageString)
ON_MESSAGE(WM_KV_POPMESSAGESTRING, OnPopMessageString)
ON_MESSAGE(WM_KV_IDLEUPDATECMDUI, OnIdleUpdateCmdUIMessage)
ON_MESSAGE(WM_KV_RECALCPARENT, OnRecalcParent)
ON_MESSAGE(WM_KV_ENDPREVIEW, OnEndPreviewMessage)
ON_MESSAGE(WM_DDE_INITIATE, OnDDEInitiate)
ON_MESSAGE(WM_DDE_EXECUTE, OnDDEExecute)
ON_MESSAGE(WM_DDE_TERMINATE, OnDDETerminate)
ON_WM_DROPFILES()
ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
ON_MESSAGE(WM_HELP, OnHelpMessage)
ON_MESSAGE(WM_CAPTURECHANGED, OnHelpCaptureChanged)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnViewBar)
END_MESSAGE_MAP()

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

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    HINSTANCE hRes = AfxGetResourceHandle();
    CString full;
    full.LoadString(nIDResource);
    const int nl = full.Find(TCHAR('\n'));
    m_strTitle = nl >= 0 ? full.Left(nl) : full;

    m_hIcon = ::LoadIconW(hRes, MAKEINTRESOURCEW(nIDResource));
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), m_hIcon);
    m_hMenuDefault = ::LoadMenuW(hRes, MAKEINTRESOURCEW(nIDResource));
    m_hAccelTable = ::LoadAcceleratorsW(hRes, MAKEINTRESOURCEW(nIDResource));
    // The object may be gone after a failed creation, so nothing of it is touched then.
    HMENU hMenu = m_hMenuDefault;
    if (!CreateEx(0, cls, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr, hMenu, pContext))
    {
        if (hMenu != nullptr)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // The status bar does not exist yet; the idle text arrives once the loop runs.
    PostMessage(WM_KV_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    auto* pView = static_cast<CWnd*>(pContext->m_pNewViewClass->CreateObjectOf(RUNTIME_CLASS(CWnd)));
    if (pView == nullptr)
        return nullptr;
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;  // the view deleted itself with its window
    return pView;
}

void CFrameWnd::OnDestroy()
{
    if (m_hMenuDefault != nullptr && ::GetMenu(m_hWnd) == m_hMenuDefault)
        ::SetMenu(m_hWnd, nullptr);
}

void CFrameWnd::PostNcDestroy()
{
    if (m_hMenuDefault != nullptr)
        ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = nullptr;
    CDocTemplate* pTemplate = m_pDocTemplate;
    m_pDocTemplate = nullptr;
    if (pTemplate != nullptr && pTemplate->GetOpenFrame() == this)
        pTemplate->OnFrameDestroyed();
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this)
    {
        pApp->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    delete this;
}

void CFrameWnd::OnClose()
{
    // Closing the window while previewing closes the preview.
    if (IsInPreviewMode())
    {
        EndPrintPreview(FALSE);
        return;
    }
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != nullptr && !pDoc->SaveModified())
        return;
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The panes and bars cover the client; only a frame without them shows its face.
    if (GetDescendantWindow(AFX_IDW_PANE_FIRST) != nullptr)
        return TRUE;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CFrameWnd::OnSetFocus(HWND)
{
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr)
        ::SetFocus(m_pViewActive->m_hWnd);
}

void CFrameWnd::OnActivate(UINT nState, HWND, BOOL bMinimized)
{
    Default();
    if (nState != WA_INACTIVE && !bMinimized && m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr)
        ::SetFocus(m_pViewActive->m_hWnd);
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = pViewNew;
    if (bNotify && pViewOld != nullptr && pViewOld->m_hWnd != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (bNotify && pViewNew != nullptr && pViewNew->m_hWnd != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    if (m_pViewActive == nullptr)
    {
        CWnd* pPane = GetDescendantWindow(AFX_IDW_PANE_FIRST);
        if (pPane != nullptr && pPane->IsKindOf(RUNTIME_CLASS(CView)))
            SetActiveView(static_cast<CView*>(pPane), FALSE);
        else if (pDoc != nullptr && !pDoc->GetViews().empty())
            SetActiveView(pDoc->GetViews().front(), FALSE);
    }
    if (bMakeVisible)
    {
        SendMessageToDescendants(WM_KV_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
        if (m_pViewActive != nullptr)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
    {
        CWinApp* pApp = AfxGetApp();
        if (!IsWindowVisible())
            nCmdShow = (pApp != nullptr && pApp->m_pMainWnd == this) ? pApp->GetCmdShow() : SW_SHOWNORMAL;
        else if (::IsIconic(m_hWnd))
            nCmdShow = SW_RESTORE;
        else
            nCmdShow = SW_SHOW;
    }
    ShowWindow(nCmdShow);
    if (IsWindowVisible())
    {
        BringWindowToTop();
        ::SetForegroundWindow(m_hWnd);
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    CDocument* pDoc = GetActiveDocument();
    if (pDoc == nullptr && m_pDocTemplate != nullptr)
        pDoc = m_pDocTemplate->GetOpenDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDoc != nullptr)
    {
        if (GetStyle() & FWS_PREFIXTITLE)
            title = pDoc->GetTitle() + _T(" - ") + m_strTitle;
        else
            title = m_strTitle + _T(" - ") + pDoc->GetTitle();
    }
    if (GetWindowText() != title)
        SetWindowText(title);
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockSites |= dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    DWORD side = 0;
    switch (nDockBarID)
    {
    case AFX_IDW_DOCKBAR_TOP:
        side = CBRS_ALIGN_TOP;
        break;
    case AFX_IDW_DOCKBAR_BOTTOM:
        side = CBRS_ALIGN_BOTTOM;
        break;
    case AFX_IDW_DOCKBAR_LEFT:
        side = CBRS_ALIGN_LEFT;
        break;
    case AFX_IDW_DOCKBAR_RIGHT:
        side = CBRS_ALIGN_RIGHT;
        break;
    default:
    {
        // The bar's own edge if the frame and the bar allow it, else the first edge both allow.
        const DWORD allowed = pBar->GetDockingStyle() & m_dwDockSites;
        const DWORD own = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
        const DWORD order[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
        for (DWORD s : order)
            if (side == 0 && (own & s) && (allowed & s))
                side = s;
        for (DWORD s : order)
            if (side == 0 && (allowed & s))
                side = s;
        if (side == 0)
            side = CBRS_ALIGN_TOP;
        break;
    }
    }
    if (pBar->IsFloating())
        pBar->EndFloating(this);
    pBar->SetBarStyle((pBar->GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | side);
    pBar->m_pDockSite = this;
    AddControlBar(pBar);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint ptScreen)
{
    pBar->m_pDockSite = this;
    AddControlBar(pBar);
    pBar->FloatAt(ptScreen);
    RecalcLayout();
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end())
        m_bars.push_back(pBar);
    pBar->m_pDockSite = this;
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pBar), m_bars.end());
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* pBar : m_bars)
        if (pBar->m_hWnd != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // A floating bar's window shows and hides with it.
    if (CMiniFrameWnd* pMini = pBar->GetFloatingFrame())
        pMini->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (bDelay)
        PostMessage(WM_KV_RECALCPARENT);
    else
        RecalcLayout();
}

LRESULT CFrameWnd::OnRecalcParent(WPARAM, LPARAM)
{
    RecalcLayout();
    return 0;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_hWnd == nullptr || m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = true;
    CRect rc;
    GetClientRect(&rc);
    HDWP hdwp = ::BeginDeferWindowPos(static_cast<int>(m_bars.size()) + 1);
    // Status bars take the bottom-most strip, then the docked bars their edges in order.
    for (CControlBar* pBar : m_bars)
        if (pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)) && !pBar->IsFloating())
            pBar->LayoutIn(rc, hdwp);
    for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT})
        for (CControlBar* pBar : m_bars)
            if (!pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)) && !pBar->IsFloating() &&
                (pBar->GetBarStyle() & CBRS_ALIGN_ANY) == side)
                pBar->LayoutIn(rc, hdwp);
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    m_rcPane = rc;
    if (HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
    {
        if (hdwp != nullptr)
            hdwp = ::DeferWindowPos(hdwp, hPane, nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
        else
            ::SetWindowPos(hPane, nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    m_bInRecalcLayout = false;
}

CString CFrameWnd::GetPromptText(UINT nID)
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

bool CFrameWnd::GetTipText(UINT nID, CString& rTip)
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

void CFrameWnd::SetMessageText(LPCTSTR pszText)
{
    CControlBar* pBar = GetControlBar(AFX_IDW_STATUS_BAR);
    if (pBar != nullptr && pBar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
        static_cast<CStatusBar*>(pBar)->SetPaneText(0, pszText);
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SetMessageText(GetPromptText(nID));
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = static_cast<UINT>(wParam);
    if (nID == AFX_IDS_IDLEMESSAGE)
        ShowIdleMessage();
    else if (nID != 0)
        SetMessageText(nID);
    else
        SetMessageText(reinterpret_cast<LPCTSTR>(lParam));
    m_nIDTracking = nID == AFX_IDS_IDLEMESSAGE ? 0 : nID;
    return 0;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM, LPARAM)
{
    m_nIDTracking = 0;
    ShowIdleMessage();
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu)
{
    if (nFlags == 0xFFFF && hMenu == nullptr)
    {
        // The menu closed.
        m_nIDTracking = 0;
        m_nIDHelpPopup = 0;
        ShowIdleMessage();
        return;
    }
    // A highlighted submenu has no command of its own: its help is that of its first command.
    m_nIDHelpPopup = (nFlags & MF_POPUP) && hMenu != nullptr ? FirstCommandOf(::GetSubMenu(hMenu, static_cast<int>(nItemID)))
                                                              : 0;
    UINT nPrompt = 0;
    if (!(nFlags & (MF_POPUP | MF_SEPARATOR)))
        nPrompt = (nFlags & MF_SYSMENU) ? PromptIdForSysCommand(nItemID) : nItemID;
    // While previewing, the system menu's Close closes the preview.
    if ((nFlags & MF_SYSMENU) && nPrompt == AFX_IDS_SCCLOSE && IsInPreviewMode())
        nPrompt = AFX_IDS_PREVIEW_CLOSE;
    m_nIDTracking = nPrompt;
    SetMessageText(nPrompt);
}

void CFrameWnd::OnInitMenuPopup(HMENU hMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu)
        return;
    int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; ++i)
    {
        const UINT id = ::GetMenuItemID(hMenu, i);
        if (id == 0 || id == static_cast<UINT>(-1))
            continue;  // separator or submenu
        CMenuCmdUI ui(hMenu, static_cast<UINT>(i));
        ui.m_nIndexMax = static_cast<UINT>(n);
        ui.DoUpdate(this, TRUE);
        // A handler that put items in (the recent files) says where it stopped.
        i = static_cast<int>(ui.m_nIndex);
        n = static_cast<int>(ui.m_nIndexMax);
    }
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (m_hWnd == nullptr || !IsWindowVisible())
        return;
    // Bars are asked in a copy: an update handler may add or remove bars.
    const std::vector<CControlBar*> bars = m_bars;
    for (CControlBar* pBar : bars)
        if (pBar->m_hWnd != nullptr && pBar->IsVisible())
            pBar->OnUpdateCmdUI(this, TRUE);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUIMessage(WPARAM, LPARAM)
{
    OnIdleUpdateCmdUI();
    return 0;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr)
    {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnViewBar(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    if (pBar != nullptr)
        ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr &&
        m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::IsCommandEnabled(UINT nID)
{
    CTestCmdUI state;
    state.m_nID = nID;
    OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state.m_bEnabled;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    if (lParam == 0)
    {
        // From a menu (0) or an accelerator (1): refused while the command is disabled.
        if (nCode > 1 || !IsCommandEnabled(nID))
            return TRUE;
    }
    else if (nCode == BN_CLICKED)
    {
        // A bar's button, pressed before its state caught up with the command's, is refused too.
        CWnd* pControl = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
        if (pControl != nullptr && pControl->IsKindOf(RUNTIME_CLASS(CControlBar)) && !IsCommandEnabled(nID))
            return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::TranslateAccelerators(const MSG* pMsg)
{
    if (m_hAccelTable == nullptr || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    ACCEL table[kMaxAccelerators];
    const int n = ::CopyAcceleratorTableW(m_hAccelTable, table, kMaxAccelerators);
    BYTE mods = 0;
    if (::GetKeyState(VK_SHIFT) < 0)
        mods |= FSHIFT;
    if (::GetKeyState(VK_CONTROL) < 0)
        mods |= FCONTROL;
    if (::GetKeyState(VK_MENU) < 0)
        mods |= FALT;
    for (int i = 0; i < n; ++i)
    {
        const ACCEL& a = table[i];
        if ((a.fVirt & FVIRTKEY) && a.key == pMsg->wParam && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == mods)
        {
            // Carried out only while its update handler leaves it enabled.
            if (IsCommandEnabled(a.cmd))
                SendMessage(WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_bHelpMode && PreTranslateHelpMode(pMsg))
        return TRUE;
    // Escape ends print preview wherever the keyboard is in the frame.
    if (IsInPreviewMode() && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        PostMessage(WM_KV_ENDPREVIEW, FALSE);
        return TRUE;
    }
    // The preview bar's underlined letters press its buttons, with Alt or without.
    if (IsInPreviewMode() && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
        ::GetKeyState(VK_CONTROL) >= 0 && m_pPreviewState->pPreviewBar != nullptr &&
        m_pPreviewState->pPreviewBar->PressMnemonic(static_cast<UINT>(pMsg->wParam)))
        return TRUE;
    return TranslateAccelerators(pMsg);
}

// The main frame is the window that serves the application's DDE conversations.
LRESULT CFrameWnd::OnDDEInitiate(WPARAM wParam, LPARAM lParam)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pMainWnd != this)
        return 0;
    return pApp->GetDdeServer().OnInitiate(m_hWnd, wParam, lParam);
}

LRESULT CFrameWnd::OnDDEExecute(WPARAM wParam, LPARAM lParam)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 0;
    return pApp->GetDdeServer().OnExecute(m_hWnd, wParam, lParam, [this, pApp](LPCTSTR pszCommand) {
        // A request from outside (open, print) finds the frame as it is outside preview.
        EndPrintPreview(FALSE);
        return pApp->OnDDECommand(pszCommand);
    });
}

LRESULT CFrameWnd::OnDDETerminate(WPARAM wParam, LPARAM)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 0;
    return pApp->GetDdeServer().OnTerminate(m_hWnd, wParam);
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    ::SetActiveWindow(m_hWnd);
    ::SetForegroundWindow(m_hWnd);
    EndPrintPreview(FALSE);
    CWinApp* pApp = AfxGetApp();
    const UINT count = ::DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count && pApp != nullptr; ++i)
    {
        const UINT len = ::DragQueryFileW(hDropInfo, i, nullptr, 0);
        std::wstring name(len + 1, L'\0');
        ::DragQueryFileW(hDropInfo, i, name.data(), len + 1);
        name.resize(len);
        pApp->OpenDocumentFile(name.c_str());
    }
    ::DragFinish(hDropInfo);
}

LRESULT CFrameWnd::OnSysColorChange(WPARAM wParam, LPARAM lParam)
{
    // The bars map their images to the system's colours again.
    SendMessageToDescendants(WM_SYSCOLORCHANGE, wParam, lParam, TRUE);
    return Default();
}
