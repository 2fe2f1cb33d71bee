#pragma once

// What the fuzz targets share: a check that stops the run (libFuzzer then
// keeps the input as a crash artifact) and the reading of input bytes as text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/core/String.h"

// Stops the run when a property of a result does not hold.
#define FUZZ_CHECK(cond)                                                                   \
    do                                                                                     \
    {                                                                                      \
        if (!(cond))                                                                       \
        {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

// The bytes as UTF-16 units, little-endian; an odd last byte is dropped.
inline std::basic_string<TCHAR> Utf16Units(const std::uint8_t* data, std::size_t size)
{
    std::basic_string<TCHAR> s;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        s += static_cast<TCHAR>(data[i] | (data[i + 1] << 8));
    return s;
}

// The text a C string of these units holds: up to the first NUL.
inline std::basic_string<TCHAR> UpToNul(std::basic_string<TCHAR> s)
{
    const std::size_t nul = s.find(TCHAR(0));
    if (nul != std::basic_string<TCHAR>::npos)
        s.resize(nul);
    return s;
}

inline bool IsHighSurrogate(TCHAR ch)
{
    return ch >= 0xD800 && ch < 0xDC00;
}

inline bool IsLowSurrogate(TCHAR ch)
{
    return ch >= 0xDC00 && ch < 0xE000;
}

// Whether every surrogate of s has its partner.
inline bool SurrogatesPaired(const std::basic_string<TCHAR>& s)
{
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1]))
            ++i;
        else if (IsHighSurrogate(s[i]) || IsLowSurrogate(s[i]))
            return false;
    }
    return true;
}
