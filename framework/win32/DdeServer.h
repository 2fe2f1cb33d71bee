#pragma once

#include <functional>

#include "framework/core/String.h"
#include "framework/platform/win32/Win32Api.h"

// The shell's DDE conversations with the program: the service (the program
// file's name) on topic "system". The window that serves passes the three DDE
// messages here; each WM_DDE_EXECUTE command string goes to the executor, and
// its result is the acknowledgement's.
//
//   server.Enable(L"KESTOVAR");
//   ... in the window: return server.OnExecute(m_hWnd, wParam, lParam, run);
class CDdeServer
{
public:
    // Carries out one command string; FALSE for one that is refused.
    using Executor = std::function<BOOL(LPCTSTR pszCommand)>;

    CDdeServer() = default;
    ~CDdeServer();
    CDdeServer(const CDdeServer&) = delete;
    CDdeServer& operator=(const CDdeServer&) = delete;

    // Starts answering for the service name; a second call keeps the first name.
    void Enable(LPCTSTR pszService);
    bool IsEnabled() const { return m_atomService != 0; }
    // While refusing, every command string is answered with a negative
    // acknowledgement and not carried out.
    void SetRefusing(bool bRefusing) { m_bRefusing = bRefusing; }
    ATOM GetServiceAtom() const { return m_atomService; }
    ATOM GetTopicAtom() const { return m_atomTopic; }

    // WM_DDE_INITIATE from a client: answered when it asks for this service and
    // topic (or any).
    LRESULT OnInitiate(HWND hServer, WPARAM wParam, LPARAM lParam) const;
    // WM_DDE_EXECUTE: the command text (Unicode or ANSI, as the client's window
    // is), read within its block, carried out by execute (unless refusing) and
    // acknowledged.
    LRESULT OnExecute(HWND hServer, WPARAM wParam, LPARAM lParam, const Executor& execute) const;
    // WM_DDE_TERMINATE: the conversation ends from both sides.
    LRESULT OnTerminate(HWND hServer, WPARAM wParam) const;

private:
    ATOM m_atomService = 0;
    ATOM m_atomTopic = 0;
    bool m_bRefusing = false;
};
