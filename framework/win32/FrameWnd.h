#pragma once

#include <vector>

#include "framework/core/DocFrame.h"
#include "framework/core/String.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/Accelerators.h"
#include "framework/win32/FrameBars.h"
#include "framework/win32/FrameCommands.h"
#include "framework/win32/FrameHelp.h"
#include "framework/win32/FrameSite.h"
#include "framework/win32/FrameViews.h"
#include "framework/win32/MessageLine.h"
#include "framework/win32/PreviewSession.h"
#include "framework/win32/WindowStyles.h"
#include "framework/win32/Wnd.h"

class CControlBar;
class CDocTemplate;
class CDocument;
class CPreviewView;
class CPrintInfo;
class CView;

// A top-level frame: menu, accelerators, title, control bars laid out around
// the client, the active view, and the routing of commands (active view, its
// document, the frame, the application). The bars and their layout, the
// active view, the message line, the help, the keys and print preview are
// parts of their own that the frame owns and its children reach through the
// frame's site (CFrameSite); the frame is also what a document template holds
// (CDocFrame).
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

    CFrameSite* GetFrameSite() override { return this; }

    // Views and documents.
    CView* GetActiveView() const override { return m_views.GetActive(); }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE) { m_views.SetActive(pViewNew, bNotify); }
    virtual CDocument* GetActiveDocument();
    // Sends every view of the frame its initial update, renews the title, shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) override;
    void ActivateFrame(int nCmdShow = -1) override;
    void OnDocumentTitleChanged() override;
    void UpdateHiddenViews() override;
    void DestroyFrame() override { DestroyWindow(); }
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    // Control bars and the layout (CFrameBars); lpRect is not used: each docked bar has a strip of its own.
    void EnableDocking(DWORD dwDockStyle) { m_frameBars.EnableDocking(dwDockStyle); }
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT = nullptr)
    {
        m_frameBars.Dock(pBar, nDockBarID);
    }
    void FloatControlBar(CControlBar* pBar, CPoint ptScreen) { m_frameBars.Float(pBar, ptScreen); }
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) { m_frameBars.Show(pBar, bShow, bDelay); }
    CControlBar* GetControlBar(UINT nID) const { return m_frameBars.Find(nID); }
    const std::vector<CControlBar*>& GetControlBars() const { return m_frameBars.GetAll(); }
    void RecalcLayout(BOOL = TRUE) { m_frameBars.Layout(); }
    CRect GetPaneRect() const { return m_frameBars.GetPaneRect(); }

    // Puts the message line's idle text up: the idle prompt, help mode's, or the preview's pages.
    void ShowIdleMessage();

    // Help commands: the contents, help on the current context, help mode (CFrameHelp).
    void OnHelpFinder() { m_help.ShowContents(); }
    void OnHelp();
    void OnContextHelp() { m_help.BeginMode(); }
    BOOL IsInHelpMode() const { return m_help.IsInMode(); }
    // Context help on the frame names the frame's resource.
    DWORD GetHelpContextAt(POINT ptScreen) const override;

    // Print preview (CPreviewSession) and the keys, which are off while previewing.
    void EndPrintPreview(BOOL bPrintAfter = FALSE) { m_preview.End(bPrintAfter); }
    BOOL IsInPreviewMode() const { return m_preview.IsActive(); }
    CPreviewView* GetPreviewView() const { return m_preview.GetPreviewView(); }
    void EnableAccelerators(BOOL bEnable) { m_accelerators.Enable(bEnable != FALSE); }

    void OnIdleUpdateCmdUI() override { m_frameBars.UpdateCmdUI(); }

    BOOL OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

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
    HICON m_hIcon = nullptr;
    // The parts of the frame, which its children reach through the site.
    CFrameBars m_frameBars{*this};
    CFrameViews m_views;
    CAccelerators m_accelerators;  // m_hAccelTable's entries
    CMessageLine m_messageLine{m_frameBars};
    CFrameHelp m_help{*this};
    CPreviewSession m_preview{*this};
    CFrameCommands m_commands{*this};

    DECLARE_MESSAGE_MAP()
};
