#pragma once

#include "framework/platform/win32/Win32Api.h"
#include "framework/core/ProfileStore.h"

// Settings under HKEY_CURRENT_USER\Software\<registry key>\<profile name>,
// one subkey per section. Values of another type, or too long to be
// settings, read as absent; failed writes are passed over.
class CRegistryProfile : public CProfileStore
{
public:
    CRegistryProfile(LPCTSTR pszRegistryKey, LPCTSTR pszProfileName);

    bool GetString(LPCTSTR pszSection, LPCTSTR pszEntry, CString& rValue) override;
    bool WriteString(LPCTSTR pszSection, LPCTSTR pszEntry, LPCTSTR pszValue) override;
    bool GetInt(LPCTSTR pszSection, LPCTSTR pszEntry, UINT& rValue) override;
    bool WriteInt(LPCTSTR pszSection, LPCTSTR pszEntry, UINT nValue) override;

    // Removes the profile key with everything in it, and the registry key
    // above it when that has no other subkeys.
    void DeleteProfile();

    // "Software\<registry key>\<profile name>".
    const CString& GetProfilePath() const { return m_strProfilePath; }

private:
    HKEY OpenSection(LPCTSTR pszSection, bool bCreate);

    CString m_strRegistryKey;
    CString m_strProfilePath;
};
