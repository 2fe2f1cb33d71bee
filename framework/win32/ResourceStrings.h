#pragma once

#include "framework/platform/win32/Win32Api.h"

// Makes CString::LoadString read the string table of the resource module.
void AfxInstallResourceStringLoader();
