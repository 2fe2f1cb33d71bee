#pragma once

#include "framework/core/String.h"
#include "framework/win32/Rect.h"

class CWndHandle;

// A new font like the one the system uses in message boxes, for the caller to
// delete; null when the system does not say.
HFONT AfxCreateMessageFont();

// A device context. m_hDC is where output goes; m_hAttribDC is asked for
// attributes (the same context except in print preview).
class CDC
{
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;

    void Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    BOOL IsPrinting() const { return m_bPrinting; }
    void SetPrinting(BOOL bPrinting) { m_bPrinting = bPrinting; }

    void FillSolidRect(const RECT& rc, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CSize GetTextExtent(LPCTSTR pszText, int nCount) const;
    // The mapping, through SetMapping; each returns the old value.
    int SetMapMode(int nMapMode) { return SetMapping(Mapping::Mode, nMapMode, 0).x; }
    CPoint SetViewportOrg(int x, int y) { return CPoint(SetMapping(Mapping::ViewportOrg, x, y)); }
    CSize SetViewportExt(int cx, int cy) { return SizeOf(SetMapping(Mapping::ViewportExt, cx, cy)); }
    CPoint SetWindowOrg(int x, int y) { return CPoint(SetMapping(Mapping::WindowOrg, x, y)); }
    CSize SetWindowExt(int cx, int cy) { return SizeOf(SetMapping(Mapping::WindowExt, cx, cy)); }
    CPoint GetViewportOrg() const;
    COLORREF SetBkColor(COLORREF clr);
    COLORREF SetTextColor(COLORREF clr);
    int SetBkMode(int nMode);
    BOOL TextOut(int x, int y, LPCTSTR pszText, int nCount);
    int DrawText(LPCTSTR pszText, int nCount, LPRECT lpRect, UINT nFormat);
    int GetDeviceCaps(int nIndex) const;
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

protected:
    // One setting of the mapping: the mode (a), an origin (a, b) or an extent (a, b).
    enum class Mapping
    {
        Mode,
        ViewportOrg,
        ViewportExt,
        WindowOrg,
        WindowExt,
    };
    // Makes one setting and returns the old value (a mode in x, an extent as x
    // and y). Here it goes to the output context, when that is another, and to
    // the attribute one, whose old value it returns; a preview context maps
    // its output to the page on the screen instead.
    virtual POINT SetMapping(Mapping what, int a, int b);
    // The setting on one context; its old value.
    static POINT SetMappingOn(HDC hdc, Mapping what, int a, int b);
    static CSize SizeOf(POINT pt) { return CSize(pt.x, pt.y); }

    BOOL m_bPrinting = FALSE;
    bool m_bOwned = false;  // this object releases or deletes the context
};

// The context of a window's paint, between BeginPaint and EndPaint.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(const CWndHandle* pWnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps = {};

private:
    HWND m_hWnd;
};

// The client area of a window, or of the screen when pWnd is null.
class CClientDC : public CDC
{
public:
    explicit CClientDC(const CWndHandle* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
