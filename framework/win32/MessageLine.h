#pragma once

#include "framework/core/String.h"
#include "framework/platform/win32/Win32Api.h"
#include "framework/win32/MessageDisplay.h"

// A frame's message line, shown on its display: the bar that carries it (the
// status bar's first pane), which the frame's bars find. It shows the prompt of what is
// being tracked (the highlighted menu item, the tool-bar button under the
// mouse), else the idle text: the preview's pages, help mode's request or the
// idle prompt. Help mode and the preview tell it when they begin and end, and
// the preview what its pages are; help on the current context asks it what it
// tracks.
class CMessageLine
{
public:
    explicit CMessageLine(CMessageDisplay& display) : m_display(display) {}
    CMessageLine(const CMessageLine&) = delete;
    CMessageLine& operator=(const CMessageLine&) = delete;

    // The prompt of command nID, up to its first "\n" (empty when it has none).
    static CString GetPromptText(UINT nID);
    // The tool-tip part of command nID's prompt; false when it has none.
    static bool GetTipText(UINT nID, CString& rTip);

    void SetText(LPCTSTR pszText);
    // The prompt of command nID; empty for 0.
    void SetText(UINT nID);
    void ShowIdle();

    // Shows the prompt of nID, or pszText for 0, until Pop; AFX_IDS_IDLEMESSAGE shows the idle text.
    void Track(UINT nID, LPCTSTR pszText);
    // Nothing is tracked any more: the idle text.
    void Pop();
    // The prompt of the highlighted menu item; the idle text when the menu closes.
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu);
    // Forgets what is tracked, leaving the text as it is.
    void Untrack() { m_nIDTracking = 0; }

    // Help mode began or ended: its request is the idle text while it lasts.
    void SetHelpMode(bool bInMode) { m_bHelpMode = bInMode; }
    // Print preview began or ended; while it lasts the description of the
    // pages shown, once the preview has given one, is the idle text.
    void SetPreviewMode(bool bPreview);
    void SetPreviewPages(const CString& rPages);
    bool IsInPreviewMode() const { return m_bPreview; }

    // The command whose prompt shows, 0 for none.
    UINT GetTrackedCommand() const { return m_nIDTracking; }
    // The first command of the highlighted submenu, 0 when no submenu is highlighted.
    UINT GetSubmenuCommand() const { return m_nIDHelpPopup; }

private:
    CMessageDisplay& m_display;
    UINT m_nIDTracking = 0;
    UINT m_nIDHelpPopup = 0;
    bool m_bHelpMode = false;
    bool m_bPreview = false;
    bool m_bPreviewPages = false;  // m_strPreviewPages holds the preview's description
    CString m_strPreviewPages;
};
