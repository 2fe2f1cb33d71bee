/*
 * Owns the document templates and turns New and Open requests into calls on one of them. New goes
 * to the first template added. Open asks each template in turn how well the path fits, stops at
 * once if one already has the file open, and otherwise hands the path to the best match.
 */
#include "framework/core/DocManager.h"

#include "framework/core/AppServices.h"
#include "framework/core/DocFrameHost.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/FilePath.h"
#include "framework/core/FrameworkStrings.h"

CDocManager::~CDocManager()
{
    for (CDocTemplate* pTemplate : m_templates)
        delete pTemplate;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    // Null is dropped here because the loops call through each pointer unchecked.
    if (pTemplate != nullptr)
        m_templates.push_back(pTemplate);
}

CDocument* CDocManager::OnFileNew()
{
    if (m_templates.empty())
        return nullptr;
    return m_templates.front()->OpenDocumentFile(nullptr);
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR pszFileName, BOOL bMakeVisible)
{
    if (m_templates.empty() || pszFileName == nullptr || *pszFileName == 0)
        return nullptr;
    const CString fullPath = AfxFullPath(pszFileName);

    CDocTemplate* pBest = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    for (CDocTemplate* pTemplate : m_templates)
    {
        CDocument* pOpen = nullptr;
        const CDocTemplate::Confidence match = pTemplate->MatchDocType(fullPath, pOpen);
        if (match == CDocTemplate::yesAlreadyOpen)
        {
            if (pTemplate->GetFrameHost() != nullptr && pTemplate->GetOpenFrame() != nullptr)
                pTemplate->GetFrameHost()->ActivateFrame(pTemplate->GetOpenFrame());
            return pOpen;
        }
        // Strictly greater, so on a tie the template added first wins, and one that answers
        // noAttempt is never picked.
        if (match > bestMatch)
        {
            bestMatch = match;
            pBest = pTemplate;
        }
    }
    return pBest != nullptr ? pBest->OpenDocumentFile(fullPath, bMakeVisible) : nullptr;
}
