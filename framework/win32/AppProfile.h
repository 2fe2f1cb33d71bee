#pragma once

#include <memory>

#include "framework/core/String.h"

class CCmdUI;
class CDocManager;
class CRecentFileList;
class CRegistryProfile;

// The application's settings in the registry: the profile under
// HKEY_CURRENT_USER\Software\<key>\<application name>, the recent-file list
// kept there, and print preview's page count. Without a registry key nothing
// is read or written.
class CAppProfile
{
public:
    CAppProfile();
    ~CAppProfile();
    CAppProfile(const CAppProfile&) = delete;
    CAppProfile& operator=(const CAppProfile&) = delete;

    void SetRegistryKey(LPCTSTR lpszRegistryKey, LPCTSTR lpszProfileName);
    // Creates the recent-file list of nMaxMRU entries (none for 0) and reads it.
    void LoadRecentFiles(UINT nMaxMRU);
    // The stored preview page count, 0 when absent.
    UINT ReadPreviewPages();
    // Writes the recent-file list back, and nPreviewPages unless it is 0.
    void Save(UINT nPreviewPages);
    // Removes the profile from the registry.
    void Delete();

    CRegistryProfile* GetRegistry() const { return m_pRegistry.get(); }
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    LPCTSTR GetProfileName() const { return m_pszProfileName; }

    void AddToRecentFileList(LPCTSTR pszPathName);
    // Opens the recent file of command nID; an entry that does not open goes from the list.
    void OpenRecentFile(UINT nID, CDocManager& docManager);
    // The file menu's recent-file items, named as seen from the current folder.
    void UpdateRecentFileMenu(CCmdUI* pCmdUI);

private:
    CString m_strRegistryKey;
    LPCTSTR m_pszProfileName = nullptr;
    std::unique_ptr<CRegistryProfile> m_pRegistry;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
};
