/*
 * Opens or refills the program's single document and its frame. OpenDocumentFile creates whichever
 * of the two is missing, starts a new document or reads a file into it, and ends with the frame
 * host's initial update. Once a frame exists the document is deleted in OnFrameDestroyed, which
 * clears both pointers; the destructor deletes it only when there is no frame.
 */
#include "framework/core/SingleDocTemplate.h"

#include "framework/core/AppServices.h"
#include "framework/core/DocFrameHost.h"
#include "framework/core/Document.h"
#include "framework/core/FrameworkStrings.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // A document whose frame never took it over is still ours.
    if (m_pFrame == nullptr)
        delete m_pOnlyDoc;
}

void CSingleDocTemplate::OnFrameDestroyed()
{
    delete m_pOnlyDoc;
    m_pOnlyDoc = nullptr;
    m_pFrame = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR pszPathName, BOOL bMakeVisible)
{
    CBusyScope busy;
    bool bCreated = false;
    CDocument* pDocument = m_pOnlyDoc;
    if (pDocument != nullptr)
    {
        // A refusal here ends the call before anything has changed.
        if (!pDocument->SaveModified())
            return nullptr;
    }
    else
    {
        pDocument = CreateNewDocument();
        if (pDocument == nullptr)
        {
            AfxMessageBox(AfxStrings::kFailedToCreateDoc, MB_ICONEXCLAMATION | MB_OK);
            return nullptr;
        }
        m_pOnlyDoc = pDocument;
        bCreated = true;
    }

    // Tested apart from the document, which can exist without a frame when an earlier call left it
    // so.
    if (m_pFrame == nullptr)
    {
        if (m_pFrameHost != nullptr)
            m_pFrame = m_pFrameHost->CreateFrame(*this, *pDocument);
        if (m_pFrame == nullptr)
        {
            AfxMessageBox(AfxStrings::kFailedToCreateDoc, MB_ICONEXCLAMATION | MB_OK);
            // A document from before this call is kept, as only the one just created is this
            // call's to delete.
            if (bCreated)
            {
                delete pDocument;
                m_pOnlyDoc = nullptr;
            }
            return nullptr;
        }
    }

    // Removes what this call created, after a failure at start-up.
    auto undoCreation = [&]() {
        if (bCreated)
        {
            // The copy is needed because destroying the frame may already run OnFrameDestroyed,
            // which clears m_pFrame. Comparing with it afterwards makes sure the document is
            // deleted once, whether or not that happened.
            CObject* pFrame = m_pFrame;
            m_pFrameHost->DestroyFrame(pFrame);
            if (m_pOnlyDoc != nullptr && m_pFrame == pFrame)
                OnFrameDestroyed();
        }
    };

    if (pszPathName == nullptr)
    {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument())
        {
            undoCreation();
            return nullptr;
        }
    }
    else
    {
        AfxGetAppServices()->BeginWaitCursor();
        const BOOL bOpened = pDocument->OnOpenDocument(pszPathName);
        AfxGetAppServices()->EndWaitCursor();
        if (!bOpened)
        {
            // A failed open has three outcomes: what this call created is removed, a document
            // whose read had begun is started afresh, and one whose read had not begun stays as it
            // was.
            if (bCreated)
            {
                undoCreation();
            }
            else if (pDocument->ReadBegan())
            {
                // The read began and replaced part of the document: start afresh.
                SetDefaultTitle(pDocument);
                if (!pDocument->OnNewDocument())
                {
                    // Not even an empty document could be made, so the frame and the document both
                    // go, and the next call creates them anew.
                    m_pFrameHost->DestroyFrame(m_pFrame);
                    if (m_pFrame != nullptr)
                        OnFrameDestroyed();
                }
                else
                {
                    // The views show the fresh document as it is, without the rest of an initial update.
                    m_pFrameHost->UpdateFrameViews(m_pFrame, *pDocument);
                }
            }
            return nullptr;
        }
        // Set only after a successful read, so a failed open never gives the document the path of
        // a file it does not hold.
        pDocument->SetPathName(pszPathName);
    }

    m_pFrameHost->InitialUpdateFrame(m_pFrame, *pDocument, bMakeVisible);
    return pDocument;
}
