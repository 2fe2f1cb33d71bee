#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/kvrtool/Pattern.h"

enum class PatternFormat
{
    Rle,
    Plaintext,
    Life105,
    Life106
};

// The format of a pattern file: Life 1.05 and 1.06 by their first line, RLE by
// its header line "x = ..." (after any '#' lines) or the extension .rle, and
// plaintext otherwise.
PatternFormat DetectPatternFormat(std::string_view text, std::string_view fileName);

// Readers of the pattern formats; fileName names the file in errors. Each
// throws PatternError for anything but a two-state B3/S23 pattern of at most
// 512 x 512 cells. ReadPattern reads the format DetectPatternFormat gives.
Pattern ReadPattern(std::string_view text, const std::string& fileName);
Pattern ReadRle(std::string_view text, const std::string& fileName);
Pattern ReadPlaintext(std::string_view text, const std::string& fileName);
Pattern ReadLife105(std::string_view text, const std::string& fileName);
Pattern ReadLife106(std::string_view text, const std::string& fileName);

// Why a rule is refused; nothing for Conway's Life (B3/S23 in any of its usual
// spellings: B3/S23, B3S23, S23/B3, 23/3, Life) on the plane or on the
// 512 x 512 torus (:T512,512).
std::optional<std::string> RuleRefusal(std::string_view rule);
