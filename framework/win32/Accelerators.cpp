/*
 * Turns a key or character message into a command by searching a copy of the accelerator table,
 * kept until another handle comes. Find takes the modifiers from its caller; HeldModifiers
 * supplies them in the same bits.
 */
#include "framework/win32/Accelerators.h"

#include <algorithm>

bool CAccelerators::Find(HACCEL hAccel, const MSG& msg, BYTE mods, WORD& rCmd)
{
    const bool bKey = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool bChar = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
    if (hAccel == nullptr || (!bKey && !bChar))
        return false;
    if (m_hLoaded != hAccel)
    {
        // Without a buffer the call only counts the entries.
        const int n = ::CopyAcceleratorTableW(hAccel, nullptr, 0);
        m_entries.assign(static_cast<size_t>(std::max(n, 0)), ACCEL{});
        if (n > 0)
            ::CopyAcceleratorTableW(hAccel, m_entries.data(), n);
        m_hLoaded = hAccel;
    }
    for (const ACCEL& a : m_entries)
    {
        // Ctrl+Shift+S gives mods FCONTROL | FSHIFT, so a virtual-key entry with FCONTROL alone
        // does not match.
        const bool bMatch = (a.fVirt & FVIRTKEY)
                                ? bKey && a.key == msg.wParam && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == mods
                                : bChar && a.key == msg.wParam && ((a.fVirt & FALT) != 0) == ((mods & FALT) != 0);
        if (bMatch)
        {
            rCmd = a.cmd;
            return true;
        }
    }
    return false;
}

BYTE CAccelerators::HeldModifiers()
{
    BYTE mods = 0;
    if (::GetKeyState(VK_SHIFT) < 0)
        mods |= FSHIFT;
    if (::GetKeyState(VK_CONTROL) < 0)
        mods |= FCONTROL;
    if (::GetKeyState(VK_MENU) < 0)
        mods |= FALT;
    return mods;
}
