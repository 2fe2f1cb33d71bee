#pragma once

#include <windows.h>

#include <vector>

class CKestovarView;

// One call of SetTimer as this program made it.
struct TimerRequest
{
    HWND hWnd;
    UINT_PTR nIDEvent;
    UINT nElapse;  // ms
    TIMERPROC pfnTimer;
    UINT_PTR nResult;
};

// Records every SetTimer call of this program while it lives. The program's
// import of SetTimer points here meanwhile; each call goes on to the system.
// One log at a time.
class SetTimerLog
{
public:
    SetTimerLog();
    ~SetTimerLog();
    SetTimerLog(const SetTimerLog&) = delete;
    SetTimerLog& operator=(const SetTimerLog&) = delete;

    // Whether the import was found and redirected.
    bool IsActive() const { return m_pSlot != nullptr; }
    // The calls made for one window.
    std::vector<TimerRequest> For(HWND hWnd) const;

    std::vector<TimerRequest> requests;

private:
    static UINT_PTR WINAPI Record(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC pfnTimer);

    void** m_pSlot = nullptr;
    void* m_pOriginal = nullptr;
    static inline SetTimerLog* s_pThis = nullptr;
};

// What a simulation view's window receives while the watch lives: its timer
// ticks, its paints with what each did to the document's year count, and its
// erasures. Any number of views can be watched at once, one watch each.
class ViewWatch
{
public:
    explicit ViewWatch(CKestovarView* pView);
    ~ViewWatch();
    ViewWatch(const ViewWatch&) = delete;
    ViewWatch& operator=(const ViewWatch&) = delete;

    int ticks = 0;             // WM_TIMER of the repaint timer (id 1)
    int foreignTicks = 0;      // WM_TIMER with any other id
    int paints = 0;            // WM_PAINT handled
    int erases = 0;            // WM_ERASEBKGND handled
    int paintsNotOneYear = 0;  // paints after which the years had not grown by exactly one
    int ticksUnpainted = 0;    // ticks that came while the tick before still waited for its paint
    int paintsUntimed = 0;     // paints with no tick since the paint before

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    CKestovarView* m_pView;
    HWND m_hWnd;
    WNDPROC m_pfnOld = nullptr;
    bool m_bTickWaiting = false;
};
