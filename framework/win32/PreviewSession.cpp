#include "framework/win32/PreviewSession.h"

#include "framework/win32/ControlBar.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MiniFrameWnd.h"
#include "framework/win32/PreviewBar.h"
#include "framework/win32/PreviewView.h"
#include "framework/win32/PrintInfo.h"

namespace {

// A bar and its floating window, if it has one.
void ShowBar(CControlBar* pBar, int nCmdShow)
{
    pBar->ShowWindow(nCmdShow);
    if (CMiniFrameWnd* pMini = pBar->GetFloatingFrame())
        pMini->ShowWindow(nCmdShow);
}

}  // namespace

CPreviewSession::CPreviewSession(CFrameSite& site, CView* pPrintView)
    : m_site(site), m_frame(site.GetSiteWnd()), m_pPrintView(pPrintView)
{
    // The bars that stay in preview (the status bar) stay as they are.
    for (CControlBar* pBar : m_site.GetControlBars())
    {
        const bool bShown = pBar->IsVisible() != FALSE;
        m_bars.emplace_back(pBar, bShown);
        if (bShown && !pBar->StaysInPreview())
            ShowBar(pBar, SW_HIDE);
    }
    // No menu and no keys of the program while previewing.
    m_hMenu = ::GetMenu(m_frame.m_hWnd);
    if (m_hMenu != nullptr)
        ::SetMenu(m_frame.m_hWnd, nullptr);
    m_site.EnableAccelerators(FALSE);
    // The panes stay as they are, hidden, under another id.
    m_hPaneSaved = ::GetDlgItem(m_frame.m_hWnd, AFX_IDW_PANE_FIRST);
    if (m_hPaneSaved != nullptr)
    {
        ::ShowWindow(m_hPaneSaved, SW_HIDE);
        ::SetWindowLongPtrW(m_hPaneSaved, GWLP_ID, AFX_IDW_PANE_SAVE);
    }
}

CPreviewSession::~CPreviewSession() = default;

BOOL CPreviewSession::Open(CPreviewView* pPreview, std::unique_ptr<CPrintInfo> pInfo)
{
    if (!pPreview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_frame, AFX_IDW_PANE_FIRST))
        return FALSE;
    m_pPreviewView = pPreview;
    CPrintInfo* pJob = pInfo.release();
    pPreview->SetPrintView(m_pPrintView, pJob);
    auto* pBar = new CPreviewBar;
    if (!pBar->Create(&m_frame))
        return FALSE;
    m_pPreviewBar = pBar;

    m_site.RecalcLayout();
    m_site.SetActiveView(pPreview, FALSE);
    ::SetFocus(pPreview->m_hWnd);
    m_pPrintView->OnBeginPrinting(pPreview->GetPreviewDC(), pJob);
    return TRUE;
}

void CPreviewSession::Close()
{
    if (m_pPreviewView != nullptr)
        m_pPreviewView->EndPreview();

    // The panes come back first, so that the preview's going leaves the active view in place.
    if (m_hPaneSaved != nullptr && ::IsWindow(m_hPaneSaved))
    {
        ::SetWindowLongPtrW(m_hPaneSaved, GWLP_ID, AFX_IDW_PANE_FIRST);
        ::ShowWindow(m_hPaneSaved, SW_SHOWNA);
    }
    m_site.SetActiveView(m_pPrintView, FALSE);
    if (m_pPreviewBar != nullptr)
        m_pPreviewBar->DestroyWindow();
    if (m_pPreviewView != nullptr)
        m_pPreviewView->DestroyWindow();
    m_pPreviewBar = nullptr;
    m_pPreviewView = nullptr;

    if (m_hMenu != nullptr)
        ::SetMenu(m_frame.m_hWnd, m_hMenu);
    m_site.EnableAccelerators(TRUE);
    for (const auto& [pBar, bShown] : m_bars)
        if (bShown && pBar->m_hWnd != nullptr && !pBar->IsVisible())
            ShowBar(pBar, SW_SHOWNA);
    m_site.RecalcLayout();
    if (m_pPrintView != nullptr && m_pPrintView->m_hWnd != nullptr && ::GetActiveWindow() == m_frame.m_hWnd)
        ::SetFocus(m_pPrintView->m_hWnd);
}

BOOL CPreviewSession::PreTranslateMessage(const MSG* pMsg)
{
    // Escape ends print preview wherever the keyboard is in the frame.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        m_frame.PostMessage(WM_KV_ENDPREVIEW, FALSE);
        return TRUE;
    }
    // The preview bar's underlined letters press its buttons, with Alt or without.
    return (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && ::GetKeyState(VK_CONTROL) >= 0 &&
           m_pPreviewBar != nullptr && m_pPreviewBar->PressMnemonic(static_cast<UINT>(pMsg->wParam));
}
