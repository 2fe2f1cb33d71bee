#pragma once

#include <memory>
#include <vector>

#include "framework/core/String.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameHelp.h"
#include "framework/win32/MessageLine.h"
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
// document, the frame, the application). The message line, the help and a
// print-preview session are objects of their own that the frame owns; the
// layout is in FrameLayout.cpp.
class CFrameWnd : public CWnd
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

    // Views and documents.
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // Sends every view of the frame its initial update, renews the title, shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR pszTitle) { m_strTitle = pszTitle; }

    // Control bars.
    void EnableDocking(DWORD dwDockStyle);
    // Docks the bar on the edge nDockBarID names (0: its own edge, or the first
    // one allowed). Each docked bar takes a strip of its own along its edge, so
    // lpRect, a place within the edge, is not used.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    // Floats the bar in a tool window of its own whose top-left is at ptScreen.
    void FloatControlBar(CControlBar* pBar, CPoint ptScreen);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID) const;
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    const std::vector<CControlBar*>& GetControlBars() const { return m_bars; }
    DWORD GetDockSites() const { return m_dwDockSites; }
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The client area left for the panes after the bars took theirs.
    CRect GetPaneRect() const { return m_rcPane; }

    // The message line (pane 0 of the status bar).
    CMessageLine& GetMessageLine() { return m_messageLine; }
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
    BOOL IsInHelpMode() const { return m_help.IsInMode(); }
    void ExitHelpMode() { m_help.EndMode(); }
    // Context help on the frame names the frame's resource.
    DWORD GetHelpContextAt(POINT ptScreen) const override;

    // Print preview: the panes, bars, menu and keys are put away and the
    // preview window with its own bar takes their place; ending it gives them
    // back as they were. BeginPrintPreview takes over pInfo.
    BOOL BeginPrintPreview(CView* pPrintView, CPrintInfo* pInfo, const CRuntimeClass* pPreviewViewClass);
    void EndPrintPreview(BOOL bPrintAfter = FALSE);
    BOOL IsInPreviewMode() const { return m_pPreview != nullptr; }
    CPreviewView* GetPreviewView() const;

    // Updates the bars' items when the message loop falls idle.
    void OnIdleUpdateCmdUI();

    BOOL OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Carries out the frame's accelerator for a key message; TRUE when one matched.
    // Only the first kMaxAccelerators entries of the table are looked at.
    BOOL TranslateAccelerators(const MSG* pMsg);
    static constexpr int kMaxAccelerators = 64;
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
    // Invalidates, with erasing, the part of rcNew (client pixels) outside rcOld, in the frame and its children.
    void RepaintGrownPart(const CRect& rcOld, const CRect& rcNew);
    void PostNcDestroy() override;
    // WM_HELP: F1 in an open menu (the item) or on a window.
    LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpCaptureChanged(WPARAM wParam, LPARAM lParam);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_bars;
    std::vector<CControlBar*> m_idleBars;  // the bars an idle pass asks, its room kept between passes
    bool m_bInIdleUpdate = false;
    DWORD m_dwDockSites = 0;
    CRect m_rcPane;
    bool m_bInRecalcLayout = false;
    HICON m_hIcon = nullptr;
    CMessageLine m_messageLine{*this};
    CFrameHelp m_help{*this};
    std::unique_ptr<CPreviewSession> m_pPreview;  // while previewing

    DECLARE_MESSAGE_MAP()
};
