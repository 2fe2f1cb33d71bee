#pragma once

#include <vector>

#include "framework/win32/ControlBar.h"

// The bar across the top of the frame during print preview: a row of push
// buttons (Print..., Next Page, Prev Page, One/Two Page, Zoom In, Zoom Out,
// Close). A click is sent to the frame as the button's command; the buttons'
// states come from the commands' update handlers when the loop is idle. The
// bar is made on the heap and goes with its window.
class CPreviewBar : public CControlBar
{
    DECLARE_DYNAMIC(CPreviewBar)
public:
    CPreviewBar() = default;
    ~CPreviewBar() override;

    // FALSE when the bar could not be made; the object is gone then.
    BOOL Create(CWnd* pParentWnd, UINT nID = AFX_IDW_PREVIEW_BAR);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;

    // The button of command nID, or null.
    HWND GetButton(UINT nID) const;
    const std::vector<HWND>& GetButtons() const { return m_buttons; }
    // Clicks the enabled button whose text underlines the key's letter (a
    // virtual key, 'A' to 'Z' or '0' to '9'); FALSE when there is none.
    BOOL PressMnemonic(UINT vk);

protected:
    // A button's click goes to the frame as its command, from the bar.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    void LayoutButtons();

    std::vector<HWND> m_buttons;
    HFONT m_hFont = nullptr;
    CSize m_sizeButton;  // every button has the size of the widest text
};
