#pragma once

#include "framework/win32/FrameWnd.h"
#include "framework/win32/SplitterWnd.h"
#include "framework/win32/StatusBar.h"
#include "framework/win32/ToolBar.h"

// The program's one top-level window: a splitter of simulation views, the
// tool bar, and the status bar with the years passed and the cell lifetime.
class CMainFrame : public CFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    // The program's tool bar (docked at the top, dockable on any edge) and
    // status bar (message line, years, lifetime, the lock indicators) in pFrame.
    static BOOL CreateBars(CFrameWnd* pFrame, CToolBar& toolBar, CStatusBar& statusBar);

    CSplitterWnd m_splitter;
    CStatusBar m_statusBar;
    CString m_lifetimeText;  // current text of the lifetime pane
    CString m_yearsText;     // current text of the years pane
    CToolBar m_toolBar;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnUpdateLifetimePane(CCmdUI* pCmdUI);
    void OnUpdateYearsPane(CCmdUI* pCmdUI);
    // Sets pane nIndex to the width of the text in the status bar's font.
    void FitPaneToText(int nIndex, LPCTSTR pszText);
    // Shows the text in pane nIndex, enabled; rShown holds what the pane shows.
    void ShowInPane(CCmdUI* pCmdUI, int nIndex, CString& rShown, LPCTSTR pszText);

    DECLARE_MESSAGE_MAP()
};
