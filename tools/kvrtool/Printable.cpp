/*
 * Makes text fit for a message: well-formed UTF-8 passes through, control characters and stray
 * bytes become backslash escapes, and long text is cut with an ellipsis.
 */
#include "tools/kvrtool/Printable.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at the front of s, and its
// value; 0 when there is none.
size_t SequenceAt(std::string_view s, std::uint32_t& cp)
{
    const auto b = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = b(0);
    size_t n = 0;
    // Bounds of the second byte, which some leads narrow: 0xE0 and 0xF0 to refuse values that fit
    // a shorter sequence, 0xED to refuse surrogates, 0xF4 to stay within U+10FFFF.
    unsigned low = 0x80, high = 0xBF;
    if (lead < 0x80)
    {
        cp = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        n = 2;
        cp = lead & 0x1Fu;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        n = 3;
        cp = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        n = 4;
        cp = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return 0;
    if (s.size() < n)
        return 0;
    // Later bytes have the usual bounds again. For E2 80 A6, cp goes from 0x2 to 0x80 to 0x2026.
    for (size_t i = 1; i < n; ++i, low = 0x80, high = 0xBF)
    {
        if (b(i) < low || b(i) > high)
            return 0;
        cp = (cp << 6) | (b(i) & 0x3Fu);
    }
    return n;
}

bool IsControl(std::uint32_t cp)
{
    // Besides controls, this catches line separators and the marks that change text direction,
    // which could reorder a message.
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 ||
           (cp >= 0x200E && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

std::string Escaped(std::uint32_t cp)
{
    switch (cp)
    {
    case 0:
        return "\\0";
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        break;
    }
    char buf[16];
    // Four digits are enough above, as the largest value IsControl picks is 0x2069.
    if (cp < 0x80)
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(cp));
    else
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(cp));
    return buf;
}

}  // namespace

std::string Printable(std::string_view text, std::size_t maxCharacters)
{
    std::string out;
    std::size_t characters = 0;
    while (!text.empty())
    {
        // Tested only while text is left, so a text of exactly maxCharacters gets no ellipsis.
        if (characters == maxCharacters)
        {
            out += "\xE2\x80\xA6";  // U+2026, the ellipsis
            break;
        }
        std::uint32_t cp = 0;
        const size_t n = SequenceAt(text, cp);
        if (n == 0)
        {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text.front()));
            out += buf;
            // Only one byte goes, so a valid sequence right behind it is still recognised.
            text.remove_prefix(1);
        }
        else
        {
            if (IsControl(cp))
                out += Escaped(cp);
            else
                out.append(text.data(), n);
            text.remove_prefix(n);
        }
        // An escape counts as one character, however long it is.
        ++characters;
    }
    return out;
}
