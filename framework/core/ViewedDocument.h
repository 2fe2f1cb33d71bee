#pragma once

#include <vector>

#include "framework/core/CmdTarget.h"
#include "framework/core/String.h"

class CView;

// The part of a document that its views see: its title and the views that
// show it. A view reaches no further into its document than this, so the
// window layer's views stand apart from the document's files, templates and
// frames.
class CViewedDocument : public CCmdTarget
{
public:
    const CString& GetTitle() const { return m_strTitle; }

    // Views showing this document; the window layer adds and removes them.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }

protected:
    CViewedDocument() = default;

    CString m_strTitle;
    std::vector<CView*> m_views;
};
