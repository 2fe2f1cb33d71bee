#pragma once

#include <vector>

#include "framework/core/String.h"
#include "framework/platform/win32/Win32Api.h"

class CDocTemplate;

// The program's entries in the shell's registry of file types: for each
// template with a file type, its name, icon and open command (with bCompat
// also print and print-to), and its extension when no other type holds it.
class CShellRegistration
{
public:
    static void RegisterFileTypes(const std::vector<CDocTemplate*>& templates, BOOL bCompat);
    // The program's own file in its short form, quoted (bQuote) when even that
    // holds a blank, so a shell command made from it names this program alone.
    static CString ModulePath(bool bQuote);
};
