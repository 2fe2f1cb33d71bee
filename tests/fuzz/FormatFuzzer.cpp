// CString::Format and AppendFormat over formats drawn from the input: text,
// then one conversion with flags, width and precision (digits of any length,
// or * with any int), a length and its argument. Each piece is appended and
// compared with what snprintf writes for the same format once its width and
// precision are bounded as documented (above 4096 counts as 4096). Where C
// leaves a combination undefined, the reference drops what has no meaning
// there (the flags of %c and %s other than "-", the precision of %c, "#" with
// %d %i %u); unknown conversions and cut-off formats are checked for their
// length only. Text units beyond ASCII stand as DEL on both sides.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"

namespace {

using Text = std::basic_string<TCHAR>;

constexpr int kMaxField = 4096;

enum class Count
{
    none,
    digits,
    star,
    dotOnly  // a precision of "." alone: zero
};

// One conversion of a format string: flags, width, precision, length and letter.
struct Conversion
{
    std::string flags;
    Count width = Count::none;
    std::string widthDigits;
    int widthArg = 0;
    Count precision = Count::none;
    std::string precisionDigits;
    int precisionArg = 0;
    std::string length;  // "", "h", "l", "ll", "I64"; "I" and "I6" are no lengths
    char conv = 'd';     // 0: the format ends before its conversion
};

// A number written in digits, as a bounded count.
int Bounded(const std::string& digits)
{
    long long n = 0;
    for (char ch : digits)
        n = std::min<long long>(n * 10 + (ch - '0'), kMaxField + 1);
    return static_cast<int>(std::min<long long>(n, kMaxField));
}

std::string Digits(FuzzedDataProvider& in, bool nonZeroFirst)
{
    std::string s;
    const int n = in.ConsumeIntegralInRange(1, 22);
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('0' + in.ConsumeIntegralInRange(i == 0 && nonZeroFirst ? 1 : 0, 9));
    // Mostly short fields, now and then long ones.
    if (in.ConsumeBool() && s.size() > 4)
        s.resize(in.ConsumeIntegralInRange<std::size_t>(1, 4));
    return s;
}

int StarArg(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 5))
    {
    case 0:
        return INT_MIN;
    case 1:
        return INT_MAX;
    case 2:
        return in.ConsumeIntegral<int>();
    default:
        return in.ConsumeIntegralInRange(-kMaxField - 8, kMaxField + 8);
    }
}

template <class T>
T Value(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 4))
    {
    case 0:
        return std::numeric_limits<T>::min();
    case 1:
        return std::numeric_limits<T>::max();
    case 2:
        return static_cast<T>(in.ConsumeIntegralInRange(-300, 300));
    default:
        return in.ConsumeIntegral<T>();
    }
}

Conversion MakeConversion(FuzzedDataProvider& in)
{
    Conversion s;
    static const char kFlags[] = "-+ 0#";
    for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n)
        s.flags += kFlags[in.ConsumeIntegralInRange(0, 4)];
    s.width = static_cast<Count>(in.ConsumeIntegralInRange(0, 2));
    if (s.width == Count::digits)
        s.widthDigits = Digits(in, true);
    else if (s.width == Count::star)
        s.widthArg = StarArg(in);
    s.precision = static_cast<Count>(in.ConsumeIntegralInRange(0, 3));
    if (s.precision == Count::digits)
        s.precisionDigits = Digits(in, false);
    else if (s.precision == Count::star)
        s.precisionArg = StarArg(in);
    static const char kConvs[] = "diuxXocsp";
    static const char kUnknown[] = "qykbwZeEfgnLj!";
    const int pick = in.ConsumeIntegralInRange(0, 19);
    if (pick < 9)
        s.conv = kConvs[pick];
    else if (pick < 18)
        s.conv = kUnknown[in.ConsumeIntegralInRange<std::size_t>(0, sizeof(kUnknown) - 2)];
    else
        s.conv = 0;
    if (std::string("diuxXo").find(s.conv) != std::string::npos || s.conv == 0)
    {
        static const char* const kLengths[] = {"", "", "h", "l", "ll", "I64", "I", "I6"};
        s.length = kLengths[in.ConsumeIntegralInRange(0, 7)];
    }
    return s;
}

