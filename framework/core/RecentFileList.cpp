/*
 * Keeps recent paths in a vector whose length the constructor sets once, used slots at the front
 * and empty strings behind them. Add, Remove and ReadList each keep that packing, and GetCount
 * relies on it by stopping at the first empty slot. ReadList fills the slots from a CProfileStore
 * and WriteList puts them back, both naming entries through EntryName. UpdateMenu turns the used
 * slots into menu texts, which GetDisplayName shortens through AfxAbbreviatePath.
 */
#include "framework/core/RecentFileList.h"

#include "framework/core/CmdUI.h"
#include "framework/core/FilePath.h"
#include "framework/core/ProfileStore.h"

namespace {

// Longer values are not paths a user opened, and the profile could not give
// them back: they are neither read nor stored.
constexpr int kMaxStoredPath = 32767;

bool IsSeparator(TCHAR ch)
{
    return ch == '\\' || ch == '/';
}

// Length of the root: "C:\", "\\server\share\", or "/".
int RootLength(const CString& path)
{
    // A drive without a separator after the colon, as in "C:a.txt", has no root here and gets 0.
    if (path.GetLength() >= 3 && path[1] == ':' && IsSeparator(path[2]))
        return 3;
    if (path.GetLength() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]))
    {
        int separators = 0;
        // For "\\srv\share\a.txt" the separators after the leading pair stand at 5 and 11, so the
        // root is 12 characters long. With fewer than two of them the whole path counts as root.
        for (int i = 2; i < path.GetLength(); ++i)
            if (IsSeparator(path[i]) && ++separators == 2)
                return i + 1;
        return path.GetLength();
    }
    return path.GetLength() > 0 && IsSeparator(path[0]) ? 1 : 0;
}

}  // namespace

// For "C:\work\notes\old\a.txt" (23 characters) and a limit of 20, the head "C:\...\" takes 7.
// Adding "old\" gives 16 and fits, adding "notes\" gives 22 and does not, so the result is
// "C:\...\old\a.txt".
CString AfxAbbreviatePath(LPCTSTR pszPath, int nMaxLength)
{
    const CString path(pszPath);
    if (path.GetLength() <= nMaxLength)
        return path;
    const CString name = AfxFileNameOf(path);
    const int root = RootLength(path);
    const TCHAR sep = path.Find(TCHAR('\\')) >= 0 ? TCHAR('\\') : TCHAR('/');
    const CString head = path.Left(root) + _T("...") + CString(sep);
    // Start from the name and add folders from the end while they fit.
    int start = path.GetLength() - name.GetLength();
    for (;;)
    {
        // Skips the separator just before start, which would otherwise be found again and stop the
        // walk from advancing.
        int prev = start - 2;
        while (prev >= root && !IsSeparator(path[prev]))
            --prev;
        if (prev < root)
            break;
        const int candidate = prev + 1;
        if (head.GetLength() + path.GetLength() - candidate > nMaxLength)
            break;
        start = candidate;
    }
    const CString tail = path.Mid(start);
    if (head.GetLength() + tail.GetLength() <= nMaxLength)
        return head + tail;
    // Even the bare name did not fit behind the head, so the result may be longer than nMaxLength.
    return name;
}

// A size below 1 becomes 1, because Add writes slot 0 without looking at the size.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR pszSection, LPCTSTR pszEntryFormat, int nSize,
                                 int nMaxDisplayLength)
    : m_nStart(nStart), m_strSection(pszSection), m_strEntryFormat(pszEntryFormat),
      m_nMaxDisplayLength(nMaxDisplayLength), m_names(static_cast<size_t>(nSize > 0 ? nSize : 1))
{
}

int CRecentFileList::GetCount() const
{
    int n = 0;
    while (n < GetSize() && !m_names[static_cast<size_t>(n)].IsEmpty())
        ++n;
    return n;
}

