#include "tests/support/TestServices.h"

#include "framework/core/DocTemplate.h"

// Each instance puts back the one it replaced, so nested instances must be destroyed in reverse
// order.
RecordingServices::RecordingServices() : m_pPrevious(AfxSetAppServices(this))
{
}

RecordingServices::~RecordingServices()
{
    AfxSetAppServices(m_pPrevious);
}

int RecordingServices::ShowMessage(LPCTSTR pszText, UINT nType)
{
    messages.emplace_back(pszText);
    messageTypes.push_back(nType);
    return answer;
}

void RecordingServices::AddToRecentFileList(LPCTSTR pszPathName)
{
    recentFiles.emplace_back(pszPathName);
}

class FakeFrameHost::Frame : public CObject
{
};

CObject* FakeFrameHost::CreateFrame(CDocTemplate& docTemplate, CDocument&)
{
    lastTemplate = &docTemplate;
    // The template is remembered even when creation is made to fail, but created counts successes
    // only.
    if (failCreate)
        return nullptr;
    ++created;
    return new Frame;
}

void FakeFrameHost::InitialUpdateFrame(CObject*, CDocument&, BOOL)
{
    ++initialUpdates;
}

void FakeFrameHost::UpdateFrameViews(CObject*, CDocument&)
{
    ++viewUpdates;
}

void FakeFrameHost::ActivateFrame(CObject*)
{
    ++activations;
}

void FakeFrameHost::DestroyFrame(CObject* pFrame)
{
    ++destroyed;
    delete pFrame;
    if (lastTemplate != nullptr)
        lastTemplate->OnFrameDestroyed();
}

void FakeFrameHost::OnTitleChanged(CDocument&)
{
    ++titleChanges;
}
