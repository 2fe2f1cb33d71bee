#pragma once

#include <windows.h>

// Counts, while it lives, the calls this program's own code makes through its
// import table to the C heap (malloc, calloc, realloc: operator new too, which
// allocates there) and to the functions that make a GDI object or hand out a
// device context. One at a time.
class ResourceCalls
{
public:
    ResourceCalls();
    ~ResourceCalls();
    ResourceCalls(const ResourceCalls&) = delete;
    ResourceCalls& operator=(const ResourceCalls&) = delete;

    // Whether the heap's slots were found, so that a count of 0 means something.
    bool IsActive() const { return m_bActive; }
    int Allocations() const;
    int GdiObjectsMade() const;
    // The name of the first GDI function called, for the failure message; empty if none.
    const char* FirstGdiCall() const;

private:
    bool m_bActive = false;
};
