#pragma once

#include "framework/win32/WinApp.h"

// The application: profile, document template, shell registration, command
// line, and the main window shown maximized.
class CKestovarApp : public CWinApp
{
public:
    CKestovarApp();
    ~CKestovarApp() override;

    BOOL InitInstance() override;
    void OnAbout();

protected:
    DECLARE_MESSAGE_MAP()
};

extern CKestovarApp theApp;
