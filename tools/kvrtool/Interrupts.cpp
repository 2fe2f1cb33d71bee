#include "tools/kvrtool/Interrupts.h"

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>

#include <mutex>

namespace {

std::recursive_mutex g_held;

// Runs on a thread of its own: waits for what is held, then lets the default
// handler end the process.
BOOL WINAPI OnControl(DWORD)
{
    const std::lock_guard<std::recursive_mutex> wait(g_held);
    return FALSE;
}

}  // namespace

InterruptsHeld::InterruptsHeld()
{
    static const bool installed = ::SetConsoleCtrlHandler(OnControl, TRUE) != 0;
    (void)installed;
    g_held.lock();
}

InterruptsHeld::~InterruptsHeld()
{
    g_held.unlock();
}

#else
#include <pthread.h>
#include <signal.h>

#include <initializer_list>

namespace {

thread_local int t_depth = 0;
thread_local sigset_t t_before;

}  // namespace

// The signals are blocked: one that comes meanwhile is pending, and its
// default action ends the program when they are unblocked.
InterruptsHeld::InterruptsHeld()
{
    if (t_depth++ > 0)
        return;
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&interrupts, signal);
    pthread_sigmask(SIG_BLOCK, &interrupts, &t_before);
}

InterruptsHeld::~InterruptsHeld()
{
    if (--t_depth == 0)
        pthread_sigmask(SIG_SETMASK, &t_before, nullptr);
}

#endif
