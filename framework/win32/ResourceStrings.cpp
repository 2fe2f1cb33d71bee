#include "framework/win32/ResourceStrings.h"

#include "framework/core/String.h"
#include "framework/win32/Wnd.h"

namespace {

bool LoadFromStringTable(UINT nID, CString& rString)
{
    // With a zero buffer size LoadStringW hands out a pointer to the resource text itself.
    const wchar_t* text = nullptr;
    const int n = ::LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (n <= 0 || text == nullptr)
        return false;
    rString = CString(text, n);
    return true;
}

}  // namespace

void AfxInstallResourceStringLoader()
{
    AfxSetStringLoader(LoadFromStringTable);
}
