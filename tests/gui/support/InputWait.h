#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>

#include <windows.h>

#include "framework/win32/Rect.h"

// How long a test waits for the windows to answer an input before it takes
// them for hung. Only a hang reaches it: every wait ends as soon as its state holds.
constexpr DWORD kInputWaitTimeout = 30000;

// Runs pump() until done() holds, waiting for messages between the rounds;
// false when kInputWaitTimeout (or nTimeout) passed first.
bool PumpRoundsUntil(const std::function<void()>& pump, const std::function<bool()>& done,
               DWORD nTimeout = kInputWaitTimeout);

// The mouse messages this thread takes from its queue while the watch lives,
// whichever loop takes them (a drag's or a menu's as well as the test's).
// Watches may live one inside another's scope; each sees all.
class MouseWatch
{
public:
    MouseWatch();
    ~MouseWatch();
    MouseWatch(const MouseWatch&) = delete;
    MouseWatch& operator=(const MouseWatch&) = delete;

    // How many messages of the kind were taken.
    int Count(UINT message) const;
    // Whether a move (client or non-client) was reported with the cursor at ptScreen.
    bool SawMoveAt(CPoint ptScreen) const;
    // Whether the last move taken was reported with the cursor elsewhere than
    // at ptScreen; false while none was taken.
    bool LastMoveElsewhere(CPoint ptScreen) const;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);

    MouseWatch* m_pOuter;
    HHOOK m_hHook = nullptr;
    std::map<UINT, int> m_counts;
    std::set<std::pair<LONG, LONG>> m_moves;
    std::pair<LONG, LONG> m_lastMove;
    bool m_bMoved = false;
};
