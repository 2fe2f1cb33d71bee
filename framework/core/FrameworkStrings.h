/*
 * Fixed English texts as inline constants, so all the sources that include them share one
 * definition.
 */
#pragma once

#include "framework/core/Types.h"

// The framework's own user-facing texts.
namespace AfxStrings {

inline constexpr LPCTSTR kUntitled = _T("Untitled");
inline constexpr LPCTSTR kInvalidFormat = _T("Unexpected file format.");
inline constexpr LPCTSTR kFailedToOpenDoc = _T("Failed to open document.");
inline constexpr LPCTSTR kFailedToSaveDoc = _T("Failed to save document.");
inline constexpr LPCTSTR kFailedToCreateDoc = _T("Failed to create empty document.");
// %1 is a placeholder, so a rewording has to keep it.
inline constexpr LPCTSTR kAskToSave = _T("Save changes to %1?");

}  // namespace AfxStrings
