/*
 * Reads and writes string and number settings in the current user's registry, with one key per
 * section. The read and write methods get their key from OpenSection, use it for one call and
 * close it again, so no handle outlives a method. Reads only open a section, while storing a value
 * creates it when missing. DeleteProfile works on the two paths that the constructor built.
 */
#include "framework/win32/RegistryProfile.h"

#include <vector>

namespace {

// No setting of the program comes near this; larger values are not ours.
constexpr DWORD kMaxValueBytes = 64 * 1024;

}  // namespace

// The profile path is built from m_strRegistryKey, which therefore has to stay declared before it
// in the class. Keys "Vendor" and "App" give "Software\Vendor\App".
CRegistryProfile::CRegistryProfile(LPCTSTR pszRegistryKey, LPCTSTR pszProfileName)
    : m_strRegistryKey(CString(_T("Software\\")) + pszRegistryKey),
      m_strProfilePath(m_strRegistryKey + _T("\\") + pszProfileName)
{
}

// The caller closes the returned key. With bCreate the missing keys along the path are made too;
// without it a missing section gives null and leaves the registry unchanged.
HKEY CRegistryProfile::OpenSection(LPCTSTR pszSection, bool bCreate)
{
    const CString path = m_strProfilePath + _T("\\") + pszSection;
    HKEY hKey = nullptr;
    LONG rc;
    if (bCreate)
        rc = ::RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                               nullptr, &hKey, nullptr);
    else
        rc = ::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &hKey);
    return rc == ERROR_SUCCESS ? hKey : nullptr;
}

bool CRegistryProfile::GetString(LPCTSTR pszSection, LPCTSTR pszEntry, CString& rValue)
{
    HKEY hKey = OpenSection(pszSection, false);
    if (hKey == nullptr)
        return false;
    DWORD type = 0, size = 0;
    // The first query passes no buffer and asks for type and size alone, so an unfit value is
    // turned down before memory is taken for it.
    bool ok = ::RegQueryValueExW(hKey, pszEntry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
              type == REG_SZ && size <= kMaxValueBytes;
    if (ok)
    {
        // The extra element leaves room for an odd byte count and keeps the buffer from being
        // empty when the value has no bytes.
        std::vector<wchar_t> buf(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(buf.size() * sizeof(wchar_t));
        // The value may have changed since the first query, so the type is tested again; one that
        // outgrew the buffer makes this call fail.
        ok = ::RegQueryValueExW(hKey, pszEntry, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &got) ==
                 ERROR_SUCCESS &&
             type == REG_SZ;
        if (ok)
        {
            // The stored text may or may not end with its terminator.
            size_t n = got / sizeof(wchar_t);
            // "ab" stored with its terminator is 6 bytes, so n starts at 3 and ends at 2.
            while (n > 0 && buf[n - 1] == L'\0')
                --n;
            rValue = CString(buf.data(), static_cast<int>(n));
        }
    }
    ::RegCloseKey(hKey);
    return ok;
}

bool CRegistryProfile::WriteString(LPCTSTR pszSection, LPCTSTR pszEntry, LPCTSTR pszValue)
{
    // A null value deletes the entry, whereas an empty string is stored as one. A section that
    // does not open counts as already done, so deleting never creates a key.
    if (pszValue == nullptr)
    {
        HKEY hKey = OpenSection(pszSection, false);
        if (hKey == nullptr)
            return true;
        ::RegCloseKey(hKey);
        const CString path = m_strProfilePath + _T("\\") + pszSection;
        HKEY hWrite = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_SET_VALUE, &hWrite) != ERROR_SUCCESS)
            return false;
        const LONG rc = ::RegDeleteValueW(hWrite, pszEntry);
        ::RegCloseKey(hWrite);
        // An entry that was not there is as good as deleted.
        return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    }
    HKEY hKey = OpenSection(pszSection, true);
    if (hKey == nullptr)
        return false;
    // REG_SZ sizes are in bytes and include the terminator: "ab" takes 6.
    const DWORD bytes = static_cast<DWORD>((::lstrlenW(pszValue) + 1) * sizeof(wchar_t));
    const bool ok = ::RegSetValueExW(hKey, pszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(pszValue), bytes) ==
                    ERROR_SUCCESS;
    ::RegCloseKey(hKey);
    return ok;
}

bool CRegistryProfile::GetInt(LPCTSTR pszSection, LPCTSTR pszEntry, UINT& rValue)
{
    HKEY hKey = OpenSection(pszSection, false);
    if (hKey == nullptr)
        return false;
    DWORD type = 0, value = 0, size = sizeof(value);
    // Type and size must both match, and rValue keeps the caller's value otherwise.
    const bool ok = ::RegQueryValueExW(hKey, pszEntry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
                        ERROR_SUCCESS &&
                    type == REG_DWORD && size == sizeof(value);
    ::RegCloseKey(hKey);
    if (ok)
        rValue = value;
    return ok;
}

bool CRegistryProfile::WriteInt(LPCTSTR pszSection, LPCTSTR pszEntry, UINT nValue)
{
    HKEY hKey = OpenSection(pszSection, true);
    if (hKey == nullptr)
        return false;
    const DWORD value = nValue;
    const bool ok = ::RegSetValueExW(hKey, pszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                     sizeof(value)) == ERROR_SUCCESS;
    ::RegCloseKey(hKey);
    return ok;
}

// The profile goes first, because its own key would otherwise count as a subkey of the registry
// key.
void CRegistryProfile::DeleteProfile()
{
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_strProfilePath);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, m_strProfilePath);
    // The registry key above goes too when nothing else lives under it.
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, m_strRegistryKey, 0, KEY_READ, &hKey) == ERROR_SUCCESS)
    {
        DWORD subkeys = 0;
        const bool empty = ::RegQueryInfoKeyW(hKey, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
                           subkeys == 0;
        ::RegCloseKey(hKey);
        if (empty)
            ::RegDeleteKeyW(HKEY_CURRENT_USER, m_strRegistryKey);
    }
}
