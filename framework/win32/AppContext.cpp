/*
 * Keeps the current application context in one file-level pointer, through which the free
 * functions answer, with null while none is set.
 */
#include "framework/win32/AppContext.h"

#include "framework/win32/Wnd.h"

namespace {

CAppContext* g_pContext = nullptr;

}  // namespace

CAppContext::CAppContext(LPCTSTR lpszAppName)
{
    if (lpszAppName != nullptr)
        SetAppName(lpszAppName);
    g_pContext = this;
}

CAppContext::~CAppContext()
{
    // A context constructed later may have taken the pointer over, and then it stays.
    if (g_pContext == this)
        g_pContext = nullptr;
}

void CAppContext::SetAppName(const CString& strAppName)
{
    m_strAppName = strAppName;
    // Points into m_strAppName's own text, so it is renewed with each assignment.
    m_pszAppName = m_strAppName.GetString();
}

HWND CAppContext::GetDialogOwner() const
{
    const HWND hMain = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    return hMain != nullptr && ::IsWindowVisible(hMain) ? hMain : nullptr;
}

CAppContext* AfxGetAppContext()
{
    return g_pContext;
}

CWnd* AfxGetMainWnd()
{
    return g_pContext != nullptr ? g_pContext->m_pMainWnd : nullptr;
}

HWND AfxGetDialogOwner()
{
    return g_pContext != nullptr ? g_pContext->GetDialogOwner() : nullptr;
}
