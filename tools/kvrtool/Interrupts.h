#pragma once

// While one is alive, an interrupt (Ctrl+C, SIGTERM, SIGHUP; on Windows the
// console's control events) waits, and ends the program once the last one is
// gone: a file being saved is then whole and nothing is left beside it.
// Elsewhere an interrupt ends the program at once, as by default.
class InterruptsHeld
{
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;
};
