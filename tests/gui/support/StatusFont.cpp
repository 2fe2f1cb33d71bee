/*
 * Reads the system's status-bar font and compares or measures against it, asking the system afresh
 * on each call.
 */
#include "tests/gui/support/StatusFont.h"

LOGFONTW SystemStatusFont()
{
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
    return ncm.lfStatusFont;
}

bool IsSystemStatusFont(HFONT hFont)
{
    LOGFONTW lf = {};
    // GetObjectW returns the bytes it stored, so a handle to another kind of object, such as a
    // bitmap, fails the size test instead of being compared as a font.
    if (hFont == nullptr || ::GetObjectW(hFont, sizeof(lf), &lf) != sizeof(lf))
        return false;
    const LOGFONTW status = SystemStatusFont();
    return ::lstrcmpiW(lf.lfFaceName, status.lfFaceName) == 0 && lf.lfHeight == status.lfHeight &&
           lf.lfWeight == status.lfWeight;
}

int StatusTextWidth(const wchar_t* pszText)
{
    const LOGFONTW lf = SystemStatusFont();
    HFONT hFont = ::CreateFontIndirectW(&lf);
    HDC hdc = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, hFont);
    int cx = 0;
    for (const wchar_t* p = pszText; *p != 0; ++p)
    {
        INT w = 0;
        ::GetCharWidth32W(hdc, *p, *p, &w);
        cx += w;
    }
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(nullptr, hdc);
    ::DeleteObject(hFont);
    return cx;
}
