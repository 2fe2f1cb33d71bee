#pragma once

#include "framework/win32/Win32Api.h"

// Makes CString::LoadString read the string table of the resource module.
void AfxInstallResourceStringLoader();
