#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/platform/win32/Win32Api.h"

class CControlBar;
class CFrameSite;
class CPreviewBar;
class CPreviewView;
class CPrintInfo;
class CRuntimeClass;
class CView;
class CWnd;

// Print preview in a frame, from its start to its end. Begun, the session puts
// away what the preview takes the place of: the panes (hidden, under another
// id), the bars that do not stay in preview, the menu and the keys; then it
// shows the preview window and its bar. Ended, it takes them away and gives
// everything back as it was. A frame destroyed during the preview takes its
// windows with it. While it lasts, the description of the pages shown is the
// message line's idle text, which the session keeps current.
class CPreviewSession
{
public:
    explicit CPreviewSession(CFrameSite& site);
    ~CPreviewSession();
    CPreviewSession(const CPreviewSession&) = delete;
    CPreviewSession& operator=(const CPreviewSession&) = delete;

    // Previews pPrintView's pages in a window of pPreviewViewClass (a kind of
    // CPreviewView), which takes over pInfo; help mode ends first. FALSE when
    // the preview could not begin (pInfo is gone all the same).
    BOOL Begin(CView* pPrintView, CPrintInfo* pInfo, const CRuntimeClass* pPreviewViewClass);
    // Ends the preview; with bPrintAfter the printing view then prints.
    void End(BOOL bPrintAfter = FALSE);
    BOOL IsActive() const { return m_bActive; }

    // Escape ends the preview; the preview bar's underlined letters press its buttons.
    BOOL PreTranslateMessage(const MSG* pMsg);
    // The preview's pages changed: the message line's idle text says so.
    void OnPagesChanged();
    // Gives the message line the current description of the pages, while previewing.
    void UpdatePageText();

    CView* GetPrintView() const { return m_bActive ? m_pPrintView : nullptr; }
    CPreviewView* GetPreviewView() const { return m_bActive ? m_pPreviewView : nullptr; }

private:
    // Hides the panes, the bars that do not stay, the menu and the keys.
    void PutAway(CView* pPrintView);
    // Creates pPreview as the frame's pane (it takes over the job's data) and
    // the preview bar, makes the preview the active view and starts the job;
    // FALSE when a window could not be made (the object went with it).
    BOOL Open(CPreviewView* pPreview, std::unique_ptr<CPrintInfo> pInfo);
    // Takes the preview window and its bar away and gives back the panes, the
    // active view, the menu, the keys and the bars.
    void Close();

    CFrameSite& m_site;
    bool m_bActive = false;
    CView* m_pPrintView = nullptr;        // the view that was active, which draws the pages
    HMENU m_hMenu = nullptr;              // the frame's menu, taken off
    HWND m_hPaneSaved = nullptr;          // the hidden panes' window
    std::vector<std::pair<CControlBar*, bool>> m_bars;  // every bar and whether it was shown
    CPreviewView* m_pPreviewView = nullptr;
    CPreviewBar* m_pPreviewBar = nullptr;
};
