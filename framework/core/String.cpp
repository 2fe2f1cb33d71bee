/*
 * Holds UTF-16 text in a standard string and gives it null-tolerant assignment, searching,
 * slicing, comparison, case mapping and UTF-8 conversion. Both decoders share one template and
 * both encoders another; a callback decides what becomes of malformed bytes or lone surrogates.
 * Case-blind comparison and the case changers rest on the two single-unit mapping functions at the
 * end. String loading goes through one process-wide function pointer, which has to be set before a
 * load can succeed.
 */
#include "framework/core/String.h"

#include <cstdint>

namespace {

AFX_STRING_LOADER g_pfnStringLoader = nullptr;

// Null counts as length 0, so callers can pair a null pointer with an empty length.
size_t Length(LPCTSTR psz)
{
    size_t n = 0;
    if (psz != nullptr)
        while (psz[n] != 0)
            ++n;
    return n;
}

int Sign(long long v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

}  // namespace

CString::CString(LPCTSTR psz)
{
    if (psz != nullptr)
        m_str.assign(psz, Length(psz));
}

CString::CString(LPCTSTR pch, int nLength)
{
    if (pch != nullptr && nLength > 0)
        m_str.assign(pch, static_cast<size_t>(nLength));
}

CString::CString(TCHAR ch, int nRepeat)
{
    if (nRepeat > 0)
        m_str.assign(static_cast<size_t>(nRepeat), ch);
}

namespace {

// Decodes UTF-8; bad(from, to) is called for each maximal part of a sequence
// that began well, or each stray byte, in place of a code point.
template <typename Bad>
void DecodeUtf8(const char* psz, std::basic_string<TCHAR>& out, Bad bad)
{
    if (psz == nullptr)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(psz);
    while (*p != 0)
    {
        const unsigned char* const start = p;
        const unsigned lead = *p++;
        if (lead < 0x80)
        {
            out += static_cast<TCHAR>(lead);
            continue;
        }
        // The continuation bytes a lead allows: the first one is narrowed so
        // that no overlong form, surrogate or value above U+10FFFF gets through.
        int extra = 0;
        std::uint32_t cp = 0;
        unsigned low = 0x80, high = 0xBF;
        // C0 and C1 fall through to the stray-byte branch, since they could only encode values
        // below 0x80, which take one byte.
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            extra = 1;
            cp = lead & 0x1Fu;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            extra = 2;
            cp = lead & 0x0Fu;
            // After E0 a second byte below A0 would give a value under 0x800, which fits in two
            // bytes; after ED one above 9F would give a surrogate.
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            extra = 3;
            cp = lead & 0x07u;
            // After F0 a second byte below 90 would give a value under 0x10000; after F4 one above
            // 8F would pass U+10FFFF.
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        else
        {
            // A continuation byte out of place, or a byte that never begins a sequence.
            bad(start, p);
            continue;
        }
        bool whole = true;
        // The narrowed bounds hold for the first continuation byte only; the loop step widens them
        // again to 80..BF.
        for (int i = 0; i < extra; ++i, low = 0x80, high = 0xBF)
        {
            // The terminating zero is below every lower bound, so a sequence cut short by the end
            // of the text stops here and p never runs past it.
            if (*p < low || *p > high)
            {
                // The part read so far is bad; the byte that broke it is read afresh.
                whole = false;
                break;
            }
            // Each byte adds six bits: C3 A9 starts with 3 and becomes (3 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (*p++ & 0x3Fu);
        }
        if (!whole)
            bad(start, p);
        else if (cp >= 0x10000)
        {
            // U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200
            // give DE00.
            cp -= 0x10000;
            out += static_cast<TCHAR>(0xD800 + (cp >> 10));
            out += static_cast<TCHAR>(0xDC00 + (cp & 0x3FF));
        }
        else
            out += static_cast<TCHAR>(cp);
    }
}

// Encodes UTF-16 as UTF-8; lone(unit, out) writes a surrogate without its partner.
template <typename Lone>
std::string EncodeUtf8(const std::basic_string<TCHAR>& s, Lone lone)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
    {
        // Going through 16 bits keeps the value within 0 to FFFF, with no sign extension, so the
        // range tests below hold.
        std::uint32_t cp = static_cast<std::uint16_t>(s[i]);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size())
        {
            const std::uint32_t lo = static_cast<std::uint16_t>(s[i + 1]);
            if (lo >= 0xDC00 && lo < 0xE000)
            {
                // A joined pair is at least 0x10000 and so passes by the surrogate test below; ++i
                // uses up the second half.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                ++i;
            }
        }
        if (cp >= 0xD800 && cp < 0xE000)
        {
            // The callback returns true when it has written the unit itself; false leaves U+FFFD
            // to be encoded instead.
            if (lone(cp, out))
                continue;
            cp = 0xFFFD;
        }
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800)
        {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else if (cp < 0x10000)
        {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace

CString CString::FromUtf8(const char* psz)
{
    CString s;
    // The callback appends to the same string the decoder writes to, so replacements land in their
    // place among the decoded text.
    DecodeUtf8(psz, s.m_str, [&s](const unsigned char*, const unsigned char*) { s.m_str += static_cast<TCHAR>(0xFFFD); });
    return s;
}

CString CString::FromUtf8Escaped(const char* psz)
{
    CString s;
    // The bytes from `from` up to, not including, `to` are all 0x80 or above, so the units stay
    // within DC80 to DCFF. Well-formed input never decodes to a lone surrogate, so the two cannot
    // be confused on the way back.
    DecodeUtf8(psz, s.m_str, [&s](const unsigned char* from, const unsigned char* to) {
        for (; from != to; ++from)
            s.m_str += static_cast<TCHAR>(0xDC00 + *from);
    });
    return s;
}

std::string CString::ToUtf8() const
{
    // A surrogate without its partner has no UTF-8 form.
    return EncodeUtf8(m_str, [](std::uint32_t, std::string&) { return false; });
}

std::string CString::ToUtf8Escaped() const
{
    return EncodeUtf8(m_str, [](std::uint32_t unit, std::string& out) {
        if (unit < 0xDC80 || unit > 0xDCFF)
            return false;
        // Undoes the offset added by FromUtf8Escaped: DCE9 becomes the byte E9.
        out += static_cast<char>(unit - 0xDC00);
        return true;
    });
}

CString& CString::operator=(LPCTSTR psz)
{
    if (psz == nullptr)
        m_str.clear();
    else
        m_str.assign(psz, Length(psz));
    return *this;
}

CString& CString::operator+=(const CString& s)
{
    m_str += s.m_str;
    return *this;
}

CString& CString::operator+=(LPCTSTR psz)
{
    if (psz != nullptr)
        m_str.append(psz, Length(psz));
    return *this;
}

CString& CString::operator+=(TCHAR ch)
{
    m_str += ch;
    return *this;
}

int CString::Compare(LPCTSTR psz) const
{
    // The order is by unit value, not by language, and null compares as an empty string.
    return Sign(m_str.compare(0, m_str.size(), psz != nullptr ? psz : _T(""), Length(psz)));
}

int CString::CompareNoCase(LPCTSTR psz) const
{
    const size_t n = Length(psz);
    for (size_t i = 0;; ++i)
    {
        // The end test comes before either string is read, so a null psz, with n = 0, is never
        // indexed. "ab" against "abc" stops at i = 2 with 0 - 1, giving -1; equal lengths give 0.
        if (i == m_str.size() || i == n)
            return Sign(static_cast<long long>(m_str.size() > i) - static_cast<long long>(n > i));
        const long long a = static_cast<std::uint16_t>(AfxToLower(m_str[i]));
        const long long b = static_cast<std::uint16_t>(AfxToLower(psz[i]));
        if (a != b)
            return Sign(a - b);
    }
}

int CString::Find(TCHAR ch, int nStart) const
{
    if (nStart < 0 || nStart > GetLength())
        return -1;
    const size_t pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::basic_string<TCHAR>::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCTSTR psz, int nStart) const
{
    // A start equal to the length is allowed: an empty pattern is still found there.
    if (nStart < 0 || nStart > GetLength())
        return -1;
    const size_t pos = m_str.find(psz, static_cast<size_t>(nStart), Length(psz));
    return pos == std::basic_string<TCHAR>::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(TCHAR ch) const
{
    const size_t pos = m_str.rfind(ch);
    return pos == std::basic_string<TCHAR>::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int nCount) const
{
    if (nCount <= 0)
        return CString();
    // A count beyond the end is cut by substr, so the whole string comes back.
    return CString(m_str.substr(0, static_cast<size_t>(nCount)));
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    // A negative start moves to 0 without shortening the count: Mid(-2, 3) returns the first three
    // units.
    if (nFirst < 0)
        nFirst = 0;
    // A start past the end must not reach substr, which would throw.
    if (nFirst >= GetLength() || nCount <= 0)
        return CString();
    return CString(m_str.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nCount)));
}

CString CString::Right(int nCount) const
{
    if (nCount <= 0)
        return CString();
    // Without this test the unsigned subtraction below would wrap for a count greater than the
    // length.
    if (nCount >= GetLength())
        return *this;
    return CString(m_str.substr(m_str.size() - static_cast<size_t>(nCount)));
}

CString& CString::MakeUpper()
{
    for (TCHAR& ch : m_str)
        ch = AfxToUpper(ch);
    return *this;
}

CString& CString::MakeLower()
{
    for (TCHAR& ch : m_str)
        ch = AfxToLower(ch);
    return *this;
}

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew)
{
    const size_t nOld = Length(pszOld);
    // An empty pattern would match at every position, and with an empty replacement the loop would
    // never advance.
    if (nOld == 0)
        return 0;
    const size_t nNew = Length(pszNew);
    int count = 0;
    size_t pos = 0;
    while ((pos = m_str.find(pszOld, pos, nOld)) != std::basic_string<TCHAR>::npos)
    {
        m_str.replace(pos, nOld, pszNew != nullptr ? pszNew : _T(""), nNew);
        // Steps over the inserted text, so replacing "a" by "aa" ends and does not replace its own
        // output.
        pos += nNew;
        ++count;
    }
    return count;
}

CString& CString::Trim()
{
    auto isSpace = [](TCHAR ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    size_t b = 0;
    while (b < m_str.size() && isSpace(m_str[b]))
        ++b;
    size_t e = m_str.size();
    // The bound e > b stops a string of nothing but blanks at an empty range.
    while (e > b && isSpace(m_str[e - 1]))
        --e;
    m_str = m_str.substr(b, e - b);
    return *this;
}

bool CString::LoadString(UINT nID)
{
    // Cleared first, so the string is empty when no loader is installed.
    m_str.clear();
    return g_pfnStringLoader != nullptr && g_pfnStringLoader(nID, *this);
}

CString operator+(const CString& a, const CString& b)
{
    CString s(a);
    s += b;
    return s;
}

CString operator+(const CString& a, LPCTSTR b)
{
    CString s(a);
    s += b;
    return s;
}

CString operator+(LPCTSTR a, const CString& b)
{
    CString s(a);
    s += b;
    return s;
}

bool operator==(const CString& a, const CString& b)
{
    // Compares the full lengths, zero units included, whereas the overload taking a pointer stops
    // at that text's terminator.
    return a.Std() == b.Std();
}

bool operator==(const CString& a, LPCTSTR b)
{
    return a.Compare(b) == 0;
}

bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}

bool operator!=(const CString& a, LPCTSTR b)
{
    return !(a == b);
}

bool operator<(const CString& a, const CString& b)
{
    return a.Std() < b.Std();
}

void AfxSetStringLoader(AFX_STRING_LOADER pfnLoader)
{
    // One pointer serves every CString; setting null makes LoadString return false again.
    g_pfnStringLoader = pfnLoader;
}

TCHAR AfxToUpper(TCHAR ch)
{
    const unsigned c = static_cast<std::uint16_t>(ch);
    if (c >= 'a' && c <= 'z')
        return static_cast<TCHAR>(c - 32);
    if (c < 0x80)
        return ch;
    // Small letters lie 32 above their capitals here. F7 is the division sign, and the final sigma
    // 3C2 has no capital 32 below it, so both stay as they are.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F))
        return static_cast<TCHAR>(c - 32);
    // This Cyrillic row lies 80 above its capitals: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F)
        return static_cast<TCHAR>(c - 80);
    // Latin Extended-A mostly puts a capital right before its small letter; the units left out
    // have no such neighbour and are returned unchanged.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 && c != 0x17F)
    {
        // Capitals are even up to 0x137 and from 0x14A to 0x176, odd elsewhere in the block. So
        // 0x101 becomes 0x100, while 0x13A becomes 0x139.
        const bool evenUpper = (c < 0x138) || (c > 0x148 && c < 0x178);
        if (evenUpper ? (c & 1) != 0 : (c & 1) == 0)
            return static_cast<TCHAR>(c - 1);
    }
    return ch;
}

TCHAR AfxToLower(TCHAR ch)
{
    const unsigned c = static_cast<std::uint16_t>(ch);
    if (c >= 'A' && c <= 'Z')
        return static_cast<TCHAR>(c + 32);
    if (c < 0x80)
        return ch;
    // The mirror of AfxToUpper's ranges: D7 is the multiplication sign, and 3A2 is a gap where a
    // capital final sigma would be.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return static_cast<TCHAR>(c + 32);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<TCHAR>(c + 80);
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 && c != 0x17F)
    {
        // The same parity rule as in AfxToUpper, stepping up: 0x100 becomes 0x101 and 0x139
        // becomes 0x13A. The two tables have to change together.
        const bool evenUpper = (c < 0x138) || (c > 0x148 && c < 0x178);
        if (evenUpper ? (c & 1) == 0 : (c & 1) != 0)
            return static_cast<TCHAR>(c + 1);
    }
    return ch;
}
