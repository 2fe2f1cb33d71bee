#include "framework/win32/WinThread.h"

#include "framework/win32/FrameworkMessages.h"

BOOL CWinThread::OnIdle(long)
{
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG*)
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    return 0;
}

BOOL CWinThread::IsIdleMessage(const MSG* pMsg)
{
    // Mouse moves to the same place again (as after every paint under some systems) are not activity.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        const bool same = m_nLastMoveMessage == pMsg->message && m_ptLastMove.x == pMsg->pt.x &&
                          m_ptLastMove.y == pMsg->pt.y;
        m_ptLastMove = pMsg->pt;
        m_nLastMoveMessage = pMsg->message;
        return !same;
    }
    // Paints and the caret's blink do not count.
    return pMsg->message != WM_PAINT && pMsg->message != AFX_WM_SYSTIMER;
}

void CWinThread::DispatchThreadMessage(MSG& msg)
{
    if (!PreTranslateMessage(&msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    if (IsIdleMessage(&msg))
        m_bIdlePending = true;
}

BOOL CWinThread::PumpMessage()
{
    MSG msg;
    if (!::GetMessageW(&msg, nullptr, 0, 0))
        return FALSE;
    DispatchThreadMessage(msg);
    return TRUE;
}

int CWinThread::Run()
{
    long lIdleCount = 0;
    m_bIdlePending = true;
    MSG msg;
    for (;;)
    {
        // While an idle pass is owed, each look at the queue takes the message
        // it finds; the pass runs once the queue is empty. Then the loop waits.
        while (m_bIdlePending)
        {
            if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                if (msg.message == WM_QUIT)
                    return ExitInstance();
                DispatchThreadMessage(msg);
                lIdleCount = 0;
            }
            else if (!OnIdle(lIdleCount++))
            {
                m_bIdlePending = false;
            }
        }
        if (!PumpMessage())
            return ExitInstance();
        if (m_bIdlePending)
            lIdleCount = 0;
    }
}
