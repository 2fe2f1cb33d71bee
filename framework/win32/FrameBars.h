#pragma once

#include <vector>

#include "framework/win32/BarDocking.h"
#include "framework/win32/MessageDisplay.h"
#include "framework/win32/Rect.h"
#include "framework/platform/win32/Win32Api.h"

class CCmdUI;
class CDC;
class CControlBar;
class CFrameSite;
class CWnd;

// A frame's control bars: the list of them, the edges that take docked bars,
// docking, floating and showing a bar, and the layout of the bars and the
// panes in the frame's client area. The frame owns it and answers its
// children's questions about bars with it: the bars' own through CBarDocking,
// and the message line's text, which it shows in the bar that carries it.
class CFrameBars : public CBarDocking, public CMessageDisplay
{
public:
    explicit CFrameBars(CFrameSite& site);
    virtual ~CFrameBars() = default;
    CFrameBars(const CFrameBars&) = delete;
    CFrameBars& operator=(const CFrameBars&) = delete;

    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockSites() const override { return m_dwDockSites; }
    // Docks the bar on the edge nDockBarID names (0: its own edge, or the first one allowed).
    void Dock(CControlBar* pBar, UINT nDockBarID) override;
    void Float(CControlBar* pBar, CPoint ptScreen) override;
    void Show(CControlBar* pBar, BOOL bShow, BOOL bDelay) override;
    void Add(CControlBar* pBar) override;
    void Remove(CControlBar* pBar) override;
    CControlBar* Find(UINT nID) const;
    bool Contains(const CWnd* pWnd) const override;
    const std::vector<CControlBar*>& GetAll() const override { return m_bars; }
    // Runs a CDockTracker for the bar.
    void TrackDrag(CControlBar* pBar, CPoint ptScreen) override;

    // The outer band (status bars) takes the outermost strips of the client,
    // the docked bars their edges in turn, the panes what is left.
    void Layout() override;
    CRect GetPaneRect() const { return m_rcPane; }
    // The panes and bars cover the client; only a frame without panes shows its face.
    void EraseClient(CDC* pDC) const;

    // Shows the message line's text in the status bar; nothing shows it when the frame has none.
    void ShowMessageText(LPCTSTR pszText) override;
    // The idle pass: each visible bar asks the site's command target for its items' states.
    void UpdateCmdUI();
    // A bar's command of the View menu: checked while the bar shows, and the command shows or hides it.
    void UpdateBarCommand(CCmdUI* pCmdUI) const;
    void ToggleBar(UINT nID);

private:
    // Invalidates, with erasing, the part of rcNew (client pixels) outside rcOld, in the frame and its children.
    void RepaintGrownPart(const CRect& rcOld, const CRect& rcNew) const;

    CFrameSite& m_site;
    std::vector<CControlBar*> m_bars;
    DWORD m_dwDockSites = 0;
    CRect m_rcPane;
    bool m_bInLayout = false;
    std::vector<CControlBar*> m_idleBars;  // the bars an idle pass asks, its room kept between passes
    bool m_bInIdleUpdate = false;
};
