/*
 * Writes the program's document types under HKEY_CLASSES_ROOT, so the shell knows their names,
 * icons and commands. RegisterFileTypes asks ModulePath for the path twice, plain for the icon and
 * quoted where needed for the commands, then writes the keys of one template after another. A
 * template without a file type id is skipped. A key that cannot be written is passed over, and the
 * caller is not told.
 */
#include "framework/win32/ShellRegistration.h"

#include <shellapi.h>

#include "framework/core/DocTemplate.h"

namespace {

// A null name sets the key's default value. Missing keys along a path such as
// typeId\shell\open\command are created in the same call. The size passed on is in bytes with the
// closing null, so "abc" gives 8.
void SetClassesValue(const CString& key, LPCTSTR name, const CString& value)
{
    HKEY hKey = nullptr;
    if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &hKey,
                          nullptr) != ERROR_SUCCESS)
        return;
    ::RegSetValueExW(hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                     static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hKey);
}

CString GetClassesValue(const CString& key)
{
    wchar_t buf[512] = L"";
    // The size is in bytes, 1024 here; a longer value makes the query fail and reads as empty.
    LONG size = sizeof(buf);
    if (::RegQueryValueW(HKEY_CLASSES_ROOT, key, buf, &size) != ERROR_SUCCESS)
        return CString();
    buf[511] = 0;
    return CString(buf);
}

}  // namespace

CString CShellRegistration::ModulePath(bool bQuote)
{
    wchar_t longPath[MAX_PATH * 2] = L"";
    ::GetModuleFileNameW(nullptr, longPath, MAX_PATH * 2);
    wchar_t shortPath[MAX_PATH * 2] = L"";
    const DWORD n = ::GetShortPathNameW(longPath, shortPath, MAX_PATH * 2);
    // The call gives 0 on failure and the needed size when the buffer is too small; the long path
    // serves in both cases.
    CString path = (n > 0 && n < MAX_PATH * 2) ? CString(shortPath) : CString(longPath);
    if (bQuote && path.Find(TCHAR(' ')) >= 0)
        path = L"\"" + path + L"\"";
    return path;
}

void CShellRegistration::RegisterFileTypes(const std::vector<CDocTemplate*>& templates, BOOL bCompat)
{
    const CString path = ModulePath(false);
    const CString command = ModulePath(true);
    // The program's second icon is the document's; a program file without one gives its first.
    const UINT icons = ::ExtractIconExW(path, -1, nullptr, nullptr, 0);
    const CString icon = path + (icons >= 2 ? L",1" : L",0");
    for (CDocTemplate* pTemplate : templates)
    {
        CString typeId, typeName, ext;
        if (!pTemplate->GetDocString(typeId, CDocTemplate::regFileTypeId) || typeId.IsEmpty())
            continue;
        pTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
        SetClassesValue(typeId, nullptr, typeName);
        SetClassesValue(typeId + L"\\DefaultIcon", nullptr, icon);
        // The quotes keep a document path with blanks one argument.
        SetClassesValue(typeId + L"\\shell\\open\\command", nullptr, command + L" \"%1\"");
        if (bCompat)
        {
            SetClassesValue(typeId + L"\\shell\\print\\command", nullptr, command + L" /p \"%1\"");
            SetClassesValue(typeId + L"\\shell\\printto\\command", nullptr,
                            command + L" /pt \"%1\" \"%2\" \"%3\" \"%4\"");
        }
        if (pTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty() && ext[0] == '.')
        {
            if (GetClassesValue(ext) != typeId)
            {
                SetClassesValue(ext, nullptr, typeId);
                SetClassesValue(ext + L"\\ShellNew", L"NullFile", CString(L""));
            }
        }
    }
}