void CRecentFileList::Add(LPCTSTR pszPathName)
{
    if (pszPathName == nullptr || *pszPathName == 0)
        return;
    // The full form is what gets compared, measured and stored, so a relative spelling finds the
    // entry its full path made earlier.
    const CString path = AfxFullPath(pszPathName);
    if (path.GetLength() > kMaxStoredPath)
        return;
    // Without a match the last slot is the one overwritten. In a, b, c and an empty slot, adding c
    // finds 2 and gives c, a, b, empty; adding d instead shifts all four and gives d, a, b, c.
    int found = GetSize() - 1;
    for (int i = 0; i < GetSize(); ++i)
    {
        if (!m_names[static_cast<size_t>(i)].IsEmpty() && AfxSamePath(m_names[static_cast<size_t>(i)], path))
        {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i)
        m_names[static_cast<size_t>(i)] = m_names[static_cast<size_t>(i - 1)];
    m_names[0] = path;
}

// The empty string appended at the end makes up for the erased slot, so GetSize() stays the same
// and no gap opens among the used entries.
void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_names.erase(m_names.begin() + nIndex);
    m_names.emplace_back();
}

// nIndex is not checked and must lie within GetSize().
CString CRecentFileList::GetDisplayName(int nIndex, LPCTSTR pszCurrentFolder) const
{
    const CString& path = m_names[static_cast<size_t>(nIndex)];
    if (pszCurrentFolder != nullptr && *pszCurrentFolder != 0 && AfxSamePath(AfxFolderOf(path), pszCurrentFolder))
        return AfxFileNameOf(path);
    return AfxAbbreviatePath(path, m_nMaxDisplayLength);
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI, LPCTSTR pszCurrentFolder)
{
    std::vector<CString> texts;
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
    {
        CString number;
        // The ampersand marks the access key, so the tenth item answers to 0. Items from the
        // eleventh on get none, as their digits are already taken.
        if (i < 9)
            number.Format(_T("&%d "), i + 1);
        else if (i == 9)
            number = _T("1&0 ");
        else
            number.Format(_T("%d "), i + 1);
        // Ampersands of the name are doubled so they show.
        CString shown = GetDisplayName(i, pszCurrentFolder);
        shown.Replace(_T("&"), _T("&&"));
        texts.push_back(number + shown);
    }
    // The second argument is the last command of the whole list, used or not: a start of 100 and 4
    // slots give 103.
    if (!pCmdUI->SetMenuItems(texts, m_nStart + static_cast<UINT>(GetSize()) - 1, m_strPlaceholder))
        pCmdUI->Enable(count > 0);
}

// Indexes count from 0 and entry names from 1, so index 0 with "File%d" gives "File1". The format
// must take exactly one int.
CString CRecentFileList::EntryName(int nIndex) const
{
    CString entry;
    entry.Format(m_strEntryFormat, nIndex + 1);
    return entry;
}

void CRecentFileList::ReadList(CProfileStore& store)
{
    // next is the slot for the next accepted value. It falls behind i when a value is passed over,
    // so the list has no holes even if the profile does.
    int next = 0;
    for (int i = 0; i < GetSize(); ++i)
    {
        CString value;
        if (!store.GetString(m_strSection, EntryName(i), value) || value.IsEmpty() ||
            value.GetLength() > kMaxStoredPath || value.Find(TCHAR(0)) >= 0)
            continue;
        // A file named again further down keeps its more recent place.
        bool seen = false;
        // Only slots below next hold values from this read; those further on may still hold the
        // list from before it.
        for (int k = 0; k < next && !seen; ++k)
            seen = AfxSamePath(m_names[static_cast<size_t>(k)], value);
        if (!seen)
            m_names[static_cast<size_t>(next++)] = value;
    }
    // Clears what an earlier, longer list left behind the values just read.
    for (int i = next; i < GetSize(); ++i)
        m_names[static_cast<size_t>(i)].Empty();
}

void CRecentFileList::WriteList(CProfileStore& store) const
{
    // Goes through the unused slots too, since the null written for them removes entries that a
    // longer list stored before.
    for (int i = 0; i < GetSize(); ++i)
    {
        const CString& name = m_names[static_cast<size_t>(i)];
        store.WriteString(m_strSection, EntryName(i), name.IsEmpty() ? nullptr : name.GetString());
    }
}
