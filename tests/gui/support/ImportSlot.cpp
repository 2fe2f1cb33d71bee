/*
 * Redirects a function the program imports: FindImport walks the loaded image's import table to
 * the slot holding the function's address, and WriteImportSlot stores another pointer there. Only
 * calls made through this program's own table are affected.
 */
#include "tests/gui/support/ImportSlot.h"

#include <cstring>

// The slot of this program's import table through which it calls pszName of pszDll.
void** FindImport(const char* pszDll, const char* pszName)
{
    auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0)
        return nullptr;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d)
    {
        if (::lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), pszDll) != 0 || d->OriginalFirstThunk == 0)
            continue;
        // The loader fills the slots with addresses, while the name table keeps the names; the two
        // run in parallel, so entry 3 of one belongs to entry 3 of the other.
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots)
        {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), pszName) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    return nullptr;
}

void WriteImportSlot(void** pSlot, void* pValue)
{
    // The import table may be read-only, so the page is opened for the write and then given its
    // old protection back.
    DWORD oldProtect = 0;
    ::VirtualProtect(pSlot, sizeof(void*), PAGE_READWRITE, &oldProtect);
    *pSlot = pValue;
    ::VirtualProtect(pSlot, sizeof(void*), oldProtect, &oldProtect);
}
