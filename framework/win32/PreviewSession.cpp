/*
 * Switches a frame from its normal windows to a print preview and back. Begin checks its
 * arguments, PutAway records and hides what is in the way, and Open makes the preview windows and
 * starts the job; End calls Close, which undoes this from the recorded members. m_bActive guards
 * both ends: a second Begin is refused, a second End does nothing, and a failed Open is undone
 * through End too. The view and bar pointers are borrowed, since those objects go with their
 * windows.
 */
#include "framework/win32/PreviewSession.h"

#include "framework/core/FrameworkIds.h"
#include "framework/win32/Accelerators.h"
#include "framework/win32/ActiveView.h"
#include "framework/win32/BarDocking.h"
#include "framework/win32/ControlBar.h"
#include "framework/win32/FrameHelp.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MessageLine.h"
#include "framework/win32/MiniFrameWnd.h"
#include "framework/win32/PreviewBar.h"
#include "framework/win32/PreviewView.h"
#include "framework/win32/PrintInfo.h"

namespace {

// A bar and its floating window, if it has one.
void ShowBar(CControlBar* pBar, int nCmdShow)
{
    // The floating frame is a popup window of its own, so hiding the bar inside would leave an
    // empty frame on the screen.
    pBar->ShowWindow(nCmdShow);
    if (CMiniFrameWnd* pMini = pBar->GetFloatingFrame())
        pMini->ShowWindow(nCmdShow);
}

}  // namespace

CPreviewSession::CPreviewSession(CFrameSite& site) : m_site(site)
{
}

CPreviewSession::~CPreviewSession() = default;

BOOL CPreviewSession::Begin(CView* pPrintView, CPrintInfo* pInfo, const CRuntimeClass* pPreviewViewClass)
{
    // Ownership is taken before the first check, so each early return frees the job's data.
    std::unique_ptr<CPrintInfo> info(pInfo);
    if (m_site.GetSiteWnd().m_hWnd == nullptr || m_bActive || pPrintView == nullptr || pPreviewViewClass == nullptr)
        return FALSE;
    auto* pPreview = static_cast<CPreviewView*>(pPreviewViewClass->CreateObjectOf(RUNTIME_CLASS(CPreviewView)));
    // Nothing in the frame has changed up to here, so this failure needs no undoing.
    if (pPreview == nullptr)
        return FALSE;
    m_site.GetHelp().EndMode();
    PutAway(pPrintView);
    // The frame is in preview from here on, while the preview's windows are made.
    m_bActive = true;
    m_site.GetMessageLine().SetPreviewMode(true);
    if (!Open(pPreview, std::move(info)))
    {
        // End acts because m_bActive is already set, and Close passes over a preview window or bar
        // that was never recorded.
        End(FALSE);
        return FALSE;
    }
    UpdatePageText();
    m_site.GetMessageLine().Untrack();
    m_site.GetMessageLine().ShowIdle();
    return TRUE;
}

void CPreviewSession::End(BOOL bPrintAfter)
{
    if (!m_bActive)
        return;
    // Cleared before the windows go, so that a call to End made while they are being destroyed
    // returns at once.
    m_bActive = false;
    m_site.GetMessageLine().SetPreviewMode(false);
    // Close resets m_pPrintView, so the pointer is kept here for the print command, which is sent
    // only when the normal windows are back.
    CView* pPrintView = m_pPrintView;
    Close();
    m_site.GetMessageLine().Untrack();
    m_site.GetMessageLine().ShowIdle();
    if (bPrintAfter && pPrintView != nullptr && pPrintView->m_hWnd != nullptr)
        pPrintView->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);
}

void CPreviewSession::PutAway(CView* pPrintView)
{
    CWnd& frame = m_site.GetSiteWnd();
    m_pPrintView = pPrintView;
    // The bars that stay in preview (the status bar) stay as they are.
    m_bars.clear();
    for (CControlBar* pBar : m_site.GetDocking().GetAll())
    {
        const bool bShown = pBar->IsVisible() != FALSE;
        // The state is noted before hiding, so Close can tell the bars hidden here from those that
        // were hidden already.
        m_bars.emplace_back(pBar, bShown);
        if (bShown && !pBar->StaysInPreview())
            ShowBar(pBar, SW_HIDE);
    }
    // No menu and no keys of the program while previewing.
    m_hMenu = ::GetMenu(frame.m_hWnd);
    // SetMenu only detaches the old menu and does not destroy it, so the handle stays good for
    // Close to put back.
    if (m_hMenu != nullptr)
        ::SetMenu(frame.m_hWnd, nullptr);
    m_site.GetAccelerators().Enable(false);
    // The panes stay as they are, hidden, under another id.
    m_hPaneSaved = ::GetDlgItem(frame.m_hWnd, AFX_IDW_PANE_FIRST);
    if (m_hPaneSaved != nullptr)
    {
        ::ShowWindow(m_hPaneSaved, SW_HIDE);
        ::SetWindowLongPtrW(m_hPaneSaved, GWLP_ID, AFX_IDW_PANE_SAVE);
    }
}

