#pragma once

#include <memory>
#include <vector>

#include "framework/core/String.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/Wnd.h"

class CControlBar;
class CDocTemplate;
class CDocument;
class CPreviewView;
class CPrintInfo;
class CView;
struct CPrintPreviewState;

// A top-level frame: menu, accelerators, title, control bars around the
// client, the active view, the message line, and the routing of commands
// (active view, its document, the frame, the application).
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
    void SetMessageText(LPCTSTR pszText);
    void SetMessageText(UINT nID);
    // The prompt of command nID, up to its first "\n" (empty when it has none).
    static CString GetPromptText(UINT nID);
    // The tool-tip part of command nID's prompt; false when it has none.
    static bool GetTipText(UINT nID, CString& rTip);

    // Help commands: the contents; help on the current context (the
    // highlighted menu command, else the window with the keyboard); help mode,
    // in which the next click names the object of the help.
    void OnHelpFinder();
    void OnHelp();
    void OnContextHelp();
    BOOL IsInHelpMode() const { return m_bHelpMode; }
    // Leaves help mode: the mouse released, the message line back to the idle text.
    void ExitHelpMode();
    // The help context of window hWnd (a view, a bar, a tool-bar button at
    // ptScreen, the frame); 0 for a window outside the frame.
    virtual DWORD GetHelpContext(HWND hWnd, POINT ptScreen) const;

    // Print preview: the panes, bars, menu and keys are put away and the
    // preview window with its own bar takes their place; ending it gives them
    // back as they were. BeginPrintPreview takes over pInfo.
    BOOL BeginPrintPreview(CView* pPrintView, CPrintInfo* pInfo, const CRuntimeClass* pPreviewViewClass);
    void EndPrintPreview(BOOL bPrintAfter = FALSE);
    BOOL IsInPreviewMode() const { return m_pPreviewState != nullptr; }
    CPreviewView* GetPreviewView() const;
    // Puts the message line's idle text up: the idle prompt, help mode's, or the preview's pages.
    void ShowIdleMessage();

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
    LRESULT OnSysColorChange(WPARAM wParam, LPARAM lParam);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnViewBar(UINT nID);
    void PostNcDestroy() override;
    // Help mode's handling of a queued message; TRUE when it took the message.
    BOOL PreTranslateHelpMode(MSG* pMsg);
    // WM_HELP: F1 in an open menu (the item) or on a window.
    LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpCaptureChanged(WPARAM wParam, LPARAM lParam);
    // The message line's text when nothing is tracked: the idle text, or help mode's.
    UINT GetIdleMessageId() const;

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    std::vector<CControlBar*> m_bars;
    DWORD m_dwDockSites = 0;
    CRect m_rcPane;
    UINT m_nIDTracking = 0;      // command whose prompt the message line shows, 0 for none
    UINT m_nIDHelpPopup = 0;     // first command of the highlighted submenu, 0 when none is
    bool m_bInRecalcLayout = false;
    bool m_bHelpMode = false;    // waiting for the click that names the object of the help
    HICON m_hIcon = nullptr;
    std::unique_ptr<CPrintPreviewState> m_pPreviewState;  // while previewing

    DECLARE_MESSAGE_MAP()
};
