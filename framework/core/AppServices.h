#pragma once

#include "framework/core/String.h"

// What the document layer asks of the running application: messages to the
// user, the recent-file list and the wait cursor. The Windows application
// installs its own; tests install one that records.
class CDocTemplate;

class CAppServices
{
public:
    virtual ~CAppServices() = default;

    // Shows a message (MB_* style) and returns the button chosen (IDOK, ...).
    virtual int ShowMessage(LPCTSTR pszText, UINT nType);
    virtual void AddToRecentFileList(LPCTSTR pszPathName);
    virtual void BeginWaitCursor();
    virtual void EndWaitCursor();
    // Asks for a file name for opening (bOpen) or saving, starting from
    // rFileName, with the template's filter; false when cancelled.
    virtual bool PromptFileName(CString& rFileName, bool bOpen, CDocTemplate* pTemplate);

    // Marks the time of an operation that requests from outside (the shell's
    // DDE, dropped files) must not enter: an open, a save, a print job, or a
    // modal loop of the program. Calls nest.
    virtual void BeginBusy();
    virtual void EndBusy();
    bool IsBusy() const { return m_nBusy > 0; }

private:
    int m_nBusy = 0;
};

// Busy for as long as it lives.
class CBusyScope
{
public:
    CBusyScope();
    ~CBusyScope();
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    CAppServices* m_pServices;
};

// The services in force; never null (a plain default that writes messages to
// the standard error stream stands in when none was installed).
CAppServices* AfxGetAppServices();
// Installs pServices (null restores the default); returns the previous ones.
CAppServices* AfxSetAppServices(CAppServices* pServices);

int AfxMessageBox(LPCTSTR pszText, UINT nType = MB_OK);
