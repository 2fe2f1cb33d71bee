#include "framework/win32/PreviewDC.h"

#include <numeric>

namespace {

// a * num / den, rounded to the nearest integer, in 64 bits.
int Scale(int a, int num, int den)
{
    if (den == 0)
        return a;
    const long long p = static_cast<long long>(a) * num;
    const long long half = den / 2;
    return static_cast<int>(p >= 0 ? (p + half) / den : (p - half) / den);
}

void Reduce(int& num, int& den)
{
    if (num <= 0 || den <= 0)
    {
        num = den = 1;
        return;
    }
    const int g = std::gcd(num, den);
    num /= g;
    den /= g;
}

}  // namespace

CPreviewDC::CPreviewDC()
{
    m_bPrinting = TRUE;
}

CPreviewDC::~CPreviewDC()
{
    ReleaseOutputDC();
    m_hDC = m_hAttribDC = nullptr;
}

void CPreviewDC::SetAttribDC(HDC hPrinterDC)
{
    m_hAttribDC = hPrinterDC;
}

void CPreviewDC::SetOutputDC(HDC hScreenDC)
{
    ReleaseOutputDC();
    m_hDC = hScreenDC;
    if (m_hDC != nullptr)
    {
        m_nSavedOutput = ::SaveDC(m_hDC);
        // Pictures shrunk onto the page keep whole pixels of their own rather
        // than an AND of several (the default). Averaging them (HALFTONE) is
        // ten to two hundred times slower under Wine: up to half a second a page.
        ::SetStretchBltMode(m_hDC, COLORONCOLOR);
        MirrorMappingMode();
    }
}

void CPreviewDC::ReleaseOutputDC()
{
    if (m_hDC != nullptr && m_nSavedOutput != 0)
        ::RestoreDC(m_hDC, m_nSavedOutput);
    m_nSavedOutput = 0;
    m_hDC = nullptr;
}

void CPreviewDC::SetScaleRatio(int nNumX, int nDenX, int nNumY, int nDenY)
{
    Reduce(nNumX, nDenX);
    Reduce(nNumY, nDenY);
    m_nNumX = nNumX;
    m_nDenX = nDenX;
    m_nNumY = nNumY;
    m_nDenY = nDenY;
    MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CPoint ptOffset)
{
    m_ptOffset = ptOffset;
    MirrorMappingMode();
}

CPoint CPreviewDC::PrinterToScreen(CPoint ptDots) const
{
    return CPoint(Scale(ptDots.x, m_nNumX, m_nDenX) + m_ptOffset.x, Scale(ptDots.y, m_nNumY, m_nDenY) + m_ptOffset.y);
}

void CPreviewDC::MirrorMappingMode()
{
    if (m_hDC == nullptr || m_hAttribDC == nullptr)
        return;
    // Printer: device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg.
    // Screen: the same device point times num/den, plus the page's offset.
    POINT wOrg = {0, 0}, vOrg = {0, 0};
    SIZE wExt = {1, 1}, vExt = {1, 1};
    ::GetWindowOrgEx(m_hAttribDC, &wOrg);
    ::GetViewportOrgEx(m_hAttribDC, &vOrg);
    ::GetWindowExtEx(m_hAttribDC, &wExt);
    ::GetViewportExtEx(m_hAttribDC, &vExt);
    ::SetMapMode(m_hDC, MM_ANISOTROPIC);
    ::SetWindowExtEx(m_hDC, wExt.cx * m_nDenX, wExt.cy * m_nDenY, nullptr);
    ::SetViewportExtEx(m_hDC, vExt.cx * m_nNumX, vExt.cy * m_nNumY, nullptr);
    ::SetWindowOrgEx(m_hDC, wOrg.x, wOrg.y, nullptr);
    const CPoint org = PrinterToScreen(CPoint(vOrg));
    ::SetViewportOrgEx(m_hDC, org.x, org.y, nullptr);
}

POINT CPreviewDC::SetMapping(Mapping what, int a, int b)
{
    const POINT old = m_hAttribDC != nullptr ? SetMappingOn(m_hAttribDC, what, a, b) : POINT{0, 0};
    MirrorMappingMode();
    return old;
}
