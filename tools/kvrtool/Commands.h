#pragma once

#include <ostream>

// The whole command line of kvrtool: info, run, import and export. Arguments
// are UTF-8. Results go to out; failures are one line on err and a non-zero
// result (1 for a file or pattern that cannot be taken, 2 for a command line
// that cannot be understood). The progress bar of run is drawn on err when
// errIsTerminal is set.
int RunTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool errIsTerminal);

// The version --version shows.
inline constexpr const char* kToolVersion = "kvrtool 1.0";
