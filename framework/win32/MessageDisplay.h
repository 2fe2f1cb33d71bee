#pragma once

#include "framework/platform/win32/Win32Api.h"

// Where a frame's message line shows its text. The frame's bars are one: they
// put it in the bar that carries it, if the frame has one.
class CMessageDisplay
{
public:
    virtual void ShowMessageText(LPCTSTR pszText) = 0;

protected:
    CMessageDisplay() = default;
    ~CMessageDisplay() = default;
    CMessageDisplay(const CMessageDisplay&) = delete;
    CMessageDisplay& operator=(const CMessageDisplay&) = delete;
};
