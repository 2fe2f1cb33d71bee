#pragma once

#include "framework/win32/DC.h"

// Selects a GDI object (pen, brush, font, bitmap) into a device context for
// the life of this object and then puts back the one it replaced. A null
// object selects nothing. A CDC takes the object into both its contexts.
class CDCSelection
{
public:
    CDCSelection(HDC hdc, HGDIOBJ hObject)
        : m_hDC(hdc), m_hOld(hObject != nullptr ? ::SelectObject(hdc, hObject) : nullptr)
    {
    }
    CDCSelection(CDC& dc, HGDIOBJ hObject) : m_pDC(&dc), m_hOld(hObject != nullptr ? dc.SelectObject(hObject) : nullptr)
    {
    }
    ~CDCSelection()
    {
        if (m_hOld == nullptr)
            return;
        if (m_pDC != nullptr)
            m_pDC->SelectObject(m_hOld);
        else
            ::SelectObject(m_hDC, m_hOld);
    }
    CDCSelection(const CDCSelection&) = delete;
    CDCSelection& operator=(const CDCSelection&) = delete;

private:
    HDC m_hDC = nullptr;
    CDC* m_pDC = nullptr;
    HGDIOBJ m_hOld;  // what the context held before, null when nothing was selected
};
