/*
 * Ties a registry profile to the recent-file list and the preview page count. SetRegistryKey has
 * to come before LoadRecentFiles and ReadPreviewPages, because the stored values are read only at
 * those calls. Without a profile the list still works in memory, and Save and Delete do nothing.
 */
#include "framework/win32/AppProfile.h"

#include "framework/core/CmdUI.h"
#include "framework/core/DocManager.h"
#include "framework/core/FrameworkIds.h"
#include "framework/core/RecentFileList.h"
#include "framework/win32/RegistryProfile.h"

namespace {

constexpr LPCTSTR kRecentSection = L"Recent File List";
constexpr LPCTSTR kRecentEntry = L"File%d";
constexpr LPCTSTR kSettingsSection = L"Settings";
constexpr LPCTSTR kPreviewPagesEntry = L"PreviewPages";

}  // namespace

CAppProfile::CAppProfile() = default;

CAppProfile::~CAppProfile() = default;

void CAppProfile::SetRegistryKey(LPCTSTR lpszRegistryKey, LPCTSTR lpszProfileName)
{
    m_strRegistryKey = lpszRegistryKey;
    // Only the pointer is kept, and GetProfileName hands it out later, so the caller's text has to
    // stay alive.
    m_pszProfileName = lpszProfileName;
    m_pRegistry = std::make_unique<CRegistryProfile>(m_strRegistryKey.GetString(),
                                                     m_pszProfileName != nullptr ? m_pszProfileName : L"");
}

void CAppProfile::LoadRecentFiles(UINT nMaxMRU)
{
    if (nMaxMRU == 0)
        return;
    m_pRecentFileList =
        std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, kRecentSection, kRecentEntry, static_cast<int>(nMaxMRU));
    if (m_pRegistry != nullptr)
        m_pRecentFileList->ReadList(*m_pRegistry);
}

UINT CAppProfile::ReadPreviewPages()
{
    UINT value = 0;
    if (m_pRegistry != nullptr && m_pRegistry->GetInt(kSettingsSection, kPreviewPagesEntry, value))
        return value;
    return 0;
}

void CAppProfile::Save(UINT nPreviewPages)
{
    if (m_pRegistry == nullptr)
        return;
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->WriteList(*m_pRegistry);
    // A zero leaves a count stored by an earlier run in place.
    if (nPreviewPages != 0)
        m_pRegistry->WriteInt(kSettingsSection, kPreviewPagesEntry, nPreviewPages);
}

void CAppProfile::Delete()
{
    if (m_pRegistry != nullptr)
        m_pRegistry->DeleteProfile();
}

void CAppProfile::AddToRecentFileList(LPCTSTR pszPathName)
{
    if (m_pRecentFileList != nullptr)
        m_pRecentFileList->Add(pszPathName);
}

void CAppProfile::OpenRecentFile(UINT nID, CDocManager& docManager)
{
    if (m_pRecentFileList == nullptr)
        return;
    // The third item's command, ID_FILE_MRU_FILE1 + 2, gives index 2; an id just below the range
    // wraps as unsigned, converts to -1 and is refused.
    const int index = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_pRecentFileList->GetCount())
        return;
    const CString path = (*m_pRecentFileList)[index];
    if (docManager.OpenDocumentFile(path) == nullptr)
        m_pRecentFileList->Remove(index);
}

void CAppProfile::UpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == nullptr)
    {
        // With no list, as after LoadRecentFiles(0), the menu item is greyed.
        pCmdUI->Enable(FALSE);
        return;
    }
    wchar_t folder[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, folder);
    m_pRecentFileList->UpdateMenu(pCmdUI, folder);
}
