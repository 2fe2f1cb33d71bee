#pragma once

#include "framework/win32/Dialog.h"

// The About box: icon, name and version, notice, OK.
class CAboutBox : public CDialog
{
public:
    CAboutBox();
    ~CAboutBox() override;

protected:
    DECLARE_MESSAGE_MAP()
};
