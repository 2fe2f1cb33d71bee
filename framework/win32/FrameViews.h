#pragma once

#include <vector>

#include "framework/platform/win32/Win32Api.h"

class CView;
class CWnd;

// A frame's active view: the one that gets the commands first and the
// keyboard. Changing it tells the view that leaves and the one that comes.
class CFrameViews
{
public:
    CFrameViews() = default;
    virtual ~CFrameViews() = default;
    CFrameViews(const CFrameViews&) = delete;
    CFrameViews& operator=(const CFrameViews&) = delete;

    CView* GetActive() const { return m_pActive; }
    // With bNotify, the old view hears it is deactivated and the new one that it is activated.
    virtual void SetActive(CView* pViewNew, BOOL bNotify = TRUE);
    // Makes pPane active when it is one of views (not a splitter of them),
    // else the first of views, without telling them; nothing for none.
    void SetFirstActive(const std::vector<CView*>& views, const CWnd* pPane);
    // The keyboard goes to the active view, if it has a window.
    void FocusActive() const;

private:
    CView* m_pActive = nullptr;
};