BOOL CPreviewSession::Open(CPreviewView* pPreview, std::unique_ptr<CPrintInfo> pInfo)
{
    CWnd& frame = m_site.GetSiteWnd();
    pPreview->SetPagesChangedHandler([this] { OnPagesChanged(); });
    if (!pPreview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &frame, AFX_IDW_PANE_FIRST))
        return FALSE;
    // Recorded only once the window exists, as the bar is below. After a failed creation Close
    // then finds null instead of an object that is gone.
    m_pPreviewView = pPreview;
    // SetPrintView takes ownership of the data, and the plain pointer remains usable for
    // OnBeginPrinting below.
    CPrintInfo* pJob = pInfo.release();
    pPreview->SetPrintView(m_pPrintView, pJob);
    auto* pBar = new CPreviewBar;
    if (!pBar->Create(&frame))
        return FALSE;
    m_pPreviewBar = pBar;

    m_site.GetDocking().Layout();
    m_site.GetViews().SetActive(pPreview, FALSE);
    ::SetFocus(pPreview->m_hWnd);
    // This comes after SetPrintView, which has given the preview context its printer.
    m_pPrintView->OnBeginPrinting(pPreview->GetPreviewDC(), pJob);
    return TRUE;
}

void CPreviewSession::Close()
{
    CWnd& frame = m_site.GetSiteWnd();
    // OnEndPrinting receives the preview's context and job data, so it has to run before the
    // preview window and its object go.
    if (m_pPreviewView != nullptr)
        m_pPreviewView->EndPreview();

    // The panes come back first, so that the preview's going leaves the active view in place.
    if (m_hPaneSaved != nullptr && ::IsWindow(m_hPaneSaved))
    {
        ::SetWindowLongPtrW(m_hPaneSaved, GWLP_ID, AFX_IDW_PANE_FIRST);
        ::ShowWindow(m_hPaneSaved, SW_SHOWNA);
    }
    m_site.GetViews().SetActive(m_pPrintView, FALSE);
    if (m_pPreviewBar != nullptr)
        m_pPreviewBar->DestroyWindow();
    if (m_pPreviewView != nullptr)
        m_pPreviewView->DestroyWindow();
    m_pPreviewBar = nullptr;
    m_pPreviewView = nullptr;

    if (m_hMenu != nullptr)
        ::SetMenu(frame.m_hWnd, m_hMenu);
    m_site.GetAccelerators().Enable(true);
    for (const auto& [pBar, bShown] : m_bars)
        if (bShown && pBar->m_hWnd != nullptr && !pBar->IsVisible())
            ShowBar(pBar, SW_SHOWNA);
    m_site.GetDocking().Layout();
    // The keyboard is moved only when the frame is the active window, so that the end of a preview
    // does not take it from another one.
    if (m_pPrintView != nullptr && m_pPrintView->m_hWnd != nullptr && ::GetActiveWindow() == frame.m_hWnd)
        ::SetFocus(m_pPrintView->m_hWnd);
    m_hMenu = nullptr;
    m_hPaneSaved = nullptr;
    m_bars.clear();
    m_pPrintView = nullptr;
}

BOOL CPreviewSession::PreTranslateMessage(const MSG* pMsg)
{
    if (!m_bActive)
        return FALSE;
    // Escape ends print preview wherever the keyboard is in the frame.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        // Posted rather than calling End here, because End destroys windows, perhaps the very one
        // this key message is meant for.
        m_site.GetSiteWnd().PostMessage(WM_KV_ENDPREVIEW, FALSE);
        return TRUE;
    }
    // The preview bar's underlined letters press its buttons, with Alt or without.
    return (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && ::GetKeyState(VK_CONTROL) >= 0 &&
           m_pPreviewBar != nullptr && m_pPreviewBar->PressMnemonic(static_cast<UINT>(pMsg->wParam));
}

void CPreviewSession::UpdatePageText()
{
    if (m_bActive && m_pPreviewView != nullptr)
        m_site.GetMessageLine().SetPreviewPages(m_pPreviewView->GetPageDescription());
}

void CPreviewSession::OnPagesChanged()
{
    UpdatePageText();
    m_site.GetMessageLine().ShowIdle();
}
