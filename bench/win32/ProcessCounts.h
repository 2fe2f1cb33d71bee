#pragma once

#include <windows.h>

#include <cstdint>

// What the process holds at one moment, counted from inside it: memory, GDI
// and USER objects, kernel handles. Where the system's own counters answer
// (GetGuiResources, GetProcessHandleCount) their figures are kept beside the
// counts made here, so a reader can tell one from the other; a system that
// does not implement them answers 0.
struct ProcessCounts
{
    // GetProcessMemoryInfo, in bytes.
    std::uint64_t workingSet = 0;
    std::uint64_t commit = 0;  // PagefileUsage: committed private memory

    // GDI objects found by GetObjectType over every 16-bit handle index.
    int gdiDCs = 0;  // OBJ_DC, OBJ_MEMDC, OBJ_METADC, OBJ_ENHMETADC
    int gdiBitmaps = 0;
    int gdiBrushes = 0;
    int gdiPens = 0;  // OBJ_PEN, OBJ_EXTPEN
    int gdiFonts = 0;
    int gdiRegions = 0;
    int gdiOther = 0;  // palettes, colour spaces, metafiles
    int Gdi() const { return gdiDCs + gdiBitmaps + gdiBrushes + gdiPens + gdiFonts + gdiRegions + gdiOther; }

    // USER objects: the windows of this process (every top-level and
    // message-only window and their descendants), and the menus, accelerator
    // tables, cursors and icons found over every 16-bit handle index.
    int userWindows = 0;
    int userMenus = 0;
    int userAccelerators = 0;
    int userCursors = 0;
    int User() const { return userWindows + userMenus + userAccelerators + userCursors; }

    // Kernel handles: this process's entries in the system's handle list
    // (NtQuerySystemInformation) or, where there is none, those found by
    // GetHandleInformation over the values 4 to kHandleScanEnd.
    int handles = 0;
    bool handlesFromSystemList = false;
    bool handlesBeyondScan = false;  // the last value scanned was in use: there may be more

    // The system's own counters, as they answer.
    DWORD guiGdi = 0;
    DWORD guiUser = 0;
    DWORD handleCount = 0;
};

// The kernel handle values scanned run up to here (exclusive): room for 65535 handles.
constexpr std::uintptr_t kHandleScanEnd = 0x40000;

// Counts this process's objects now. The GDI objects are counted first:
// looking at a cursor makes its bitmaps for a moment, deleted at once.
ProcessCounts CountProcess();
// The GDI objects alone, as CountProcess counts them.
int CountGdiObjects();
