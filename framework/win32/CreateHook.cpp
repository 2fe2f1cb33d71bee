/*
 * Begin parks an object and its link function in thread-local slots, and the CBT hook hands them
 * the next window created on that thread; End reports whether that never happened.
 */
#include "framework/win32/CreateHook.h"

namespace {

// The object whose window is being created on this thread, until the hook links it.
thread_local void* t_pWndInit = nullptr;
thread_local CCreateHook::LinkFn t_link = nullptr;
thread_local HHOOK t_hCbtHook = nullptr;

}  // namespace

void CCreateHook::Begin(void* pObject, LinkFn link)
{
    if (t_hCbtHook == nullptr)
        t_hCbtHook = ::SetWindowsHookExW(WH_CBT, OnCbt, nullptr, ::GetCurrentThreadId());
    t_pWndInit = pObject;
    t_link = link;
}

bool CCreateHook::End(const void* pObject)
{
    const bool bNeverLinked = t_pWndInit == pObject;
    t_pWndInit = nullptr;
    return bNeverLinked;
}

LRESULT CALLBACK CCreateHook::OnCbt(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && t_pWndInit != nullptr)
    {
        void* pObject = t_pWndInit;
        // Cleared before the link call, so windows created from then on are not linked to this
        // object too.
        t_pWndInit = nullptr;
        t_link(pObject, reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(t_hCbtHook, nCode, wParam, lParam);
}
