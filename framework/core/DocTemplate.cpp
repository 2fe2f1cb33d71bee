/*
 * Holds what document templates share: reading fields of the document string, making and naming
 * documents, and rating how well a path fits. The string is loaded on first use and kept, and both
 * the default title and the file matching draw on it through GetDocString. Opening files and
 * tracking the open document are left to derived classes.
 */
#include "framework/core/DocTemplate.h"

#include "framework/core/Document.h"
#include "framework/core/FilePath.h"
#include "framework/core/FrameworkStrings.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

void CDocTemplate::SetDocString(LPCTSTR pszDocString)
{
    m_strDocStrings = pszDocString;
    // Marks the string as loaded, so that GetDocString doesn't overwrite it from the resource.
    m_bDocStringsLoaded = true;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    if (!m_bDocStringsLoaded)
    {
        // Tried only once: the flag is set whatever the load gave, and a missing string then reads
        // as absent fields.
        m_strDocStrings.LoadString(m_nIDResource);
        m_bDocStringsLoaded = true;
    }
    rString.Empty();
    int start = 0;
    // Skips one newline per field before the wanted one. For "A\nB\nC" and docName (1), start
    // becomes 2, the next newline is at 3, and Mid(2, 1) gives "B". The last field has no newline
    // after it and runs to the end.
    for (int field = 0; field < static_cast<int>(index); ++field)
    {
        start = m_strDocStrings.Find(TCHAR('\n'), start);
        if (start < 0)
            return FALSE;
        ++start;
    }
    const int end = m_strDocStrings.Find(TCHAR('\n'), start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (m_pDocClass == nullptr)
        return nullptr;
    auto* pDocument = static_cast<CDocument*>(m_pDocClass->CreateObjectOf(RUNTIME_CLASS(CDocument)));
    if (pDocument == nullptr)
        return nullptr;
    pDocument->SetDocTemplate(this);
    return pDocument;
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    if (!GetDocString(title, docName))
        title = AfxStrings::kUntitled;
    pDocument->SetTitle(title);
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR pszPathName, CDocument*& pMatch)
{
    pMatch = nullptr;
    CDocument* pDocument = GetOpenDocument();
    // A document not yet saved has no path and can't be the file asked for.
    if (pDocument != nullptr && !pDocument->GetPathName().IsEmpty() &&
        AfxSamePath(pDocument->GetPathName(), pszPathName))
    {
        pMatch = pDocument;
        return yesAlreadyOpen;
    }
    CString ext;
    if (GetDocString(ext, filterExt))
    {
        const CString name = AfxFileNameOf(pszPathName);
        if (name.GetLength() >= ext.GetLength() && name.Right(ext.GetLength()).CompareNoCase(ext) == 0)
            return yesAttemptNative;
    }
    return yesAttemptForeign;
}
