/*
 * Runs a top-level frame window from creation to its own deletion, handing much of the work to the
 * parts it owns. LoadFrame reads the resources and creates the window, OnCreate makes the client
 * view, InitialUpdateFrame picks the active view and can show the frame, and PostNcDestroy frees
 * the object. Commands go to the active view, then the frame, then the application. The frame that
 * is the application's m_pMainWnd has further duties: it answers DDE initiation, and its end is
 * the end of the program.
 */
#include "framework/win32/FrameWnd.h"

#include <string>

#include <dde.h>
#include <shellapi.h>

#include "framework/core/AppServices.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/Document.h"
#include "framework/core/HelpBook.h"
#include "framework/win32/FrameworkMessages.h"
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
ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
ON_MESSAGE(WM_ENDSESSION, OnEndSession)
ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
ON_MESSAGE(WM_HELP, OnHelpMessage)
ON_MESSAGE(WM_CAPTURECHANGED, OnHelpCaptureChanged)
ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnViewBar)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
{
    // The values are matched to CFrameSite::Parts by position, so their order must follow that
    // struct. The frame itself serves as both the window and the command target.
    SetParts({this, this, &m_views, &m_help, &m_preview, &m_messageLine, &m_accelerators, &m_frameBars});
}

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    HINSTANCE hRes = AfxGetResourceHandle();
    CString full;
    full.LoadString(nIDResource);
    // Only the first field becomes the title: for "Editor\nDoc" nl is 6 and Left(6) gives
    // "Editor". A string without a newline is used whole.
    const int nl = full.Find(TCHAR('\n'));
    m_strTitle = nl >= 0 ? full.Left(nl) : full;

    m_hIcon = ::LoadIconW(hRes, MAKEINTRESOURCEW(nIDResource));
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), m_hIcon);
    m_hMenuDefault = ::LoadMenuW(hRes, MAKEINTRESOURCEW(nIDResource));
    m_hAccelTable = ::LoadAcceleratorsW(hRes, MAKEINTRESOURCEW(nIDResource));
    // A failed creation ends in PostNcDestroy, which destroys the menu and the
    // object; nothing of them is touched afterwards.
    return CreateEx(0, cls, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr, m_hMenuDefault, pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // FWS_ADDTOTITLE brings FWS_PREFIXTITLE with it, so OnUpdateFrameTitle puts the document's
    // title first in frames created through here.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // Returning -1 from WM_CREATE makes the system destroy the window, and CreateEx in LoadFrame
    // then fails.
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
    // The system destroys a menu that is still attached when its window goes. Detaching the
    // default menu leaves it to PostNcDestroy alone, which would otherwise destroy it a second
    // time.
    if (m_hMenuDefault != nullptr && ::GetMenu(m_hWnd) == m_hMenuDefault)
        ::SetMenu(m_hWnd, nullptr);
}

void CFrameWnd::PostNcDestroy()
{
    if (m_hMenuDefault != nullptr)
        ::DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = nullptr;
    CDocTemplate* pTemplate = m_pDocTemplate;
    // Cleared before the template is called, and the template is told only if this is the frame it
    // holds as open. The object deletes itself at the end of this method, so a frame must be made
    // with new and nothing may use it afterwards.
    m_pDocTemplate = nullptr;
    if (pTemplate != nullptr && pTemplate->GetOpenFrame() == this)
        pTemplate->OnFrameDestroyed();
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this)
    {
        // Only the main window's end posts the quit message that stops the message loop; other
        // frames just delete themselves.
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
    m_frameBars.EraseClient(pDC);
    return TRUE;
}

void CFrameWnd::OnSetFocus(HWND)
{
    m_views.FocusActive();
}

