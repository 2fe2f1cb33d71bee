#include "tests/gui/support/InputWait.h"

bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done, DWORD nTimeout)
{
    const DWORD start = ::GetTickCount();
    for (;;)
    {
        pump();
        if (done())
            return true;
        if (::GetTickCount() - start >= nTimeout)
            return false;
        // Back as soon as a message comes; the period only serves states that change without one.
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

namespace {

MouseWatch* g_pWatch = nullptr;

}  // namespace

MouseWatch::MouseWatch()
{
    g_pWatch = this;
    m_hHook = ::SetWindowsHookExW(WH_MOUSE, &MouseWatch::Hook, nullptr, ::GetCurrentThreadId());
}

MouseWatch::~MouseWatch()
{
    ::UnhookWindowsHookEx(m_hHook);
    g_pWatch = nullptr;
}

int MouseWatch::Count(UINT message) const
{
    const auto it = m_counts.find(message);
    return it != m_counts.end() ? it->second : 0;
}

bool MouseWatch::SawMoveAt(CPoint ptScreen) const
{
    return m_moves.count({ptScreen.x, ptScreen.y}) != 0;
}

LRESULT CALLBACK MouseWatch::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && g_pWatch != nullptr)
    {
        const auto message = static_cast<UINT>(wParam);
        ++g_pWatch->m_counts[message];
        if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE)
        {
            const auto* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
            g_pWatch->m_moves.insert({info->pt.x, info->pt.y});
        }
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
