/*
 * Ties the About box class to its dialog template.
 */
#include "shell/AboutBox.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CAboutBox, CDialog)
END_MESSAGE_MAP()

CAboutBox::CAboutBox() : CDialog(IDD_ABOUTBOX)
{
}

CAboutBox::~CAboutBox() = default;
