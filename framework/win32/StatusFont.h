#pragma once

#include "framework/platform/win32/Win32Api.h"

// What a status bar measures and draws its texts in: the system's status
// font, made and owned here, and a memory context like the screen's, made
// once, where texts are measured. Before its window exists the bar measures
// in the font the window is going to get; afterwards in the window's own.
class CStatusFont
{
public:
    CStatusFont() = default;
    ~CStatusFont();
    CStatusFont(const CStatusFont&) = delete;
    CStatusFont& operator=(const CStatusFont&) = delete;

    // The system's status font, made at the first call, or the GUI font when the system gives none.
    HFONT System();
    // The font of the bar's window (WM_GETFONT), or before there is one the system's.
    HFONT Of(HWND hWnd);
    // Width of the text in the font, pixels.
    int Measure(HFONT hFont, LPCWSTR pszText);
    // The measuring context with the font selected; null when none could be made.
    HDC MeasuringDC(HFONT hFont);

private:
    HFONT m_hFont = nullptr;    // owned
    HDC m_hdcMeasure = nullptr; // owned
};
