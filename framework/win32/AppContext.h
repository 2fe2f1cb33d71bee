#pragma once

#include "framework/core/String.h"
#include "framework/win32/PrinterSettings.h"

class CWnd;

// What any window of the framework may ask of the running application: its
// name, its main window, the printer chosen for the run and print preview's
// page count. The application object is one (CWinApp derives from it); while it
// lives it is the current context. It asks nothing of the windows above it.
class CAppContext
{
public:
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    // Null until the name is known.
    LPCTSTR GetAppName() const { return m_pszAppName; }
    // The owner of the framework's own dialogs: the main window while it shows, else none.
    HWND GetDialogOwner() const;

    // The printer chosen in Print Setup or the print dialog, the application's
    // default for the rest of the run.
    CPrinterSettings& GetPrinter() { return m_printer; }

    // Print preview's pages at once as the user last chose them, 0 when never set.
    UINT GetPreviewPages() const { return m_nNumPreviewPages; }
    void SetPreviewPages(UINT nPages) { m_nNumPreviewPages = nPages; }

    // The window messages of the run go to; the frame closing it ends the loop.
    CWnd* m_pMainWnd = nullptr;

protected:
    explicit CAppContext(LPCTSTR lpszAppName);
    ~CAppContext();

    void SetAppName(const CString& strAppName);

    UINT m_nNumPreviewPages = 0;

private:
    CString m_strAppName;
    LPCTSTR m_pszAppName = nullptr;  // m_strAppName's text once set
    CPrinterSettings m_printer;
};

// The application's context, or null while there is no application object.
CAppContext* AfxGetAppContext();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// The owner of the framework's own dialogs (CAppContext::GetDialogOwner), or none.
HWND AfxGetDialogOwner();
