#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/kvrtool/Pattern.h"

// The rule written into RLE files: Life on the world's torus, so that other
// programs run the pattern as Kestovar does.
inline constexpr std::string_view kTorusRule = "B3/S23:T512,512";

// RLE: '#C' comment lines, the header with kTorusRule, runs in lines of at
// most 70 characters, '!'.
std::string WriteRle(const Pattern& pattern, const std::vector<std::string>& comments);
// Plaintext: a "!Name:" line, then one line of '.' and 'O' per pattern line.
std::string WritePlaintext(const Pattern& pattern, std::string_view name);
// Life 1.06: one "x y" line per living cell, each moved by (dx, dy).
std::string WriteLife106(const Pattern& pattern, int dx, int dy);
