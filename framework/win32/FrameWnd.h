#pragma once

#include <memory>
#include <vector>

#include "framework/core/DocFrame.h"
#include "framework/core/String.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/Accelerators.h"
#include "framework/win32/FrameBars.h"
#include "framework/win32/FrameHelp.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/MessageLine.h"
#include "framework/win32/WindowStyles.h"
#include "framework/win32/Wnd.h"

class CControlBar;
class CDocTemplate;
class CDocument;
class CPreviewSession;
class CPreviewView;
class CPrintInfo;
class CView;

// A top-level frame: menu, accelerators, title, control bars laid out around
// the client, the active view, and the routing of commands (active view, its
// document, the frame, the application). The bars and their layout, the
// message line, the help, the keys and a print-preview session are objects of
// their own that the frame owns. The frame is the site its children ask
// (CFrameSite) and the frame a document template holds (CDocFrame).
class CFrameWnd : public CWnd, public CFrameSite, public CDocFrame
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame from resource nIDResource: title (first field of the
    // string), menu, accelerators and icon.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    // Makes the client window; by default one view of the context's class.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // The frame is the site of its bars, views and panes.
    CFrameSite* GetFrameSite() override { return this; }
    CWnd& GetSiteWnd() override { return *this; }
    CCmdTarget& GetCmdTarget() override { return *this; }

    // Views and documents.
    CView* GetActiveView() const override { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE) override;
    virtual CDocument* GetActiveDocument();
    // Sends every view of the frame its initial update, renews the title, shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) override;
    void ActivateFrame(int nCmdShow = -1) override;
    void OnDocumentTitleChanged() override;
    void UpdateHiddenViews() override;
    void DestroyFrame() override { DestroyWindow(); }
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR pszTitle) { m_strTitle = pszTitle; }

    // Control bars.
    void EnableDocking(DWORD dwDockStyle) { m_frameBars.EnableDocking(dwDockStyle); }
    // Docks the bar on the edge nDockBarID names (0: its own edge, or the first
    // one allowed). Each docked bar takes a strip of its own along its edge, so
    // lpRect, a place within the edge, is not used.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT = nullptr) override
    {
        m_frameBars.Dock(pBar, nDockBarID);
    }
    // Floats the bar in a tool window of its own whose top-left is at ptScreen.
    void FloatControlBar(CControlBar* pBar, CPoint ptScreen) override { m_frameBars.Float(pBar, ptScreen); }
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) override
    {
        m_frameBars.Show(pBar, bShow, bDelay);
    }
    CControlBar* GetControlBar(UINT nID) const override { return m_frameBars.Find(nID); }
    void AddControlBar(CControlBar* pBar) override { m_frameBars.Add(pBar); }
    void RemoveControlBar(CControlBar* pBar) override { m_frameBars.Remove(pBar); }
    const std::vector<CControlBar*>& GetControlBars() const override { return m_frameBars.GetAll(); }
    DWORD GetDockSites() const override { return m_frameBars.GetDockSites(); }
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The client area left for the panes after the bars took theirs.
    CRect GetPaneRect() const { return m_frameBars.GetPaneRect(); }

    // The message line (pane 0 of the status bar).
    CMessageLine& GetMessageLine() override { return m_messageLine; }
    // The status bar carries the message line.
    void ShowMessageBarText(LPCTSTR pszText) override;
    void SetMessageText(LPCTSTR pszText) { m_messageLine.SetText(pszText); }
    void SetMessageText(UINT nID) { m_messageLine.SetText(nID); }
    // Puts the message line's idle text up: the idle prompt, help mode's, or the preview's pages.
    void ShowIdleMessage() { m_messageLine.ShowIdle(); }
    static CString GetPromptText(UINT nID) { return CMessageLine::GetPromptText(nID); }
    static bool GetTipText(UINT nID, CString& rTip) { return CMessageLine::GetTipText(nID, rTip); }

    // Help commands: the contents; help on the current context (the
    // highlighted menu command, else the window with the keyboard); help mode,
    // in which the next click names the object of the help.
    void OnHelpFinder() { m_help.ShowContents(); }
    void OnHelp() { m_help.ShowCurrentContext(); }
    void OnContextHelp() { m_help.BeginMode(); }
    BOOL IsInHelpMode() const override { return m_help.IsInMode(); }
    void ExitHelpMode() { m_help.EndMode(); }
    // Context help on the frame names the frame's resource.
    DWORD GetHelpContextAt(POINT ptScreen) const override;

    // Print preview: the panes, bars, menu and keys are put away and the
    // preview window with its own bar takes their place; ending it gives them
    // back as they were. BeginPrintPreview takes over pInfo.
    BOOL BeginPrintPreview(CView* pPrintView, CPrintInfo* pInfo, const CRuntimeClass* pPreviewViewClass) override;
    void EndPrintPreview(BOOL bPrintAfter = FALSE);
    BOOL IsInPreviewMode() const override { return m_pPreview != nullptr; }
    CPreviewView* GetPreviewView() const;
    bool GetPreviewPageText(CString& rText) const override;
    void EnableAccelerators(BOOL bEnable) override { m_bAcceleratorsOn = bEnable != FALSE; }

    // Updates the bars' items when the message loop falls idle.
    void OnIdleUpdateCmdUI() override;

    BOOL OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Carries out the frame's accelerator for a key or character message; TRUE when one matched.
    BOOL TranslateAccelerators(const MSG* pMsg);
    // Whether a command from a menu or key may run now: its update handler does not disable it.
    BOOL IsCommandEnabled(UINT nID);

    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDResource = 0;
    CDocTemplate* m_pDocTemplate = nullptr;  // the template that made the frame, told when it goes

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(HWND hOld);
    void OnInitMenuPopup(HMENU hMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu);
    void OnActivate(UINT nState, HWND hOther, BOOL bMinimized);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecalcParent(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndPreviewMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnDDEInitiate(WPARAM wParam, LPARAM lParam);
    LRESULT OnDDEExecute(WPARAM wParam, LPARAM lParam);
    LRESULT OnDDETerminate(WPARAM wParam, LPARAM lParam);
    void OnDropFiles(HDROP hDropInfo);
    // The end of the Windows session: asked, the active document's save prompt
    // decides; told that the session ends, the main window ends the run as a
    // normal exit does (the profile is written).
    LRESULT OnQueryEndSession(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndSession(WPARAM wParam, LPARAM lParam);
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnViewBar(UINT nID);
    void PostNcDestroy() override;
    // WM_HELP: F1 in an open menu (the item) or on a window.
    LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpCaptureChanged(WPARAM wParam, LPARAM lParam);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_idleBars;  // the bars an idle pass asks, its room kept between passes
    bool m_bInIdleUpdate = false;
    CFrameBars m_frameBars{*this};
    HICON m_hIcon = nullptr;
    bool m_bAcceleratorsOn = true;  // off while previewing
    CAccelerators m_accelerators;  // m_hAccelTable's entries
    CMessageLine m_messageLine{*this};
    CFrameHelp m_help{*this};
    std::unique_ptr<CPreviewSession> m_pPreview;  // while previewing

    DECLARE_MESSAGE_MAP()
};
