#pragma once

// Makes CString::LoadString read the string table of the resource module.
void AfxInstallResourceStringLoader();
