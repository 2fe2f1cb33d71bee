#pragma once

#include <vector>

#include "framework/core/String.h"

// One request of the shell's DDE: [open("file")], [print("file")] or
// [printto("file","printer","driver","port")].
struct CDdeCommand
{
    CString verb;               // "open", "print" or "printto", in lower case
    std::vector<CString> args;  // the quoted arguments, without their quotes
};

// Parses exactly one request, names in any case, blanks allowed between the
// parts; anything else (unknown names, wrong argument counts, empty or
// unterminated arguments, trailing text) is refused.
bool ParseDdeCommand(LPCTSTR pszCommand, CDdeCommand& rCommand);
