/*
 * Keeps track of the frame's active view, telling the old and the new view of a change on request,
 * and gives the active one the focus.
 */
#include "framework/win32/FrameViews.h"

#include <algorithm>

#include "framework/win32/View.h"

void CFrameViews::SetActive(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pActive;
    if (pViewNew == pViewOld)
        return;
    // Stored before either notification, so that code asking for the active view from within
    // OnActivateView already gets the new one.
    m_pActive = pViewNew;
    if (bNotify && pViewOld != nullptr && pViewOld->m_hWnd != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (bNotify && pViewNew != nullptr && pViewNew->m_hWnd != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

void CFrameViews::SetFirstActive(const std::vector<CView*>& views, const CWnd* pPane)
{
    if (views.empty())
        return;
    const auto it = std::find(views.begin(), views.end(), pPane);
    SetActive(it != views.end() ? *it : views.front(), FALSE);
}

void CFrameViews::FocusActive() const
{
    if (m_pActive != nullptr && m_pActive->m_hWnd != nullptr)
        ::SetFocus(m_pActive->m_hWnd);
}
