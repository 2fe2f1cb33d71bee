#pragma once

#include "framework/platform/win32/Win32Api.h"

// The user-interface thread's message loop: it dispatches the queue's messages
// and, whenever the queue runs dry after activity, makes idle passes until
// OnIdle asks for no more; then it waits for the next message. The application
// object is the one thread's (CWinApp derives from it).
class CWinThread
{
public:
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Runs the loop until WM_QUIT; returns ExitInstance's result.
    virtual int Run();
    // Idle-time work; lCount counts the calls since the last message. TRUE asks for more.
    virtual BOOL OnIdle(long lCount);
    // A message taken from the queue, before it is translated and dispatched; TRUE when it was handled.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The end of the run; its result is the loop's.
    virtual int ExitInstance();

protected:
    CWinThread() = default;
    virtual ~CWinThread() = default;

    // Gets and dispatches one message; FALSE on WM_QUIT.
    BOOL PumpMessage();
    // Pre-translates and dispatches a message taken from the queue.
    void DispatchThreadMessage(MSG& msg);
    // Whether a message counts as activity after which the loop falls idle again.
    virtual BOOL IsIdleMessage(const MSG* pMsg);

private:
    bool m_bIdlePending = true;  // a message since the last idle pass
    // The last mouse move IsIdleMessage saw: its message and where it was.
    UINT m_nLastMoveMessage = 0;
    POINT m_ptLastMove = {-1, -1};
};
