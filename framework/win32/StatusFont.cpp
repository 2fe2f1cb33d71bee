#include "framework/win32/StatusFont.h"

#include <cstddef>

namespace {

HFONT CreateStatusFont()
{
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0))
    {
#if WINVER >= 0x0600
        // Systems before Vista know the structure without its last member.
        ncm.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
        if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0))
            return nullptr;
#else
        return nullptr;
#endif
    }
    return ::CreateFontIndirectW(&ncm.lfStatusFont);
}

HFONT OrGuiFont(HFONT hFont)
{
    return hFont != nullptr ? hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace

CStatusFont::~CStatusFont()
{
    if (m_hdcMeasure != nullptr)
        ::DeleteDC(m_hdcMeasure);
    if (m_hFont != nullptr)
        ::DeleteObject(m_hFont);
}

HFONT CStatusFont::System()
{
    if (m_hFont == nullptr)
        m_hFont = CreateStatusFont();
    return OrGuiFont(m_hFont);
}

HFONT CStatusFont::Of(HWND hWnd)
{
    if (hWnd == nullptr)
        return System();
    return OrGuiFont(reinterpret_cast<HFONT>(::SendMessageW(hWnd, WM_GETFONT, 0, 0)));
}

HDC CStatusFont::MeasuringDC(HFONT hFont)
{
    // Kept: the panes are measured on every change of their texts, and asking
    // for the screen's context each time costs a round trip to the window
    // server under Wine.
    if (m_hdcMeasure == nullptr)
        m_hdcMeasure = ::CreateCompatibleDC(nullptr);
    if (m_hdcMeasure != nullptr)
        ::SelectObject(m_hdcMeasure, hFont);
    return m_hdcMeasure;
}

int CStatusFont::Measure(HFONT hFont, LPCWSTR pszText)
{
    SIZE size = {0, 0};
    const int n = pszText != nullptr ? ::lstrlenW(pszText) : 0;
    HDC hdc = MeasuringDC(hFont);
    if (n > 0 && hdc != nullptr)
        ::GetTextExtentPoint32W(hdc, pszText, n, &size);
    return size.cx;
}
