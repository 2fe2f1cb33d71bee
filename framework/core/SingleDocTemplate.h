#pragma once

#include "framework/core/DocTemplate.h"

// A template for a program that has one document at a time: New and Open
// refill the same document object and keep its frame.
class CSingleDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                       const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    // Creates the document and frame when there are none yet. Opening a file
    // that cannot be opened leaves the document as it was; a read that fails
    // after it began gives the document the default title and a fresh
    // OnNewDocument. When document and frame were created for this call, a
    // failure removes them again.
    CDocument* OpenDocumentFile(LPCTSTR pszPathName, BOOL bMakeVisible = TRUE) override;
    CDocument* GetOpenDocument() const override { return m_pOnlyDoc; }
    CDocFrame* GetOpenFrame() const override { return m_pFrame; }
    void OnFrameDestroyed() override;

private:
    CDocument* m_pOnlyDoc = nullptr;
    CDocFrame* m_pFrame = nullptr;
};