std::string Written(const Conversion& s)
{
    std::string f = "%" + s.flags;
    if (s.width == Count::digits)
        f += s.widthDigits;
    else if (s.width == Count::star)
        f += "*";
    if (s.precision == Count::digits)
        f += "." + s.precisionDigits;
    else if (s.precision == Count::star)
        f += ".*";
    else if (s.precision == Count::dotOnly)
        f += ".";
    f += s.length;
    if (s.conv != 0)
        f += s.conv;
    return f;
}

// The same conversion for snprintf: counts bounded and written out, only
// what C defines for the conversion.
std::string Reference(const Conversion& s)
{
    const bool text = s.conv == 'c' || s.conv == 's' || s.conv == 'p';
    std::string flags;
    for (char f : s.flags)
        if (f == '-' || (!text && !(f == '#' && std::string("diu").find(s.conv) != std::string::npos)))
            flags += f;
    int width = -1;
    if (s.width == Count::digits)
        width = Bounded(s.widthDigits);
    else if (s.width == Count::star)
    {
        if (s.widthArg < 0)
            flags += '-';
        width = s.widthArg < -kMaxField || s.widthArg > kMaxField ? kMaxField : std::abs(s.widthArg);
    }
    int precision = -1;
    if (s.precision == Count::digits)
        precision = Bounded(s.precisionDigits);
    else if (s.precision == Count::star)
        precision = s.precisionArg < 0 ? -1 : std::min(s.precisionArg, kMaxField);
    else if (s.precision == Count::dotOnly)
        precision = 0;
    if (s.conv == 'c' || s.conv == 'p')
        precision = -1;
    std::string f = "%" + flags;
    if (width >= 0)
        f += std::to_string(width);
    if (precision >= 0)
        f += "." + std::to_string(precision);
    if (s.length == "I64")
        f += "ll";
    else if (!text)
        f += s.length;
    f += s.conv == 'p' ? 's' : s.conv;
    return f;
}

bool Known(const Conversion& s)
{
    return s.conv != 0 && std::string("diuxXocsp").find(s.conv) != std::string::npos && s.length != "I" &&
           s.length != "I6";
}

TCHAR Shown(TCHAR ch)
{
    return static_cast<std::uint16_t>(ch) < 0x80 ? ch : TCHAR(0x7F);
}

std::string Narrow(const Text& t)
{
    std::string s;
    for (TCHAR ch : t)
        s += static_cast<char>(Shown(ch));
    return s;
}

// Appends through AppendFormat (or Format, which replaces) with the star arguments the conversion asks for.
template <class V>
void Append(CString& out, bool replace, const Text& format, const Conversion& s, V v)
{
    auto call = [&](auto... args) {
        if (replace)
            out.Format(format.c_str(), args...);
        else
            out.AppendFormat(format.c_str(), args...);
    };
    const bool w = s.width == Count::star;
    const bool p = s.precision == Count::star;
    if (w && p)
        call(s.widthArg, s.precisionArg, v);
    else if (w)
        call(s.widthArg, v);
    else if (p)
        call(s.precisionArg, v);
    else
        call(v);
}

