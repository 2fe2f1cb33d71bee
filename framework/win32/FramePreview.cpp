// The frame's side of print preview: putting the panes, bars, menu and keys
// away, showing the preview window and its bar, and giving everything back.
#include "framework/win32/ControlBar.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MiniFrameWnd.h"
#include "framework/win32/PreviewBar.h"
#include "framework/win32/PreviewView.h"
#include "framework/win32/PrintInfo.h"

BOOL CFrameWnd::BeginPrintPreview(CView* pPrintView, CPrintInfo* pInfo, const CRuntimeClass* pPreviewViewClass)
{
    std::unique_ptr<CPrintInfo> info(pInfo);
    if (m_hWnd == nullptr || IsInPreviewMode() || pPrintView == nullptr || pPreviewViewClass == nullptr)
        return FALSE;
    auto* pPreview = static_cast<CPreviewView*>(pPreviewViewClass->CreateObjectOf(RUNTIME_CLASS(CPreviewView)));
    if (pPreview == nullptr)
        return FALSE;
    ExitHelpMode();

    auto state = std::make_unique<CPrintPreviewState>();
    state->pViewActiveOld = pPrintView;
    // Every bar goes but those that stay in preview (the status bar), which stay as they are.
    for (CControlBar* pBar : m_bars)
    {
        const bool bShown = pBar->IsVisible() != FALSE;
        state->bars.emplace_back(pBar, bShown);
        if (bShown && !pBar->StaysInPreview())
        {
            pBar->ShowWindow(SW_HIDE);
            if (CMiniFrameWnd* pMini = pBar->GetFloatingFrame())
                pMini->ShowWindow(SW_HIDE);
        }
    }
    // No menu and no keys of the program while previewing.
    state->hMenu = ::GetMenu(m_hWnd);
    if (state->hMenu != nullptr)
        ::SetMenu(m_hWnd, nullptr);
    state->hAccelTable = m_hAccelTable;
    m_hAccelTable = nullptr;
    // The panes stay as they are, hidden, under another id.
    state->hPaneSaved = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (state->hPaneSaved != nullptr)
    {
        ::ShowWindow(state->hPaneSaved, SW_HIDE);
        ::SetWindowLongPtrW(state->hPaneSaved, GWLP_ID, AFX_IDW_PANE_SAVE);
    }
    m_pPreviewState = std::move(state);
    CPrintPreviewState* pState = m_pPreviewState.get();

    if (!pPreview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
    {
        EndPrintPreview(FALSE);  // the view went with its window
        return FALSE;
    }
    pState->pPreviewView = pPreview;
    CPrintInfo* pJob = info.release();
    pPreview->SetPrintView(pPrintView, pJob);
    auto* pBar = new CPreviewBar;
    if (!pBar->Create(this))
    {
        EndPrintPreview(FALSE);  // the bar went with its window
        return FALSE;
    }
    pState->pPreviewBar = pBar;

    RecalcLayout();
    SetActiveView(pPreview, FALSE);
    ::SetFocus(pPreview->m_hWnd);
    pPrintView->OnBeginPrinting(pPreview->GetPreviewDC(), pJob);
    m_nIDTracking = 0;
    ShowIdleMessage();
    return TRUE;
}

void CFrameWnd::EndPrintPreview(BOOL bPrintAfter)
{
    if (!IsInPreviewMode())
        return;
    std::unique_ptr<CPrintPreviewState> state = std::move(m_pPreviewState);
    CView* pPrintView = state->pViewActiveOld;
    if (state->pPreviewView != nullptr)
        state->pPreviewView->EndPreview();

    // The panes come back first, so that the preview's going leaves the active view in place.
    if (state->hPaneSaved != nullptr && ::IsWindow(state->hPaneSaved))
    {
        ::SetWindowLongPtrW(state->hPaneSaved, GWLP_ID, AFX_IDW_PANE_FIRST);
        ::ShowWindow(state->hPaneSaved, SW_SHOWNA);
    }
    SetActiveView(pPrintView, FALSE);
    if (state->pPreviewBar != nullptr)
        state->pPreviewBar->DestroyWindow();
    if (state->pPreviewView != nullptr)
        state->pPreviewView->DestroyWindow();

    if (state->hMenu != nullptr)
        ::SetMenu(m_hWnd, state->hMenu);
    m_hAccelTable = state->hAccelTable;
    for (const auto& [pBar, bShown] : state->bars)
    {
        if (!bShown || pBar->m_hWnd == nullptr || pBar->IsVisible())
            continue;
        pBar->ShowWindow(SW_SHOWNA);
        if (CMiniFrameWnd* pMini = pBar->GetFloatingFrame())
            pMini->ShowWindow(SW_SHOWNA);
    }
    RecalcLayout();
    if (pPrintView != nullptr && pPrintView->m_hWnd != nullptr && ::GetActiveWindow() == m_hWnd)
        ::SetFocus(pPrintView->m_hWnd);
    m_nIDTracking = 0;
    ShowIdleMessage();

    if (bPrintAfter && pPrintView != nullptr && pPrintView->m_hWnd != nullptr)
        pPrintView->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT, 0), 0);
}

CPreviewView* CFrameWnd::GetPreviewView() const
{
    return m_pPreviewState != nullptr ? m_pPreviewState->pPreviewView : nullptr;
}

LRESULT CFrameWnd::OnEndPreviewMessage(WPARAM wParam, LPARAM)
{
    EndPrintPreview(wParam != 0);
    return 0;
}

void CFrameWnd::ShowIdleMessage()
{
    CPreviewView* pPreview = GetPreviewView();
    if (pPreview != nullptr && m_pHelpMode == nullptr)
        SetMessageText(pPreview->GetPageDescription());
    else
        SetMessageText(GetIdleMessageId());
}
