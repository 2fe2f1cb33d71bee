#pragma once

#include <vector>

#include "framework/platform/win32/Win32Api.h"

// A frame's accelerator table, its entries read once from the handle it was
// last given (again only when the handle changes), and the entry that a key or
// character message names. The keys can be switched off (while previewing).
class CAccelerators
{
public:
    // The command of the first entry of hAccel that msg matches with the
    // modifiers mods (FSHIFT, FCONTROL, FALT) held; false when none does. A
    // virtual key matches a key message with exactly its modifiers; a
    // character (which Shift and Ctrl have made already) a character message,
    // with Alt as the entry asks.
    bool Find(HACCEL hAccel, const MSG& msg, BYTE mods, WORD& rCmd);

    void Enable(bool bEnable) { m_bEnabled = bEnable; }
    bool IsEnabled() const { return m_bEnabled; }

    // The modifiers held now, as the entries name them.
    static BYTE HeldModifiers();

private:
    HACCEL m_hLoaded = nullptr;
    std::vector<ACCEL> m_entries;
    bool m_bEnabled = true;
};
