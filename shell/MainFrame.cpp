#include "shell/MainFrame.h"

#include <cwchar>

#include "framework/core/CmdUI.h"
#include "res/resource.h"
#include "world/KestovarDoc.h"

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

const UINT kIndicators[] = {
    ID_SEPARATOR, ID_INDICATOR_YEARS, ID_INDICATOR_LIFETIME, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};

constexpr int kYearsPane = 1;
constexpr int kLifetimePane = 2;
// "Прошло лет - " and the longest int, "-2147483648", with its end.
constexpr int kYearsTextMax = 32;

}  // namespace

CMainFrame::CMainFrame()
{
    m_lifetimeText.LoadString(ID_INDICATOR_LIFETIME);
    m_yearsText.LoadString(ID_INDICATOR_YEARS);
}

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    return CreateBars(this, m_toolBar, m_statusBar) ? 0 : -1;
}

BOOL CMainFrame::CreateBars(CFrameWnd* pFrame, CToolBar& toolBar, CStatusBar& statusBar)
{
    if (!toolBar.CreateEx(pFrame, TBSTYLE_FLAT,
                          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                              CBRS_SIZE_DYNAMIC,
                          CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !toolBar.LoadToolBar(IDR_MAINFRAME))
        return FALSE;
    if (!statusBar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !statusBar.SetIndicators(kIndicators, static_cast<int>(sizeof(kIndicators) / sizeof(kIndicators[0]))))
        return FALSE;
    toolBar.EnableDocking(CBRS_ALIGN_ANY);
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->DockControlBar(&toolBar);
    return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    return m_splitter.Create(this, 2, 2, CSize(10, 10), pContext,
                             WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT, AFX_IDW_PANE_FIRST);
}

void CMainFrame::FitPaneToText(int nIndex, LPCTSTR pszText)
{
    UINT nID = 0, nStyle = 0;
    int cxWidth = 0;
    m_statusBar.GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    m_statusBar.SetPaneInfo(nIndex, nID, nStyle, m_statusBar.MeasureText(pszText));
}

// Both panes are formatted and measured again only when what they show changed:
// the years change on every paint, and a running world allocates nothing.
void CMainFrame::OnUpdateLifetimePane(CCmdUI* pCmdUI)
{
    auto* pDoc = static_cast<CKestovarDoc*>(GetActiveDocument());
    if (pDoc == nullptr)
        return;
    const int nShown = pDoc->m_bInfinite ? -1 : static_cast<int>(pDoc->m_nLifetime);
    if (!m_bLifetimeShown || nShown != m_nLifetimeShown)
    {
        if (pDoc->m_bInfinite)
            m_lifetimeText = _T("Время жизни клетки - бесконечно");
        else
            m_lifetimeText.Format(_T("Время жизни клетки L = %i"), static_cast<unsigned>(pDoc->m_nLifetime));
        FitPaneToText(kLifetimePane, m_lifetimeText);
        m_nLifetimeShown = nShown;
        m_bLifetimeShown = true;
    }
    pCmdUI->SetText(m_lifetimeText);
    pCmdUI->Enable(TRUE);
}

void CMainFrame::OnUpdateYearsPane(CCmdUI* pCmdUI)
{
    auto* pDoc = static_cast<CKestovarDoc*>(GetActiveDocument());
    if (pDoc == nullptr)
        return;
    const int nYears = static_cast<int>(pDoc->m_nYears);
    if (!m_bYearsShown || nYears != m_nYearsShown)
    {
        // Into a buffer of the text's greatest length: the string keeps its room.
        wchar_t text[kYearsTextMax];
        std::swprintf(text, kYearsTextMax, L"Прошло лет - %i", nYears);
        m_yearsText = text;
        FitPaneToText(kYearsPane, m_yearsText);
        m_nYearsShown = nYears;
        m_bYearsShown = true;
    }
    pCmdUI->SetText(m_yearsText);
    pCmdUI->Enable(TRUE);
}
