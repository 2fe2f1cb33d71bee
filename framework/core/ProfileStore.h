#pragma once

#include "framework/core/String.h"

// Where the application keeps its settings between runs, as sections of
// named entries. The Windows build keeps them in the registry profile.
class CProfileStore
{
public:
    virtual ~CProfileStore() = default;

    // False when the entry is absent or holds something other than a string.
    virtual bool GetString(LPCTSTR pszSection, LPCTSTR pszEntry, CString& rValue) = 0;
    // A null value removes the entry.
    virtual bool WriteString(LPCTSTR pszSection, LPCTSTR pszEntry, LPCTSTR pszValue) = 0;
    // False when the entry is absent or is not a 32-bit number.
    virtual bool GetInt(LPCTSTR pszSection, LPCTSTR pszEntry, UINT& rValue) = 0;
    virtual bool WriteInt(LPCTSTR pszSection, LPCTSTR pszEntry, UINT nValue) = 0;
};
