#pragma once

#include <vector>

#include "framework/core/String.h"
#include "framework/win32/Rect.h"
#include "framework/platform/win32/Win32Api.h"

class CCmdTarget;
class CControlBar;
class CMessageLine;
class CPrintInfo;
class CRuntimeClass;
class CView;
class CWnd;

// What a frame's children may ask of the frame they live in. The bars, the
// views, the splitter and its panes, print preview, the message line and help
// know their frame only as this; CFrameWnd is the site of the program, and
// CWnd::GetParentFrame finds the nearest one above a window.
class CFrameSite
{
public:
    // The frame's window: the parent of its bars and panes, and where their messages go.
    virtual CWnd& GetSiteWnd() = 0;
    // Whose handlers give the states of the bars' items, and the pass that asks
    // them when the message loop falls idle.
    virtual CCmdTarget& GetCmdTarget() = 0;
    virtual void OnIdleUpdateCmdUI() = 0;

    // The active view: the one that gets the commands first and the keyboard.
    virtual CView* GetActiveView() const = 0;
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE) = 0;

    // Lays the bars and the panes out in the client area again.
    virtual void RecalcLayout(BOOL bNotify = TRUE) = 0;

    // The bars: docking on an edge (nDockBarID an AFX_IDW_DOCKBAR_ id, 0 for
    // the bar's own edge), floating at a screen point, showing and hiding,
    // joining and leaving the frame's list, and the edges that take bars.
    virtual void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr) = 0;
    virtual void FloatControlBar(CControlBar* pBar, CPoint ptScreen) = 0;
    virtual void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) = 0;
    virtual void AddControlBar(CControlBar* pBar) = 0;
    virtual void RemoveControlBar(CControlBar* pBar) = 0;
    virtual CControlBar* GetControlBar(UINT nID) const = 0;
    virtual const std::vector<CControlBar*>& GetControlBars() const = 0;
    virtual DWORD GetDockSites() const = 0;

    // The message line, and the bar that shows its text (nothing shows it when the frame has none).
    virtual CMessageLine& GetMessageLine() = 0;
    virtual void ShowMessageBarText(LPCTSTR pszText) = 0;

    // Help mode: the next click names the object of the help.
    virtual BOOL IsInHelpMode() const = 0;

    // Print preview. BeginPrintPreview takes over pInfo. While previewing, the
    // description of the pages shown is the message line's idle text.
    virtual BOOL IsInPreviewMode() const = 0;
    virtual BOOL BeginPrintPreview(CView* pPrintView, CPrintInfo* pInfo, const CRuntimeClass* pPreviewViewClass) = 0;
    virtual bool GetPreviewPageText(CString& rText) const = 0;
    // The frame's keys carry out their commands, or (while previewing) do not.
    virtual void EnableAccelerators(BOOL bEnable) = 0;

protected:
    CFrameSite() = default;
    ~CFrameSite() = default;
    CFrameSite(const CFrameSite&) = delete;
    CFrameSite& operator=(const CFrameSite&) = delete;
};
