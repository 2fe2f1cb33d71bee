#include "tests/gui/support/ViewWatch.h"

#include <cstring>

#include "tests/gui/support/ImportSlot.h"
#include "view/KestovarView.h"

namespace {

constexpr wchar_t kWatchProp[] = L"KestovarViewWatch";

}  // namespace

SetTimerLog::SetTimerLog()
{
    // A second log stays inactive: its m_pSlot remains null, so its destructor leaves the first
    // log's redirection alone.
    if (s_pThis != nullptr)
        return;
    m_pSlot = FindImport("user32.dll", "SetTimer");
    if (m_pSlot == nullptr)
        return;
    // Record reads s_pThis and m_pOriginal, so both must be set before the slot leads there.
    s_pThis = this;
    m_pOriginal = *m_pSlot;
    WriteImportSlot(m_pSlot, reinterpret_cast<void*>(&SetTimerLog::Record));
}

SetTimerLog::~SetTimerLog()
{
    if (m_pSlot == nullptr)
        return;
    WriteImportSlot(m_pSlot, m_pOriginal);
    s_pThis = nullptr;
}

std::vector<TimerRequest> SetTimerLog::For(HWND hWnd) const
{
    std::vector<TimerRequest> found;
    for (const TimerRequest& r : requests)
        if (r.hWnd == hWnd)
            found.push_back(r);
    return found;
}

UINT_PTR WINAPI SetTimerLog::Record(HWND hWnd, UINT_PTR nIDEvent, UINT nElapse, TIMERPROC pfnTimer)
{
    using SetTimerFn = UINT_PTR(WINAPI*)(HWND, UINT_PTR, UINT, TIMERPROC);
    const auto pfnSystem = reinterpret_cast<SetTimerFn>(s_pThis->m_pOriginal);
    const UINT_PTR nResult = pfnSystem(hWnd, nIDEvent, nElapse, pfnTimer);
    s_pThis->requests.push_back({hWnd, nIDEvent, nElapse, pfnTimer, nResult});
    return nResult;
}

ViewWatch::ViewWatch(CKestovarView* pView) : m_pView(pView), m_hWnd(pView->m_hWnd)
{
    ::SetPropW(m_hWnd, kWatchProp, this);
    // The property is set first because Proc looks up its watch there on every message, without a
    // null check.
    m_pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ViewWatch::Proc)));
}

ViewWatch::~ViewWatch()
{
    // A window that went first has let go of the watch already.
    if (!::IsWindow(m_hWnd) || ::GetPropW(m_hWnd, kWatchProp) != this)
        return;
    ::RemovePropW(m_hWnd, kWatchProp);
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
}

LRESULT CALLBACK ViewWatch::Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* pThis = static_cast<ViewWatch*>(::GetPropW(hWnd, kWatchProp));
    const WNDPROC pfnOld = pThis->m_pfnOld;
    if (message == WM_NCDESTROY)
    {
        // The window goes: the watch lets go of it and counts nothing more.
        ::RemovePropW(hWnd, kWatchProp);
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnOld));
        return ::CallWindowProcW(pfnOld, hWnd, message, wParam, lParam);
    }
    switch (message)
    {
    case WM_TIMER:
        if (wParam != 1)
        {
            ++pThis->foreignTicks;
            break;
        }
        ++pThis->ticks;
        // Two ticks followed by two paints give ticks 2, ticksUnpainted 1 (the second tick) and
        // paintsUntimed 1 (the second paint).
        if (pThis->m_bTickWaiting)
            ++pThis->ticksUnpainted;
        pThis->m_bTickWaiting = true;
        break;
    case WM_ERASEBKGND:
        ++pThis->erases;
        break;
    case WM_PAINT:
    {
        CKestovarDoc* pDoc = pThis->m_pView->GetDocument();
        // The year is read on both sides of the view's own handler: 7 to 8 is right, while 7 to 7
        // or 7 to 9 counts in paintsNotOneYear, as does a view without a document.
        const int nBefore = pDoc != nullptr ? pDoc->m_nYears : 0;
        const LRESULT result = ::CallWindowProcW(pfnOld, hWnd, message, wParam, lParam);
        ++pThis->paints;
        if (pDoc == nullptr || pDoc->m_nYears != nBefore + 1)
            ++pThis->paintsNotOneYear;
        if (!pThis->m_bTickWaiting)
            ++pThis->paintsUntimed;
        pThis->m_bTickWaiting = false;
        return result;
    }
    default:
        break;
    }
    return ::CallWindowProcW(pfnOld, hWnd, message, wParam, lParam);
}
