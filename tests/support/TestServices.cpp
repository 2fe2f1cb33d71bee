#include "tests/support/TestServices.h"

#include "framework/core/DocFrame.h"
#include "framework/core/DocTemplate.h"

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

class FakeFrameHost::Frame : public CDocFrame
{
public:
    void InitialUpdateFrame(CDocument*, BOOL) override {}
    void ActivateFrame(int) override {}
    void OnDocumentTitleChanged() override {}
    void UpdateHiddenViews() override {}
    CView* GetActiveView() const override { return nullptr; }
    void DestroyFrame() override {}
};

CDocFrame* FakeFrameHost::CreateFrame(CDocTemplate& docTemplate, CDocument&)
{
    lastTemplate = &docTemplate;
    if (failCreate)
        return nullptr;
    ++created;
    return new Frame;
}

void FakeFrameHost::InitialUpdateFrame(CDocFrame*, CDocument&, BOOL)
{
    ++initialUpdates;
}

void FakeFrameHost::UpdateFrameViews(CDocFrame*, CDocument&)
{
    ++viewUpdates;
}

void FakeFrameHost::ActivateFrame(CDocFrame*)
{
    ++activations;
}

void FakeFrameHost::DestroyFrame(CDocFrame* pFrame)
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
