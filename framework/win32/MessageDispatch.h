#pragma once

#include "framework/win32/WindowMessageMap.h"

class CCmdTarget;

// Calls the handler of a window-message entry with the message's parameters
// unpacked into the arguments its kind (AfxWndSig) names. The arguments keep
// the parameters' bits (a BOOL is the message's own value, a point's
// coordinates are its signed words), so a handler can pass its message on to
// the default procedure rebuilt from its arguments.
class CMessageDispatch
{
public:
    // FALSE for an entry of a kind that is no window message's.
    static BOOL Call(CCmdTarget& target, const AFX_MSGMAP_ENTRY& entry, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT* pResult);
};
