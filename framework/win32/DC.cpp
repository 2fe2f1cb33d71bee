/*
 * Wraps GDI calls over a pair of contexts. Drawing, colours and saved state go to m_hDC, while
 * text extents, device capabilities and the viewport origin are read from m_hAttribDC. Selected
 * objects and mapping changes go to both, so that measurements match what is drawn. The paint and
 * client contexts borrow a handle in their constructors and give it back in their destructors.
 */
#include "framework/win32/DC.h"

#include "framework/win32/WndHandle.h"

HFONT AfxCreateMessageFont()
{
    NONCLIENTMETRICSW ncm = {};
    ncm.cbSize = sizeof(ncm);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0))
        return nullptr;
    return ::CreateFontIndirectW(&ncm.lfMessageFont);
}

CDC::~CDC()
{
    if (m_bOwned && m_hDC != nullptr)
        ::DeleteDC(m_hDC);
}

void CDC::Attach(HDC hDC)
{
    m_hDC = m_hAttribDC = hDC;
    // A context attached here is borrowed: the destructor leaves it alone, and whoever obtained it
    // has to release it.
    m_bOwned = false;
}

HDC CDC::Detach()
{
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

void CDC::FillSolidRect(const RECT& rc, COLORREF clr)
{
    // With ETO_OPAQUE and no text, ExtTextOut paints the rectangle in the background colour, so no
    // brush is needed. The old colour is put back afterwards.
    const COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // The right and bottom edges are exclusive: x = 10 with cx = 5 fills columns 10 to 14.
    const RECT rc = {x, y, x + cx, y + cy};
    FillSolidRect(rc, clr);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    HGDIOBJ old = nullptr;
    // Selecting twice into one context would return the new object as the old one, so the output
    // context gets a call of its own only when it differs.
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        old = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC != nullptr)
        old = ::SelectObject(m_hAttribDC, hObject);
    return old;
}

CSize CDC::GetTextExtent(LPCTSTR pszText, int nCount) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(m_hAttribDC, pszText, nCount, &size);
    return CSize(size);
}

POINT CDC::SetMapping(Mapping what, int a, int b)
{
    POINT old = {0, 0};
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        old = SetMappingOn(m_hDC, what, a, b);
    if (m_hAttribDC != nullptr)
        old = SetMappingOn(m_hAttribDC, what, a, b);
    return old;
}

POINT CDC::SetMappingOn(HDC hdc, Mapping what, int a, int b)
{
    POINT old = {0, 0};
    SIZE ext = {0, 0};
    switch (what)
    {
    case Mapping::Mode:
        old.x = ::SetMapMode(hdc, a);
        break;
    case Mapping::ViewportOrg:
        ::SetViewportOrgEx(hdc, a, b, &old);
        break;
    case Mapping::WindowOrg:
        ::SetWindowOrgEx(hdc, a, b, &old);
        break;
    case Mapping::ViewportExt:
        ::SetViewportExtEx(hdc, a, b, &ext);
        return POINT{ext.cx, ext.cy};
    case Mapping::WindowExt:
        ::SetWindowExtEx(hdc, a, b, &ext);
        return POINT{ext.cx, ext.cy};
    }
    return old;
}

CPoint CDC::GetViewportOrg() const
{
    POINT p = {0, 0};
    ::GetViewportOrgEx(m_hAttribDC, &p);
    return CPoint(p);
}

COLORREF CDC::SetBkColor(COLORREF clr)
{
    return ::SetBkColor(m_hDC, clr);
}

COLORREF CDC::SetTextColor(COLORREF clr)
{
    return ::SetTextColor(m_hDC, clr);
}

int CDC::SetBkMode(int nMode)
{
    return ::SetBkMode(m_hDC, nMode);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR pszText, int nCount)
{
    return ::TextOutW(m_hDC, x, y, pszText, nCount);
}

int CDC::DrawText(LPCTSTR pszText, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawTextW(m_hDC, pszText, nCount, lpRect, nFormat);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

int CDC::SaveDC()
{
    return ::SaveDC(m_hDC);
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    return ::RestoreDC(m_hDC, nSavedDC);
}

CPaintDC::CPaintDC(const CWndHandle* pWnd) : m_hWnd(pWnd->m_hWnd)
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    // Detached first, so that the base destructor, which runs after EndPaint, holds no handle.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(const CWndHandle* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
