// The UTF-8 conversions. The input's bytes (up to a NUL) are decoded by
// FromUtf8 and compared with a decoder written from the definition: a
// sequence is well formed when its lead byte announces its length, the rest
// are continuation bytes and the value is one of that length's (no overlong
// form, no surrogate, nothing above U+10FFFF); each maximal part of the bytes
// that could still have begun a well-formed sequence, or a byte that could
// not, becomes one U+FFFD. The result has no unpaired surrogate; ToUtf8 gives
// it back as well-formed UTF-8, the input itself when that was well formed.
// The same bytes read as UTF-16 units go through ToUtf8 to well-formed UTF-8
// that decodes to those units, each unpaired surrogate become U+FFFD.
// The escaped pair for names: FromUtf8Escaped decodes as the decoder above,
// each byte of a part that it replaces with one U+FFFD become U+DC80 +
// (byte - 0x80), and ToUtf8Escaped gives back the input's bytes exactly;
// on units, ToUtf8Escaped is ToUtf8 but for U+DC80 to U+DCFF standing alone,
// each written as its byte.

#include <string>

#include "tests/fuzz/FuzzSupport.h"

namespace {

using Text = std::basic_string<TCHAR>;

constexpr TCHAR kReplacement = 0xFFFD;

// The length a lead byte announces; 0 for a continuation byte or a byte that begins nothing.
int AnnouncedLength(unsigned char b)
{
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0)
        return 2;
    if ((b & 0xF0) == 0xE0)
        return 3;
    if ((b & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Whether a well-formed sequence of n bytes begins with the k bytes at p
// (continuation bytes already checked): the values that the missing bytes
// can still give must meet those of that length.
bool CanBegin(const unsigned char* p, int k, int n)
{
    std::uint32_t v = p[0] & (0x7Fu >> n);
    for (int i = 1; i < k; ++i)
        v = (v << 6) | (p[i] & 0x3Fu);
    const int missing = 6 * (n - k);
    const std::uint32_t lo = v << missing;
    const std::uint32_t hi = lo | ((1u << missing) - 1);
    auto meets = [&](std::uint32_t a, std::uint32_t b) { return lo <= b && hi >= a; };
    switch (n)
    {
    case 2:
        return meets(0x80, 0x7FF);
    case 3:
        return meets(0x800, 0xD7FF) || meets(0xE000, 0xFFFF);
    default:
        return meets(0x10000, 0x10FFFF);
    }
}

void AppendCodePoint(Text& out, std::uint32_t cp)
{
    if (cp >= 0x10000)
    {
        out += static_cast<TCHAR>(0xD800 + ((cp - 0x10000) >> 10));
        out += static_cast<TCHAR>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
    else
        out += static_cast<TCHAR>(cp);
}

// Decodes bytes; *wellFormed tells whether nothing had to be replaced. With
// escaped, each byte of a replaced part becomes U+DC00 + byte instead.
Text Decode(const std::string& bytes, bool* wellFormed, bool escaped = false)
{
    Text out;
    *wellFormed = true;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size)
    {
        const int n = AnnouncedLength(p[i]);
        if (n == 1)
        {
            out += static_cast<TCHAR>(p[i++]);
            continue;
        }
        int k = n > 0 && CanBegin(p + i, 1, n) ? 1 : 0;
        while (k > 0 && k < n && i + k < size && (p[i + k] & 0xC0) == 0x80 && CanBegin(p + i, k + 1, n))
            ++k;
        if (n > 0 && k == n)
        {
            std::uint32_t cp = p[i] & (0x7Fu >> n);
            for (int j = 1; j < n; ++j)
                cp = (cp << 6) | (p[i + j] & 0x3Fu);
            AppendCodePoint(out, cp);
            i += static_cast<std::size_t>(n);
            continue;
        }
        *wellFormed = false;
        const std::size_t bad = k > 0 ? static_cast<std::size_t>(k) : 1;
        if (escaped)
            for (std::size_t j = 0; j < bad; ++j)
                out += static_cast<TCHAR>(0xDC00 + p[i + j]);
        else
            out += kReplacement;
        i += bad;
    }
    return out;
}

// The units with each unpaired surrogate replaced.
Text Paired(const Text& s)
{
    Text out;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        if (IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1]))
        {
            out += s[i];
            out += s[++i];
        }
        else
            out += IsHighSurrogate(s[i]) || IsLowSurrogate(s[i]) ? kReplacement : s[i];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));

    bool wellFormed = false;
    const Text want = Decode(bytes, &wellFormed);
    const CString decoded = CString::FromUtf8(bytes.c_str());
    FUZZ_CHECK(decoded.Std() == want);
    FUZZ_CHECK(SurrogatesPaired(decoded.Std()));
    const std::string encoded = decoded.ToUtf8();
    bool encodedWellFormed = false;
    FUZZ_CHECK(Decode(encoded, &encodedWellFormed) == decoded.Std() && encodedWellFormed);
    if (wellFormed)
        FUZZ_CHECK(encoded == bytes);

    const Text units = UpToNul(Utf16Units(data, size));
    const std::string utf8 = CString(units).ToUtf8();
    bool utf8WellFormed = false;
    FUZZ_CHECK(Decode(utf8, &utf8WellFormed) == Paired(units) && utf8WellFormed);
    FUZZ_CHECK(CString::FromUtf8(utf8.c_str()).Std() == Paired(units));

    bool unused = false;
    const CString name = CString::FromUtf8Escaped(bytes.c_str());
    FUZZ_CHECK(name.Std() == Decode(bytes, &unused, true));
    FUZZ_CHECK(name.ToUtf8Escaped() == bytes);
    // Units: the escaping form differs from ToUtf8 only at lone U+DC80 to U+DCFF.
    std::string escapedWant;
    Text pending;
    auto flush = [&] {
        escapedWant += CString(pending).ToUtf8();
        pending.clear();
    };
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
        {
            pending += units[i];
            pending += units[++i];
        }
        else if (units[i] >= 0xDC80 && units[i] <= 0xDCFF)
        {
            flush();
            escapedWant += static_cast<char>(units[i] - 0xDC00);
        }
        else
            pending += units[i];
    }
    flush();
    FUZZ_CHECK(CString(units).ToUtf8Escaped() == escapedWant);
    return 0;
}
