/*
 * Ties a window to its document, its frame and the splitter that may hold it. The document arrives
 * with the creation context and is left again in the destructor. Focus and mouse clicks make the
 * view the frame's active one, and its destruction clears that again. Pane commands look up the
 * splitter afresh each time, so a view outside one simply has them disabled.
 */
#include "framework/win32/View.h"

#include "framework/core/CmdUI.h"
#include "framework/core/Document.h"
#include "framework/win32/DC.h"
#include "framework/win32/FrameSite.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/ActiveView.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/PaneSite.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
ON_MESSAGE(WM_KV_INITIALUPDATE, OnInitialUpdateMessage)
ON_COMMAND(ID_WINDOW_SPLIT, OnSplitCmd)
ON_UPDATE_COMMAND_UI(ID_WINDOW_SPLIT, OnUpdateSplitCmd)
ON_COMMAND_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnNextPaneCmd)
ON_UPDATE_COMMAND_UI_RANGE(ID_NEXT_PANE, ID_PREV_PANE, OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

CView::~CView()
{
    // The document lists its views by pointer, so a view takes itself off the list before it goes.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    // A plain border is traded for the sunken client edge; keeping both styles would draw two
    // frames.
    if (cs.style & WS_BORDER)
    {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

BOOL CView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID, CCreateContext* pContext)
{
    return CWnd::CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // The context is what the creator passed as the last argument of Create. Without one, or
    // without a document in it, the view runs with m_pDocument null.
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
    {
        m_pDocument = pContext->m_pCurrentDoc;
        m_pDocument->AddView(this);
    }
    return 0;
}

void CView::OnDestroy()
{
    // The frame must not go on holding a view whose window is gone as its active one.
    CFrameSite* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetViews().GetActive() == this)
        pFrame->GetViews().SetActive(nullptr, FALSE);
}

void CView::PostNcDestroy()
{
    // The view owns itself and must come from new; nothing may touch it after this call.
    delete this;
}

void CView::OnPaint()
{
    // A splitter's tracking bar across the pane is taken off before the paint and put back after it.
    CPaneSite* pSite = GetParentPaneSite(this, TRUE);
    if (pSite != nullptr)
        pSite->OnPanePaint(this);
    {
        // The inner block ends the paint before the site is called the second time, so the bar
        // goes back over finished contents.
        CPaintDC dc(this);
        OnPrepareDC(&dc);
        OnDraw(&dc);
    }
    if (pSite != nullptr)
        pSite->OnPanePaint(this);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*)
{
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    // Focus is set only when it is elsewhere, which keeps this and OnSetFocus from calling each
    // other in circles.
    if (bActivate && pActivateView == this && ::GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);
}

void CView::OnSetFocus(HWND)
{
    CFrameSite* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetViews().GetActive() != this)
        pFrame->GetViews().SetActive(this, FALSE);
}

LRESULT CView::OnMouseActivate(WPARAM wParam, LPARAM lParam)
{
    // The default handling asks the parent windows first; if the answer is not to activate, the
    // active view stays as it is.
    const LRESULT result = DefWindowProc(WM_MOUSEACTIVATE, wParam, lParam);
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    CFrameSite* pFrame = GetParentFrame();
    if (pFrame != nullptr)
        pFrame->GetViews().SetActive(this);
    return result;
}

BOOL CView::OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Handlers bound to several commands tell them apart by m_nCurrentCommand.
    const UINT nSaved = m_nCurrentCommand;
    // With pHandlerInfo set the caller only looks for a handler and nothing is carried out, so the
    // current command is left alone. OnFilePrint reads it to tell direct printing from printing
    // with the dialog. The saved value comes back afterwards, so a command sent from inside
    // another does not lose the outer one.
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr)
        m_nCurrentCommand = nID;
    const BOOL bHandled = CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    m_nCurrentCommand = nSaved;
    if (bHandled)
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CPaneSite* CView::GetParentPaneSite(const CWnd* pWnd, BOOL bAnyState)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return nullptr;
    CWnd* pParent = pWnd->GetParent();
    CPaneSite* pSite = pParent != nullptr ? pParent->GetPaneSite() : nullptr;
    if (pSite == nullptr)
        return nullptr;
    if (!bAnyState && ::IsIconic(::GetAncestor(pParent->m_hWnd, GA_ROOT)))
        return nullptr;
    return pSite;
}

HWND CView::GetScrollBarCtrl(int nBar) const
{
    CPaneSite* pSite = GetParentPaneSite(this, TRUE);
    return pSite != nullptr ? pSite->GetScrollBarFor(this, nBar) : nullptr;
}

void CView::OnSplitCmd()
{
    if (CPaneSite* pSite = GetParentPaneSite(this, FALSE))
        pSite->DoKeyboardSplit();
}

void CView::OnUpdateSplitCmd(CCmdUI* pCmdUI)
{
    CPaneSite* pSite = GetParentPaneSite(this, FALSE);
    // Room in either direction is enough: with 2 of 2 rows but 1 of 2 columns the command stays
    // enabled.
    pCmdUI->Enable(pSite != nullptr && (pSite->GetRowCount() < pSite->GetMaxRowCount() ||
                                        pSite->GetColumnCount() < pSite->GetMaxColumnCount()));
}

void CView::OnNextPaneCmd(UINT nID)
{
    // One handler serves both commands of the range; the argument is true for going backwards.
    if (CPaneSite* pSite = GetParentPaneSite(this, FALSE))
        pSite->ActivateNext(nID == ID_PREV_PANE);
}

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI)
{
    CPaneSite* pSite = GetParentPaneSite(this, FALSE);
    pCmdUI->Enable(pSite != nullptr && pSite->CanActivateNext(pCmdUI->m_nID == ID_PREV_PANE));
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    // A page is drawn by the same OnDraw as the screen, unless a derived view overrides this.
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}
