/*
 * Builds the main window and keeps two status panes in step with the active document. OnCreate
 * adds the tool bar and status bar, while OnCreateClient fills the client area with the splitter
 * that holds the views. From then on the framework's command updates call the two pane handlers,
 * which format a document value and hand it to ShowInPane. m_yearsText and m_lifetimeText carry
 * the shown texts from one update to the next.
 */
#include "shell/MainFrame.h"

#include <cwchar>

#include "framework/core/CmdUI.h"
#include "res/resource.h"
#include "world/KestovarDoc.h"

// The document template creates the frame from its runtime class, which needs this.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND(ID_HELP_FINDER, CFrameWnd::OnHelpFinder)
ON_COMMAND(ID_HELP, CFrameWnd::OnHelp)
ON_COMMAND(ID_CONTEXT_HELP, CFrameWnd::OnContextHelp)
ON_COMMAND(ID_DEFAULT_HELP, CFrameWnd::OnHelpFinder)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_LIFETIME, OnUpdateLifetimePane)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_YEARS, OnUpdateYearsPane)
END_MESSAGE_MAP()

namespace {

// The order fixes the pane indexes: the separator is 0, years 1, lifetime 2. Moving an entry means
// changing kYearsPane and kLifetimePane too.
const UINT kIndicators[] = {
    ID_SEPARATOR, ID_INDICATOR_YEARS, ID_INDICATOR_LIFETIME, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};

constexpr int kYearsPane = 1;
constexpr int kLifetimePane = 2;
// Room for the longest pane text, "Время жизни клетки - бесконечно", with its end.
constexpr int kPaneTextMax = 48;

}  // namespace

CMainFrame::CMainFrame()
{
    // These strings share their IDs with the panes, so the first update compares against each
    // pane's first text.
    m_lifetimeText.LoadString(ID_INDICATOR_LIFETIME);
    m_yearsText.LoadString(ID_INDICATOR_YEARS);
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Replaces the style left by the base call, so it has to follow that call.
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    // Returning -1 makes the window's creation fail, so the frame never stays up without its bars.
    return CreateBars(this, m_toolBar, m_statusBar) ? 0 : -1;
}

BOOL CMainFrame::CreateBars(CFrameWnd* pFrame, CToolBar& toolBar, CStatusBar& statusBar)
{
    if (!toolBar.CreateEx(pFrame, CToolBar::kFlatStyle,
                          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                              CBRS_SIZE_DYNAMIC,
                          CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !toolBar.LoadToolBar(IDR_MAINFRAME))
        return FALSE;
    if (!statusBar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !statusBar.SetIndicators(kIndicators, static_cast<int>(sizeof(kIndicators) / sizeof(kIndicators[0]))))
        return FALSE;
    // Both the bar and the frame must allow docking before DockControlBar can attach one to the
    // other.
    toolBar.EnableDocking(CBRS_ALIGN_ANY);
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->DockControlBar(&toolBar);
    return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Starts as one pane that the user can split into at most two rows and two columns; pContext
    // tells the splitter which view to create.
    return m_splitter.Create(this, 2, 2, CSize(10, 10), pContext,
                             WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT, AFX_IDW_PANE_FIRST);
}

void CMainFrame::FitPaneToText(int nIndex, LPCTSTR pszText)
{
    UINT nID = 0, nStyle = 0;
    int cxWidth = 0;
    // The ID and style are read back so that SetPaneInfo changes only the width.
    m_statusBar.GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    m_statusBar.SetPaneInfo(nIndex, nID, nStyle, m_statusBar.MeasureText(pszText));
}

void CMainFrame::ShowInPane(CCmdUI* pCmdUI, int nIndex, CString& rShown, LPCTSTR pszText)
{
    // Measured again only when the text changed: the years change on every paint.
    if (rShown != pszText)
    {
        rShown = pszText;
        FitPaneToText(nIndex, rShown);
    }
    pCmdUI->SetText(rShown);
    pCmdUI->Enable(TRUE);
}

// Both texts are formatted into buffers of their greatest length, so that a
// running world allocates nothing.
void CMainFrame::OnUpdateLifetimePane(CCmdUI* pCmdUI)
{
    auto* pDoc = static_cast<CKestovarDoc*>(GetActiveDocument());
    if (pDoc == nullptr)
        return;
    // The infinite text stands unless the lifetime is finite; a lifetime of 7 overwrites it with a
    // text ending in "L = 7".
    wchar_t text[kPaneTextMax] = L"Время жизни клетки - бесконечно";
    if (!pDoc->m_bInfinite)
        std::swprintf(text, kPaneTextMax, L"Время жизни клетки L = %i", static_cast<int>(pDoc->m_nLifetime));
    ShowInPane(pCmdUI, kLifetimePane, m_lifetimeText, text);
}

void CMainFrame::OnUpdateYearsPane(CCmdUI* pCmdUI)
{
    auto* pDoc = static_cast<CKestovarDoc*>(GetActiveDocument());
    if (pDoc == nullptr)
        return;
    wchar_t text[kPaneTextMax];
    // The fixed part is 13 characters and an int takes at most 11, so 25 with the terminator fit
    // in the 48.
    std::swprintf(text, kPaneTextMax, L"Прошло лет - %i", static_cast<int>(pDoc->m_nYears));
    ShowInPane(pCmdUI, kYearsPane, m_yearsText, text);
}
