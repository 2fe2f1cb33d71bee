#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from a file or a command line as a message shows it: control
// characters escaped (\0, \t, \n, \r, \x1b; C1 and direction controls as
// \u0085), bytes that are not UTF-8 as \xff, and, past maxCharacters
// characters, the rest left out for an ellipsis. Backslashes stay as they are.
std::string Printable(std::string_view text, std::size_t maxCharacters = std::string_view::npos);

// The most characters of an excerpt from a file or an argument in a message.
constexpr std::size_t kExcerptCharacters = 60;
