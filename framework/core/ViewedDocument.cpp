/*
 * Keeps views in the order added, each pointer at most once, and deletes none.
 */
#include "framework/core/ViewedDocument.h"

#include <algorithm>

void CViewedDocument::AddView(CView* pView)
{
    if (std::find(m_views.begin(), m_views.end(), pView) == m_views.end())
        m_views.push_back(pView);
}

void CViewedDocument::RemoveView(CView* pView)
{
    std::erase(m_views, pView);
}
