#pragma once

#include <windows.h>

// The slot of this program's import table through which it calls pszName of
// pszDll, or null; tests point it at a function of their own for a while.
void** FindImport(const char* pszDll, const char* pszName);
// Writes pValue into the slot, past the table's page protection.
void WriteImportSlot(void** pSlot, void* pValue);
