/*
 * Routes messages, wait cursor, recent files and busy marks through one replaceable object. The
 * free functions read or swap the current pointer, which starts at a built-in default and is never
 * null. A CBusyScope pairs BeginBusy with EndBusy on whichever object was current when it was
 * built.
 */
#include "framework/core/AppServices.h"

#include <cstdio>

namespace {

CAppServices g_defaultServices;
CAppServices* g_pServices = &g_defaultServices;

}  // namespace

int CAppServices::ShowMessage(LPCTSTR pszText, UINT nType)
{
    std::fprintf(stderr, "%s\n", CString(pszText).ToUtf8().c_str());
    // The low four bits of nType hold the button set; a yes/no question is answered with No.
    return (nType & 0xF) == MB_YESNO ? IDNO : IDOK;
}

void CAppServices::AddToRecentFileList(LPCTSTR)
{
}

void CAppServices::BeginWaitCursor()
{
}

void CAppServices::EndWaitCursor()
{
}

bool CAppServices::PromptFileName(CString&, bool, CDocTemplate*)
{
    return false;
}

void CAppServices::BeginBusy()
{
    ++m_nBusy;
}

void CAppServices::EndBusy()
{
    if (m_nBusy > 0)
        --m_nBusy;
}

CBusyScope::CBusyScope() : m_pServices(AfxGetAppServices())
{
    m_pServices->BeginBusy();
}

CBusyScope::~CBusyScope()
{
    // Uses the stored pointer, so the count stays balanced even if other services were installed
    // meanwhile.
    m_pServices->EndBusy();
}

CAppServices* AfxGetAppServices()
{
    return g_pServices;
}

CAppServices* AfxSetAppServices(CAppServices* pServices)
{
    CAppServices* pOld = g_pServices;
    g_pServices = pServices != nullptr ? pServices : &g_defaultServices;
    // The default is reported as null, so passing the result back to this function restores the
    // earlier state.
    return pOld == &g_defaultServices ? nullptr : pOld;
}

int AfxMessageBox(LPCTSTR pszText, UINT nType)
{
    return AfxGetAppServices()->ShowMessage(pszText, nType);
}
