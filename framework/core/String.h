#pragma once

#include <cstdarg>
#include <string>

#include "framework/core/Types.h"

// A UTF-16 string with the operations the framework and the program need.
class CString
{
public:
    CString() = default;
    CString(LPCTSTR psz);
    CString(LPCTSTR pch, int nLength);
    CString(TCHAR ch, int nRepeat = 1);
    explicit CString(const std::basic_string<TCHAR>& s) : m_str(s) {}

    // From and to UTF-8, for text that comes from byte-oriented sources.
    // Malformed input (overlong forms, encoded surrogates, values above
    // U+10FFFF, cut-short or stray bytes) becomes U+FFFD, one for each
    // maximal part of a sequence that began well, or for each stray byte.
    static CString FromUtf8(const char* psz);
    // A surrogate without its partner is written as U+FFFD.
    std::string ToUtf8() const;
    // The same conversions for names that are bytes, such as POSIX file
    // names: well-formed UTF-8 is decoded as FromUtf8 does, and each byte of
    // a malformed part becomes the lone surrogate U+DC80 + (byte - 0x80);
    // ToUtf8Escaped writes each lone U+DC80 to U+DCFF back as its byte (other
    // lone surrogates as U+FFFD). Bytes to CString and back give the same bytes.
    static CString FromUtf8Escaped(const char* psz);
    std::string ToUtf8Escaped() const;

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    LPCTSTR GetString() const { return m_str.c_str(); }
    operator LPCTSTR() const { return m_str.c_str(); }
    const std::basic_string<TCHAR>& Std() const { return m_str; }

    TCHAR GetAt(int nIndex) const { return m_str[static_cast<size_t>(nIndex)]; }
    TCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, TCHAR ch) { m_str[static_cast<size_t>(nIndex)] = ch; }

    CString& operator=(LPCTSTR psz);
    CString& operator+=(const CString& s);
    CString& operator+=(LPCTSTR psz);
    CString& operator+=(TCHAR ch);

    int Compare(LPCTSTR psz) const;
    // Compares with simple case folding (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic).
    int CompareNoCase(LPCTSTR psz) const;

    int Find(TCHAR ch, int nStart = 0) const;
    int Find(LPCTSTR psz, int nStart = 0) const;
    int ReverseFind(TCHAR ch) const;
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;
    CString& MakeUpper();
    CString& MakeLower();
    int Replace(LPCTSTR pszOld, LPCTSTR pszNew);
    CString& Trim();

    // printf-style formatting. Supported: %d %i %u %x %X %o %c %s %p %%, with flags
    // (- + space 0 #), width, precision (also *), and the lengths h, l, ll, I64.
    // %s takes a TCHAR string. Widths and precisions above 4096 count as 4096.
    void Format(LPCTSTR pszFormat, ...);
    void FormatV(LPCTSTR pszFormat, va_list args);
    void AppendFormat(LPCTSTR pszFormat, ...);

    // Loads a string from the application's string table; false and empty when absent.
    bool LoadString(UINT nID);

private:
    std::basic_string<TCHAR> m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCTSTR b);
CString operator+(LPCTSTR a, const CString& b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCTSTR b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCTSTR b);
bool operator<(const CString& a, const CString& b);

// Where CString::LoadString finds its texts: the Windows build installs a
// loader over the module's string table.
typedef bool (*AFX_STRING_LOADER)(UINT nID, CString& rString);
void AfxSetStringLoader(AFX_STRING_LOADER pfnLoader);

// Simple case mapping of one UTF-16 unit.
TCHAR AfxToUpper(TCHAR ch);
TCHAR AfxToLower(TCHAR ch);

// Replaces "%1" in the format with pszArg ("%%" stands for one "%").
CString AfxFormatString1(LPCTSTR pszFormat, LPCTSTR pszArg);
