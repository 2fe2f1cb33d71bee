#include "tests/gui/support/InputWait.h"

bool PumpRoundsUntil(const std::function<void()>& pump, const std::function<bool()>& done, DWORD nTimeout)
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

// The innermost watch that lives; it leads to the others (watches live in scopes, one inside another).
MouseWatch* g_pWatch = nullptr;

}  // namespace

MouseWatch::MouseWatch() : m_pOuter(g_pWatch)
{
    g_pWatch = this;
    // One hook serves every watch: the outermost sets it.
    if (m_pOuter == nullptr)
        m_hHook = ::SetWindowsHookExW(WH_MOUSE, &MouseWatch::Hook, nullptr, ::GetCurrentThreadId());
}

MouseWatch::~MouseWatch()
{
    g_pWatch = m_pOuter;
    if (m_hHook != nullptr)
        ::UnhookWindowsHookEx(m_hHook);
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

bool MouseWatch::LastMoveElsewhere(CPoint ptScreen) const
{
    return m_bMoved && m_lastMove != std::pair<LONG, LONG>(ptScreen.x, ptScreen.y);
}

LRESULT CALLBACK MouseWatch::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION)
    {
        const auto message = static_cast<UINT>(wParam);
        const auto* info = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        for (MouseWatch* pWatch = g_pWatch; pWatch != nullptr; pWatch = pWatch->m_pOuter)
        {
            ++pWatch->m_counts[message];
            if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE)
            {
                pWatch->m_moves.insert({info->pt.x, info->pt.y});
                pWatch->m_lastMove = {info->pt.x, info->pt.y};
                pWatch->m_bMoved = true;
            }
        }
    }
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}
