#pragma once

#include "framework/core/String.h"
#include "framework/core/ViewedDocument.h"

class CArchive;
class CDocTemplate;
class CException;
class CFile;

// A document: the data a program works on, with its file name, title and
// modified flag, read from and written to files through Serialize.
class CDocument : public CViewedDocument
{
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    virtual void SetTitle(LPCTSTR pszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Takes the full form of the path, the file's name as title and, with
    // bAddToMRU, puts the path at the top of the recent-file list.
    virtual void SetPathName(LPCTSTR pszPathName, BOOL bAddToMRU = TRUE);
    void ClearPathName() { m_strPathName.Empty(); }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(CDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);

    // Empties the path name and the modified flag, after DeleteContents.
    virtual BOOL OnNewDocument();
    // Reads the document from the file; reports failures to the user.
    virtual BOOL OnOpenDocument(LPCTSTR pszPathName);
    // Whether the last OnOpenDocument got as far as giving up the contents to
    // read the file; after a failure the document is then no longer what it was.
    bool ReadBegan() const { return m_bReadBegan; }
    // Writes the document to the file through a temporary file beside it, so
    // the old file is replaced only by a complete new one; reports failures.
    virtual BOOL OnSaveDocument(LPCTSTR pszPathName);
    virtual void DeleteContents();
    // Asks to save a modified document; FALSE when the user cancels.
    virtual BOOL SaveModified();

    // Save: to the document's own file, or through Save As when it has none,
    // or its file is read-only or gone.
    virtual BOOL DoFileSave();
    // Writes to pszPathName, or to a name the user chooses when it is null;
    // with bReplace the document then takes the new path and title. On
    // failure path name and title stay as they were.
    virtual BOOL DoSave(LPCTSTR pszPathName, BOOL bReplace = TRUE);
    void OnFileSave();
    void OnFileSaveAs();

    // Shows the message for a failed read or write of pszPathName.
    virtual void ReportSaveLoadException(LPCTSTR pszPathName, const CException* pException, BOOL bSaving,
                                         LPCTSTR pszDefault);

protected:
    // Writes the document straight over the existing file; for a folder in
    // which no temporary file can be made.
    BOOL SaveInPlace(const CString& target);

    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    bool m_bReadBegan = false;

    DECLARE_MESSAGE_MAP()
};
