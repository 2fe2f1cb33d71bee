#pragma once

#include <vector>

#include "framework/core/String.h"

class CDocTemplate;
class CDocument;

// The application's document templates, and the New and Open steps that pick one.
class CDocManager
{
public:
    CDocManager() = default;
    ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // Takes ownership of the template.
    void AddDocTemplate(CDocTemplate* pTemplate);
    const std::vector<CDocTemplate*>& GetTemplates() const { return m_templates; }

    // A new document from the first template; null on failure.
    CDocument* OnFileNew();
    // Opens a file: when it is already the file of an open document (full paths
    // compared without regard to case) nothing is read and that document's
    // frame comes to the front.
    CDocument* OpenDocumentFile(LPCTSTR pszFileName, BOOL bMakeVisible = TRUE);

private:
    std::vector<CDocTemplate*> m_templates;
};
