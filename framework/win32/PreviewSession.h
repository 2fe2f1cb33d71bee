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
class CView;
class CWnd;

// Print preview in a frame, from its start to its end; the frame owns the
// session while it lasts. Made, the session puts away what the preview takes
// the place of: the panes (hidden, under another id), the bars that do not
// stay in preview, the menu and the keys. Open shows the preview window and
// its bar; Close takes them away and gives everything back as it was. A frame
// destroyed during the preview takes its windows with it and only drops the session.
//
//   m_pPreview = std::make_unique<CPreviewSession>(*this, pPrintView);
//   if (!m_pPreview->Open(pPreview, std::move(pInfo)))
//       EndPrintPreview(FALSE);
class CPreviewSession
{
public:
    CPreviewSession(CFrameSite& site, CView* pPrintView);
    ~CPreviewSession();
    CPreviewSession(const CPreviewSession&) = delete;
    CPreviewSession& operator=(const CPreviewSession&) = delete;

    // Creates pPreview as the frame's pane (it takes over the job's data) and
    // the preview bar, makes the preview the active view and starts the job;
    // FALSE when a window could not be made (the object went with it).
    BOOL Open(CPreviewView* pPreview, std::unique_ptr<CPrintInfo> pInfo);
    // Takes the preview window and its bar away and gives back the panes, the
    // active view, the menu, the keys and the bars.
    void Close();

    // Escape ends the preview; the preview bar's underlined letters press its buttons.
    BOOL PreTranslateMessage(const MSG* pMsg);

    CView* GetPrintView() const { return m_pPrintView; }
    CPreviewView* GetPreviewView() const { return m_pPreviewView; }

private:
    CFrameSite& m_site;
    CWnd& m_frame;                        // the site's window
    CView* m_pPrintView;                  // the view that was active, which draws the pages
    HMENU m_hMenu = nullptr;              // the frame's menu, taken off
    HWND m_hPaneSaved = nullptr;          // the hidden panes' window
    std::vector<std::pair<CControlBar*, bool>> m_bars;  // every bar and whether it was shown
    CPreviewView* m_pPreviewView = nullptr;
    CPreviewBar* m_pPreviewBar = nullptr;
};
