#pragma once

#include "framework/platform/win32/Win32Api.h"

class CView;

// A frame's active view as the frame's children see it: the view that gets the
// commands first and the keyboard. Changing it, with bNotify, tells the view
// that leaves and the one that comes.
class CActiveView
{
public:
    CActiveView(const CActiveView&) = delete;
    CActiveView& operator=(const CActiveView&) = delete;

    virtual CView* GetActive() const = 0;
    virtual void SetActive(CView* pViewNew, BOOL bNotify = TRUE) = 0;

protected:
    CActiveView() = default;
    ~CActiveView() = default;
};
