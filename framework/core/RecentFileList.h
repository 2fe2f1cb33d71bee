#pragma once

#include <vector>

#include "framework/core/String.h"

class CCmdUI;
class CProfileStore;

// The most recently opened or saved files, most recent first, without
// duplicates (paths compared without regard to case), at most GetSize().
class CRecentFileList
{
public:
    // Entries are named in the profile by pszEntryFormat ("File%d") from 1 on;
    // their commands run from nStart.
    CRecentFileList(UINT nStart, LPCTSTR pszSection, LPCTSTR pszEntryFormat, int nSize, int nMaxDisplayLength = 40);

    int GetSize() const { return static_cast<int>(m_names.size()); }
    // Entries in use: those before the first empty one.
    int GetCount() const;
    const CString& operator[](int nIndex) const { return m_names[static_cast<size_t>(nIndex)]; }
    UINT GetStartID() const { return m_nStart; }

    // Puts the full form of the path first; the last entry falls off a full
    // list. A path longer than ReadList accepts is passed over.
    void Add(LPCTSTR pszPathName);
    void Remove(int nIndex);

    // The entry as a menu shows it: the name alone for a file in pszCurrentFolder,
    // otherwise the path, shortened in the middle to the display length.
    CString GetDisplayName(int nIndex, LPCTSTR pszCurrentFolder) const;

    // The list's items of a menu (through pCmdUI, the item of the first
    // command): "&1 name" for the first nine, "1&0 name", then "11 name" and
    // on; an empty list shows the menu's own item, disabled. An element that is
    // no menu is enabled when the list has entries.
    void UpdateMenu(CCmdUI* pCmdUI, LPCTSTR pszCurrentFolder);

    // Reads the entries; values that are absent, not strings, empty or absurdly
    // long are passed over, and so is a file already read under another spelling.
    void ReadList(CProfileStore& store);
    // Writes the entries in use from 1 upwards and removes the names of the rest.
    void WriteList(CProfileStore& store) const;

private:
    CString EntryName(int nIndex) const;

    UINT m_nStart;
    CString m_strSection;
    CString m_strEntryFormat;
    int m_nMaxDisplayLength;
    std::vector<CString> m_names;
    CString m_strPlaceholder;  // the menu's item for an empty list, once read
};

// A path shortened to at most nMaxLength characters: the root, "...", and as
// many of the last components as fit; never less than the file's name.
CString AfxAbbreviatePath(LPCTSTR pszPath, int nMaxLength);
