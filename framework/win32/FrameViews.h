#pragma once

#include <vector>

#include "framework/win32/ActiveView.h"

class CWnd;

// A frame's active view, kept by the frame: what its children ask of it
// (CActiveView), and the frame's own first choice and focus.
class CFrameViews : public CActiveView
{
public:
    CFrameViews() = default;
    virtual ~CFrameViews() = default;

    CView* GetActive() const override { return m_pActive; }
    // With bNotify, the old view hears it is deactivated and the new one that it is activated.
    void SetActive(CView* pViewNew, BOOL bNotify = TRUE) override;
    // Makes pPane active when it is one of views (not a splitter of them),
    // else the first of views, without telling them; nothing for none.
    void SetFirstActive(const std::vector<CView*>& views, const CWnd* pPane);
    // The keyboard goes to the active view, if it has a window.
    void FocusActive() const;

private:
    CView* m_pActive = nullptr;
};
