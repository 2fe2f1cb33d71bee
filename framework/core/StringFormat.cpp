// CString's printf-style formatting: the conversions of a format string,
// with bounded widths and precisions.
#include "framework/core/String.h"

#include <cstdint>
#include <string>

namespace {

// Larger widths and precisions count as this: no text of the program needs
// more, and a hostile format cannot make a huge string.
constexpr int kMaxField = 4096;

// One conversion of a format: flags, width, precision and the digits or text it produced.
struct FieldFormat
{
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool zeroPad = false;
    bool alternate = false;
    int width = 0;
    // -1 means that no precision was given, which differs from 0: zero padding works only without
    // one, and a zero value prints no digits at precision 0.
    int precision = -1;
};

// The prefix (a sign or 0x) is kept apart from the body so that padding zeros can go between them.
void AppendPadded(std::basic_string<TCHAR>& out, const FieldFormat& field, const std::basic_string<TCHAR>& prefix,
                  const std::basic_string<TCHAR>& body, bool numeric)
{
    const int len = static_cast<int>(prefix.size() + body.size());
    const int pad = field.width > len ? field.width - len : 0;
    // Tested first, so left alignment wins over zero padding.
    if (field.leftAlign)
    {
        out += prefix;
        out += body;
        out.append(static_cast<size_t>(pad), TCHAR(' '));
    }
    else if (field.zeroPad && numeric && field.precision < 0)
    {
        out += prefix;
        out.append(static_cast<size_t>(pad), TCHAR('0'));
        out += body;
    }
    else
    {
        out.append(static_cast<size_t>(pad), TCHAR(' '));
        out += prefix;
        out += body;
    }
}

std::basic_string<TCHAR> Digits(unsigned long long v, unsigned base, bool upper, int precision)
{
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // Room enough for 64 bits even in octal, which takes 22 digits; the zeros a precision asks for
    // go straight into s, not here.
    TCHAR buf[72];
    int n = 0;
    while (v != 0)
    {
        buf[n++] = static_cast<TCHAR>(set[v % base]);
        v /= base;
    }
    std::basic_string<TCHAR> s;
    // With no precision, 0 still prints one digit. The value 5 with precision 3 gives 005.
    const int minDigits = precision < 0 ? 1 : precision;
    for (int i = n; i < minDigits; ++i)
        s += TCHAR('0');
    // The digits were collected lowest first, so they are read out backwards.
    while (n > 0)
        s += buf[--n];
    return s;
}

// A width or precision written in digits, bounded.
int ReadCount(const TCHAR*& p)
{
    int n = 0;
    while (*p >= '0' && *p <= '9')
    {
        n = n * 10 + (*p++ - '0');
        // Bounding n at each digit keeps the product small, at most 40969, so a long run of digits
        // cannot overflow.
        if (n > kMaxField)
            n = kMaxField;
    }
    return n;
}

// Arguments are taken strictly in the order of the format: a starred width, a starred precision,
// then the value. Their types have to match the conversions, as with printf.
void FormatInto(std::basic_string<TCHAR>& out, LPCTSTR fmt, va_list args)
{
    for (const TCHAR* p = fmt; *p != 0; ++p)
    {
        if (*p != '%')
        {
            out += *p;
            continue;
        }
        ++p;
        if (*p == '%')
        {
            out += TCHAR('%');
            continue;
        }
        FieldFormat field;
        // Flags may come in any order and repeat; a leading 0 is taken here as a flag, so it never
        // reaches the width.
        for (;; ++p)
        {
            if (*p == '-')
                field.leftAlign = true;
            else if (*p == '+')
                field.plus = true;
            else if (*p == ' ')
                field.space = true;
            else if (*p == '0')
                field.zeroPad = true;
            else if (*p == '#')
                field.alternate = true;
            else
                break;
        }
        if (*p == '*')
        {
            // A negative width aligns to the left.
            const int width = va_arg(args, int);
            if (width < 0)
                field.leftAlign = true;
            // The range is tested before the sign is changed, so the lowest int is never negated.
            field.width = width < -kMaxField || width > kMaxField ? kMaxField : (width < 0 ? -width : width);
            ++p;
        }
        else
            field.width = ReadCount(p);
        if (*p == '.')
        {
            // A point with no digits after it gives precision 0, since ReadCount then returns 0.
            ++p;
            if (*p == '*')
            {
                // A negative precision counts as none.
                const int precision = va_arg(args, int);
                field.precision = precision < 0 ? -1 : (precision > kMaxField ? kMaxField : precision);
                ++p;
            }
            else
                field.precision = ReadCount(p);
        }
        int longs = 0;
        bool shortArg = false;
        for (;; ++p)
        {
            if (*p == 'l')
                ++longs;
            else if (*p == 'h')
                shortArg = true;
            else if (p[0] == 'I' && p[1] == '6' && p[2] == '4')
            {
                // I64 counts as ll; p moves on by two here and by one more in the loop step.
                longs = 2;
                p += 2;
            }
            else
                break;
        }
        const TCHAR conv = *p;
        // A format that ends inside a conversion stops here, dropping the unfinished part; going
        // on would step past the terminator.
        if (conv == 0)
            break;
        switch (conv)
        {
        case 'd':
        case 'i':
        {
            long long v = longs >= 2 ? va_arg(args, long long) : (longs == 1 ? va_arg(args, long) : va_arg(args, int));
            // A short arrives widened to int, so it is read as int and cut back: 65535 under %hd
            // prints -1.
            if (shortArg)
                v = static_cast<short>(v);
            // Negating in unsigned arithmetic gives the right magnitude even for the lowest long
            // long, whose positive value does not fit the signed type.
            const unsigned long long mag = v < 0 ? 0ull - static_cast<unsigned long long>(v)
                                                 : static_cast<unsigned long long>(v);
            std::basic_string<TCHAR> prefix;
            if (v < 0)
                prefix = TCHAR('-');
            else if (field.plus)
                prefix = TCHAR('+');
            else if (field.space)
                prefix = TCHAR(' ');
            AppendPadded(out, field, prefix, Digits(mag, 10, false, field.precision), true);
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        {
            unsigned long long v = longs >= 2 ? va_arg(args, unsigned long long)
                                              : (longs == 1 ? va_arg(args, unsigned long) : va_arg(args, unsigned));
            if (shortArg)
                v = static_cast<unsigned short>(v);
            const unsigned base = conv == 'u' ? 10 : (conv == 'o' ? 8 : 16);
            std::basic_string<TCHAR> prefix;
            std::basic_string<TCHAR> digits = Digits(v, base, conv == 'X', field.precision);
            // Zero gets no 0x, as in C. The value 255 under %#06x becomes 0x00ff, the zeros
            // falling after the prefix.
            if (field.alternate && v != 0 && base == 16)
                prefix = conv == 'X' ? std::basic_string<TCHAR>(_T("0X")) : std::basic_string<TCHAR>(_T("0x"));
            // The alternate octal form begins with a zero: one more only when the digits lack it.
            else if (field.alternate && base == 8 && (digits.empty() || digits[0] != '0'))
                digits.insert(digits.begin(), TCHAR('0'));
            AppendPadded(out, field, prefix, digits, true);
            break;
        }
        case 'p':
        {
            const auto v = reinterpret_cast<std::uintptr_t>(va_arg(args, void*));
            // The precision gives a fixed count of digits, two for each byte of a pointer, so null
            // prints as all zeros.
            AppendPadded(out, field, {}, Digits(v, 16, true, static_cast<int>(sizeof(void*) * 2)), false);
            break;
        }
        case 'c':
        {
            const TCHAR ch = static_cast<TCHAR>(va_arg(args, int));
            AppendPadded(out, field, {}, std::basic_string<TCHAR>(1, ch), false);
            break;
        }
        case 's':
        {
            LPCTSTR s = va_arg(args, LPCTSTR);
            if (s == nullptr)
                s = _T("(null)");
            // The length is measured before the precision cuts it, so the text has to be
            // terminated even when only a part is wanted.
            size_t n = std::char_traits<TCHAR>::length(s);
            if (field.precision >= 0 && static_cast<size_t>(field.precision) < n)
                n = static_cast<size_t>(field.precision);
            AppendPadded(out, field, {}, std::basic_string<TCHAR>(s, n), false);
            break;
        }
        default:
            // An unknown conversion is copied as it stands.
            out += TCHAR('%');
            // Flags and width are dropped and no value is taken: %5q comes out as %q.
            out += conv;
            break;
        }
    }
}

}  // namespace

void CString::Format(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR pszFormat, va_list args)
{
    std::basic_string<TCHAR> out;
    if (pszFormat != nullptr)
        FormatInto(out, pszFormat, args);
    // The result is built aside and swapped in last, so an argument may point into this string's
    // own text. A null format leaves the string empty.
    m_str.swap(out);
}

void CString::AppendFormat(LPCTSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    // A null format leaves the string as it was, unlike Format.
    if (pszFormat != nullptr)
        FormatInto(m_str, pszFormat, args);
    va_end(args);
}

CString AfxFormatString1(LPCTSTR pszFormat, LPCTSTR pszArg)
{
    CString out;
    // One pass over the format alone: a %1 inside pszArg is not expanded again, and %%1 gives the
    // text %1.
    for (const TCHAR* p = pszFormat; p != nullptr && *p != 0; ++p)
    {
        if (p[0] == '%' && p[1] == '1')
        {
            out += pszArg;
            ++p;
        }
        else if (p[0] == '%' && p[1] == '%')
        {
            out += TCHAR('%');
            ++p;
        }
        else
            out += *p;
    }
    return out;
}