void CFrameWnd::OnActivate(UINT nState, HWND hOther, BOOL bMinimized)
{
    // Packed again as WM_ACTIVATE carries it: the state in the low word, the minimized flag in the
    // high word. The default handling gives the focus to the frame itself, so it has to run before
    // the view takes the focus.
    DefWindowProc(WM_ACTIVATE, MAKEWPARAM(nState, bMinimized), reinterpret_cast<LPARAM>(hOther));
    if (nState != WA_INACTIVE && !bMinimized)
        m_views.FocusActive();
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* pView = GetActiveView();
    return pView != nullptr ? pView->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // A view that is already active is kept. SetFirstActive notifies nobody, so the OnActivateView
    // call below is what tells the view, after its initial update and only when the frame is made
    // visible.
    if (GetActiveView() == nullptr && pDoc != nullptr)
        m_views.SetFirstActive(pDoc->GetViews(), GetDescendantWindow(AFX_IDW_PANE_FIRST));
    if (bMakeVisible)
    {
        SendMessageToDescendants(WM_KV_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
        if (CView* pView = GetActiveView())
            pView->OnActivateView(TRUE, pView, pView);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // With -1 the present state decides: a hidden main window takes the application's GetCmdShow,
    // another hidden frame SW_SHOWNORMAL, a minimized one SW_RESTORE and a visible one SW_SHOW.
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

void CFrameWnd::OnDocumentTitleChanged()
{
    if (m_hWnd != nullptr)
        OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::UpdateHiddenViews()
{
    if (m_hWnd != nullptr)
        SendMessageToDescendants(WM_KV_INITIALUPDATE, 0, 0, TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    CDocument* pDoc = GetActiveDocument();
    if (pDoc == nullptr && m_pDocTemplate != nullptr)
        pDoc = m_pDocTemplate->GetOpenDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && pDoc != nullptr)
    {
        // For a document "Report" in a frame titled "Editor" this gives "Report - Editor", and the
        // other branch "Editor - Report".
        if (GetStyle() & FWS_PREFIXTITLE)
            title = pDoc->GetTitle() + _T(" - ") + m_strTitle;
        else
            title = m_strTitle + _T(" - ") + pDoc->GetTitle();
    }
    if (GetWindowText() != title)
        SetWindowText(title);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // The page text is renewed before the message line is touched, here as in the pop, menu and
    // idle methods, because the idle text may be the preview's pages.
    m_preview.UpdatePageText();
    m_messageLine.Track(static_cast<UINT>(wParam), reinterpret_cast<LPCTSTR>(lParam));
    return 0;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM, LPARAM)
{
    m_preview.UpdatePageText();
    m_messageLine.Pop();
    return 0;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu)
{
    m_preview.UpdatePageText();
    m_messageLine.OnMenuSelect(nItemID, nFlags, hMenu);
}

void CFrameWnd::ShowIdleMessage()
{
    m_preview.UpdatePageText();
    m_messageLine.ShowIdle();
}

LRESULT CFrameWnd::OnHelpMessage(WPARAM, LPARAM lParam)
{
    return m_help.OnHelpInfo(reinterpret_cast<const HELPINFO*>(lParam));
}

LRESULT CFrameWnd::OnHelpCaptureChanged(WPARAM wParam, LPARAM lParam)
{
    m_help.OnCaptureChanged(reinterpret_cast<HWND>(lParam));
    return DefWindowProc(WM_CAPTURECHANGED, wParam, lParam);
}

void CFrameWnd::OnHelp()
{
    m_help.ShowCurrentContext(GetActiveView());
}

DWORD CFrameWnd::GetHelpContextAt(POINT) const
{
    // The point plays no part: the whole frame has one context, so resource id 128 gives
    // HID_BASE_RESOURCE + 128.
    return HID_BASE_RESOURCE + m_nIDResource;
}

void CFrameWnd::OnInitMenuPopup(HMENU hMenu, UINT, BOOL bSysMenu)
{
    if (!bSysMenu)
        m_commands.UpdateMenu(hMenu);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUIMessage(WPARAM, LPARAM)
{
    OnIdleUpdateCmdUI();
    return 0;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first TRUE ends the search, so a view can take over a command that the frame or the
    // application also handles. A view without a window is passed over.
    CView* pView = GetActiveView();
    if (pView != nullptr && pView->m_hWnd != nullptr && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A refused command counts as handled and does not reach CWnd::OnCommand.
    return m_commands.Refuses(wParam, lParam) || CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Help mode has the first claim on a message, then the preview; the accelerators see only what
    // both let through.
    if (m_help.PreTranslateMessage(pMsg))
        return TRUE;
    if (m_preview.PreTranslateMessage(pMsg))
        return TRUE;
    return m_commands.TranslateKeys(m_hAccelTable, *pMsg);
}

// The main frame is the window that serves the application's DDE conversations.
LRESULT CFrameWnd::OnDDEInitiate(WPARAM wParam, LPARAM lParam)
{
    CWinApp* pApp = AfxGetApp();
    // WM_DDE_INITIATE is broadcast to top-level windows, so each frame may receive it; the others
    // stay silent and leave the answer to the main one.
    if (pApp == nullptr || pApp->m_pMainWnd != this)
        return 0;
    return pApp->GetDdeServer().OnInitiate(m_hWnd, wParam, lParam);
}

LRESULT CFrameWnd::OnDDEExecute(WPARAM wParam, LPARAM lParam)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 0;
    // The preview is ended inside the callback, so it closes only if OnExecute goes on to run a
    // command.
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
    // Files dropped while an open, a save, a print job or a modal loop is
    // under way are not opened: they could interrupt it half-way.
    if (AfxGetAppServices()->IsBusy())
    {
        ::DragFinish(hDropInfo);
        return;
    }
    ::SetActiveWindow(m_hWnd);
    ::SetForegroundWindow(m_hWnd);
    EndPrintPreview(FALSE);
    CWinApp* pApp = AfxGetApp();
    const UINT count = ::DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count && pApp != nullptr; ++i)
    {
        // The length leaves out the terminator: a path of 7 characters needs a buffer of 8, and
        // resize cuts it back to 7 so that no null stays in the string.
        const UINT len = ::DragQueryFileW(hDropInfo, i, nullptr, 0);
        std::wstring name(len + 1, L'\0');
        ::DragQueryFileW(hDropInfo, i, name.data(), len + 1);
        name.resize(len);
        pApp->OpenDocumentFile(name.c_str());
    }
    ::DragFinish(hDropInfo);
}

LRESULT CFrameWnd::OnEndPreviewMessage(WPARAM wParam, LPARAM)
{
    EndPrintPreview(wParam != 0);
    return 0;
}

LRESULT CFrameWnd::OnQueryEndSession(WPARAM, LPARAM)
{
    // The session may end when the document may go, as when the window is closed.
    CDocument* pDoc = GetActiveDocument();
    return pDoc == nullptr || pDoc->SaveModified();
}

LRESULT CFrameWnd::OnEndSession(WPARAM wParam, LPARAM)
{
    // The system ends the process without destroying the windows: the main
    // window ends the run here as the end of the message loop would.
    CWinApp* pApp = AfxGetApp();
    // wParam is 0 when the session goes on after all, for instance because another program
    // refused; the run must not be ended then.
    if (wParam != 0 && pApp != nullptr && pApp->m_pMainWnd == this)
        pApp->ExitInstance();
    return 0;
}

// The system sends this message to top-level windows only, so the child windows depend on the
// forwarding here.
LRESULT CFrameWnd::OnSysColorChange(WPARAM wParam, LPARAM lParam)
{
    // The bars map their images to the system's colours again.
    SendMessageToDescendants(WM_SYSCOLORCHANGE, wParam, lParam, TRUE);
    return DefWindowProc(WM_SYSCOLORCHANGE, wParam, lParam);
}

LRESULT CFrameWnd::OnRecalcParent(WPARAM, LPARAM)
{
    RecalcLayout();
    return 0;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    m_frameBars.UpdateBarCommand(pCmdUI);
}

void CFrameWnd::OnViewBar(UINT nID)
{
    m_frameBars.ToggleBar(nID);
}
