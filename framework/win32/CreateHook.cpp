#include "framework/win32/CreateHook.h"

#include "framework/win32/Wnd.h"

namespace {

// The object whose window is being created on this thread, until the hook links it.
thread_local CWnd* t_pWndInit = nullptr;
thread_local HHOOK t_hCbtHook = nullptr;

}  // namespace

void CCreateHook::Begin(CWnd* pWnd)
{
    if (t_hCbtHook == nullptr)
        t_hCbtHook = ::SetWindowsHookExW(WH_CBT, OnCbt, nullptr, ::GetCurrentThreadId());
    t_pWndInit = pWnd;
}

bool CCreateHook::End(const CWnd* pWnd)
{
    const bool bNeverLinked = t_pWndInit == pWnd;
    t_pWndInit = nullptr;
    return bNeverLinked;
}

LRESULT CALLBACK CCreateHook::OnCbt(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && t_pWndInit != nullptr)
    {
        CWnd* pWnd = t_pWndInit;
        t_pWndInit = nullptr;
        pWnd->Attach(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(t_hCbtHook, nCode, wParam, lParam);
}
