#pragma once

#include <string>
#include <vector>

#include "framework/core/AppServices.h"
#include "framework/core/DocFrameHost.h"

// Records what the document layer shows and asks for, while installed.
class RecordingServices : public CAppServices
{
public:
    RecordingServices();
    ~RecordingServices() override;
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    int ShowMessage(LPCTSTR pszText, UINT nType) override;
    void AddToRecentFileList(LPCTSTR pszPathName) override;

    int answer = IDOK;  // what every message box returns
    std::vector<CString> messages;
    std::vector<UINT> messageTypes;
    std::vector<CString> recentFiles;

private:
    CAppServices* m_pPrevious;
};

// A frame host without windows: counts what the template asks of it.
class FakeFrameHost : public CDocFrameHost
{
public:
    CObject* CreateFrame(CDocTemplate& docTemplate, CDocument& doc) override;
    void InitialUpdateFrame(CObject* pFrame, CDocument& doc, BOOL bMakeVisible) override;
    void UpdateFrameViews(CObject* pFrame, CDocument& doc) override;
    void ActivateFrame(CObject* pFrame) override;
    void DestroyFrame(CObject* pFrame) override;
    void OnTitleChanged(CDocument& doc) override;

    bool failCreate = false;
    int created = 0;
    int initialUpdates = 0;
    int viewUpdates = 0;
    int activations = 0;
    int destroyed = 0;
    int titleChanges = 0;
    CDocTemplate* lastTemplate = nullptr;

private:
    class Frame;
};
