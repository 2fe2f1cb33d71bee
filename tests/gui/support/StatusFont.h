#pragma once

#include <windows.h>

// The status-bar font as the system describes it (SPI_GETNONCLIENTMETRICS).
LOGFONTW SystemStatusFont();
// Whether hFont is that font: the same face, height and weight.
bool IsSystemStatusFont(HFONT hFont);
// The width of a text in that font on the screen: the sum of its characters'
// advance widths as the font reports them, one character at a time.
int StatusTextWidth(const wchar_t* pszText);
