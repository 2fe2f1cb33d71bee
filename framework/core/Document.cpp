#include "framework/core/Document.h"

#include <algorithm>
#include <exception>

#include "framework/core/AppServices.h"
#include "framework/core/Archive.h"
#include "framework/core/ArchiveException.h"
#include "framework/core/DocFrameHost.h"
#include "framework/core/DocTemplate.h"
#include "framework/core/File.h"
#include "framework/core/FilePath.h"
#include "framework/core/FrameworkIds.h"
#include "framework/core/FrameworkStrings.h"
#include "framework/core/SafeSave.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// Shows the wait cursor for as long as it lives.
class CWaitCursorScope
{
public:
    CWaitCursorScope() { AfxGetAppServices()->BeginWaitCursor(); }
    ~CWaitCursorScope() { AfxGetAppServices()->EndWaitCursor(); }
    CWaitCursorScope(const CWaitCursorScope&) = delete;
    CWaitCursorScope& operator=(const CWaitCursorScope&) = delete;
};

// Runs work, a read or write of pszPathName, under the wait cursor. When it
// throws, abort undoes what was begun and then doc reports the failure (in the
// exception's own words where it has them). Whether work completed.
template <class Work, class Abort>
BOOL SerializeOrReport(CDocument& doc, LPCTSTR pszPathName, BOOL bSaving, Work work, Abort abort)
{
    const LPCTSTR pszDefault = bSaving ? AfxStrings::kFailedToSaveDoc : AfxStrings::kFailedToOpenDoc;
    try
    {
        CWaitCursorScope wait;
        work();
        return TRUE;
    }
    catch (const CException& e)
    {
        abort();
        doc.ReportSaveLoadException(pszPathName, &e, bSaving, pszDefault);
    }
    catch (const std::exception&)
    {
        abort();
        doc.ReportSaveLoadException(pszPathName, nullptr, bSaving, pszDefault);
    }
    return FALSE;
}

}  // namespace

CDocument::~CDocument() = default;

void CDocument::SetTitle(LPCTSTR pszTitle)
{
    m_strTitle = pszTitle;
    if (m_pDocTemplate != nullptr && m_pDocTemplate->GetFrameHost() != nullptr)
        m_pDocTemplate->GetFrameHost()->OnTitleChanged(*this);
}

void CDocument::SetPathName(LPCTSTR pszPathName, BOOL bAddToMRU)
{
    m_strPathName = AfxFullPath(pszPathName);
    SetTitle(AfxFileNameOf(m_strPathName));
    if (bAddToMRU)
        AfxGetAppServices()->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR pszPathName)
{
    CBusyScope busy;
    m_bReadBegan = false;
    CFileException fe;
    CFile file;
    if (!file.Open(pszPathName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &fe))
    {
        ReportSaveLoadException(pszPathName, &fe, FALSE, AfxStrings::kFailedToOpenDoc);
        return FALSE;
    }

    m_bReadBegan = true;
    DeleteContents();
    // Set while reading: a read that fails part-way leaves the document marked
    // as no longer what it was.
    SetModifiedFlag(TRUE);
    const BOOL bRead = SerializeOrReport(
        *this, pszPathName, FALSE,
        [&] {
            if (file.GetLength() != 0)
            {
                CArchive ar(&file, CArchive::load);
                Serialize(ar);
                ar.Close();
            }
            file.Close();
        },
        [&] { file.Abort(); });
    if (!bRead)
        return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR pszPathName)
{
    CBusyScope busy;
    const CString target = AfxFullPath(pszPathName);
    CFileException fe;
    // An existing file that cannot be written is reported before anything is made.
    CSafeSave save;
    if (!save.Begin(target, &fe))
    {
        // A folder that lets its files be written but no new ones be made.
        if (save.TempRefused())
            return SaveInPlace(target);
        ReportSaveLoadException(target, &fe, TRUE, AfxStrings::kFailedToSaveDoc);
        return FALSE;
    }
    // Nothing of the old file changes until the new one is complete and closed.
    const BOOL bSaved = SerializeOrReport(
        *this, target, TRUE,
        [&] {
            CArchive ar(&save.File(), CArchive::store);
            Serialize(ar);
            ar.Close();
            // An existing file keeps what the system lets it keep of itself (its
            // attributes and security); a new one is the temporary file renamed.
            // A placing that fails is undone and reported as a failed write is.
            if (!save.Commit(&fe))
                throw fe;
        },
        [&] { save.Abort(); });
    if (!bSaved)
        return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::SaveInPlace(const CString& target)
{
    // Without a temporary file the old contents are gone once writing starts:
    // a failure part-way cannot give them back.
    CFileException fe;
    CFile file;
    if (!file.Open(target, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary, &fe))
    {
        ReportSaveLoadException(target, &fe, TRUE, AfxStrings::kFailedToSaveDoc);
        return FALSE;
    }
    const BOOL bSaved = SerializeOrReport(
        *this, target, TRUE,
        [&] {
            CArchive ar(&file, CArchive::store);
            Serialize(ar);
            ar.Close();
            file.Flush();
            file.Close();
        },
        [&] { file.Abort(); });
    if (!bSaved)
        return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::DeleteContents()
{
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    const CString prompt = AfxFormatString1(AfxStrings::kAskToSave, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION))
    {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return !m_strPathName.IsEmpty() && OnSaveDocument(m_strPathName);
    default:
        return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    if (m_strPathName.IsEmpty() || !CFile::Exists(m_strPathName) || CFile::IsReadOnly(m_strPathName))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR pszPathName, BOOL bReplace)
{
    CBusyScope busy;
    CString newName = pszPathName != nullptr ? CString(pszPathName) : CString();
    if (newName.IsEmpty())
    {
        newName = m_strPathName;
        if (newName.IsEmpty())
        {
            // A world without a file proposes its title with the type's extension.
            newName = m_strTitle;
            CString ext;
            if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) &&
                (newName.GetLength() < ext.GetLength() ||
                 newName.Right(ext.GetLength()).CompareNoCase(ext) != 0))
                newName += ext;
        }
        if (!AfxGetAppServices()->PromptFileName(newName, false, m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}

void CDocument::ReportSaveLoadException(LPCTSTR pszPathName, const CException* pException, BOOL,
                                        LPCTSTR pszDefault)
{
    CString message;
    if (pException != nullptr && pException->IsKindOf(RUNTIME_CLASS(CArchiveException)))
    {
        switch (static_cast<const CArchiveException*>(pException)->m_cause)
        {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            message = AfxStrings::kInvalidFormat;
            break;
        default:
            break;
        }
    }
    else if (pException != nullptr && pException->IsKindOf(RUNTIME_CLASS(CFileException)))
    {
        CFileException named(*static_cast<const CFileException*>(pException));
        if (named.m_cause != CFileException::none && named.m_cause != CFileException::genericException)
        {
            named.m_strFileName = AfxFullPath(pszPathName);
            named.GetErrorMessage(message);
        }
    }
    if (message.IsEmpty())
        message = pszDefault;
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
}
