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

    // The world's document template: the record, the main frame and the view.
    void AddWorldTemplate();

protected:
    DECLARE_MESSAGE_MAP()
};
