#pragma once

#include "framework/core/CmdTarget.h"
#include "framework/core/String.h"

class CDocFrame;
class CDocFrameHost;
class CDocument;

// Binds a document class to the frame and view classes that show it, under
// one resource id whose string holds the document string's seven fields.
class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    enum Confidence
    {
        noAttempt,
        maybeAttemptForeign,
        maybeAttemptNative,
        yesAttemptForeign,
        yesAttemptNative,
        yesAlreadyOpen
    };

    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    ~CDocTemplate() override = default;

    UINT GetResourceID() const { return m_nIDResource; }
    const CRuntimeClass* GetDocClass() const { return m_pDocClass; }
    const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    const CRuntimeClass* GetViewClass() const { return m_pViewClass; }

    // One field of the document string; FALSE when it is empty or absent.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
    // Replaces the document string (by default it is loaded from the resource id).
    void SetDocString(LPCTSTR pszDocString);

    virtual CDocument* CreateNewDocument();
    virtual void SetDefaultTitle(CDocument* pDocument);
    // How well the path fits this template; yesAlreadyOpen with pMatch set when
    // it is the file of an open document.
    virtual Confidence MatchDocType(LPCTSTR pszPathName, CDocument*& pMatch);

    // A new document when pszPathName is null, else the document read from the file.
    virtual CDocument* OpenDocumentFile(LPCTSTR pszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual CDocument* GetOpenDocument() const = 0;
    virtual CDocFrame* GetOpenFrame() const = 0;
    // The frame of the document was destroyed with its views and document.
    virtual void OnFrameDestroyed() = 0;

    void SetFrameHost(CDocFrameHost* pHost) { m_pFrameHost = pHost; }
    CDocFrameHost* GetFrameHost() const { return m_pFrameHost; }

protected:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CDocFrameHost* m_pFrameHost = nullptr;
    mutable CString m_strDocStrings;
    mutable bool m_bDocStringsLoaded = false;
};