template <class V>
std::string Snprintf(const std::string& format, V v)
{
    const int n = std::snprintf(nullptr, 0, format.c_str(), v);
    FUZZ_CHECK(n >= 0);
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), v);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// One piece: its text, then the conversion, appended to out; *want is what
// snprintf gives for it when there is a reference (*compared).
template <class V, class R>
void Piece(CString& out, bool replace, const std::string& text, const Conversion& s, V v, R reference, bool* compared,
           std::string* want)
{
    Text format;
    for (char ch : text + Written(s))
        format += static_cast<TCHAR>(static_cast<unsigned char>(ch));
    Append(out, replace, format, s, v);
    *compared = Known(s);
    if (*compared)
        *want = Snprintf(text + Reference(s), reference);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    CString out(_T("kept"));
    const bool replaceFirst = in.ConsumeBool();
    if (!replaceFirst)
        out = _T("");
    for (int piece = 0; piece < 12 && in.remaining_bytes() > 0; ++piece)
    {
        // Text without conversions; "%%" gives one percent sign.
        std::string text;
        std::string shown;
        for (int n = in.ConsumeIntegralInRange(0, 6); n > 0; --n)
        {
            const char ch = static_cast<char>(in.ConsumeIntegralInRange(32, 126));
            text += ch == '%' ? "%%" : std::string(1, ch);
            shown += ch;
        }
        const Conversion s = MakeConversion(in);
        const bool replace = replaceFirst && piece == 0;
        const int before = replace ? 0 : out.GetLength();
        bool compared = false;
        std::string want;
        std::size_t body = 24;  // the longest a number or a pointer gives without padding
        const bool longArg = s.length == "l";
        const bool longLong = s.length == "ll" || s.length == "I64";
        switch (s.conv)
        {
        case 'd':
        case 'i':
            if (longLong)
            {
                const long long v = Value<long long>(in);
                Piece(out, replace, text, s, v, v, &compared, &want);
            }
            else if (longArg)
            {
                const long v = Value<long>(in);
                Piece(out, replace, text, s, v, v, &compared, &want);
            }
            else
            {
                const int v = Value<int>(in);
                Piece(out, replace, text, s, v, v, &compared, &want);
            }
            break;
        case 'c':
        {
            const int v = in.ConsumeIntegralInRange(0, 0xFFFF);
            Piece(out, replace, text, s, v, static_cast<int>(Shown(static_cast<TCHAR>(v))), &compared, &want);
            break;
        }
        case 's':
        {
            const bool null = in.ConsumeIntegralInRange(0, 15) == 0;
            Text arg;
            for (int n = in.ConsumeIntegralInRange(0, 40); n > 0; --n)
                arg += static_cast<TCHAR>(in.ConsumeIntegralInRange(1, 0xFFFF));
            if (in.ConsumeIntegralInRange(0, 31) == 0)
                arg.append(static_cast<std::size_t>(in.ConsumeIntegralInRange(4000, 4200)), TCHAR('s'));
            const std::string argShown = null ? std::string("(null)") : Narrow(arg);
            body = argShown.size();
            Piece(out, replace, text, s, null ? static_cast<LPCTSTR>(nullptr) : arg.c_str(), argShown.c_str(), &compared,
                  &want);
            break;
        }
        case 'p':
        {
            const auto v = in.ConsumeIntegral<std::uintptr_t>();
            char hex[2 * sizeof(void*) + 1];
            std::snprintf(hex, sizeof(hex), "%0*llX", static_cast<int>(2 * sizeof(void*)),
                          static_cast<unsigned long long>(v));
            Piece(out, replace, text, s, reinterpret_cast<void*>(v), static_cast<const char*>(hex), &compared, &want);
            break;
        }
        default:
            // The unsigned conversions; for the others the argument goes unread.
            if (longLong)
            {
                const unsigned long long v = Value<unsigned long long>(in);
                Piece(out, replace, text, s, v, v, &compared, &want);
            }
            else if (longArg)
            {
                const unsigned long v = Value<unsigned long>(in);
                Piece(out, replace, text, s, v, v, &compared, &want);
            }
            else
            {
                const unsigned v = Value<unsigned>(in);
                Piece(out, replace, text, s, v, v, &compared, &want);
            }
            break;
        }
        FUZZ_CHECK(out.GetLength() >= before);
        const Text got = out.Std().substr(static_cast<std::size_t>(before));
        if (replace)
            FUZZ_CHECK(out.GetLength() == static_cast<int>(got.size()));
        FUZZ_CHECK(got.size() <= shown.size() + std::max<std::size_t>(kMaxField + 2, body));
        if (compared)
            FUZZ_CHECK(Narrow(got) == want);
        else if (s.length == "I" || s.length == "I6")
            // "I" not followed by "64" is taken as an unknown conversion.
            FUZZ_CHECK(Narrow(got).compare(0, shown.size() + 2, shown + "%I") == 0);
        else if (s.conv == 0)
            // A format cut off inside its conversion ends with its text.
            FUZZ_CHECK(Narrow(got) == shown);
        else
            // An unknown conversion shows as its letter after "%".
            FUZZ_CHECK(Narrow(got) == shown + "%" + s.conv);
    }
    return 0;
}
