#include "ProcessCounts.h"

#include <psapi.h>

namespace {

// GDI and USER handles carry a 16-bit index in their low word; a handle
// whose high word is 0 stands for whatever object holds that index now.
constexpr std::uintptr_t kIndexCount = 0x10000;

template <class Handle>
Handle FromIndex(std::uintptr_t index)
{
    return reinterpret_cast<Handle>(index);
}

void CountGdi(ProcessCounts& counts)
{
    for (std::uintptr_t i = 1; i < kIndexCount; ++i)
    {
        switch (::GetObjectType(FromIndex<HGDIOBJ>(i)))
        {
        case 0: break;
        case OBJ_DC:
        case OBJ_MEMDC:
        case OBJ_METADC:
        case OBJ_ENHMETADC: ++counts.gdiDCs; break;
        case OBJ_BITMAP: ++counts.gdiBitmaps; break;
        case OBJ_BRUSH: ++counts.gdiBrushes; break;
        case OBJ_PEN:
        case OBJ_EXTPEN: ++counts.gdiPens; break;
        case OBJ_FONT: ++counts.gdiFonts; break;
        case OBJ_REGION: ++counts.gdiRegions; break;
        default: ++counts.gdiOther; break;
        }
    }
}

bool IsCursorOrIcon(HICON hIcon)
{
    ICONINFO info;
    if (!::GetIconInfo(hIcon, &info))
        return false;
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    return true;
}

void CountUser(ProcessCounts& counts)
{
    const DWORD self = ::GetCurrentProcessId();
    for (std::uintptr_t i = 1; i < kIndexCount; ++i)
    {
        if (HWND hWnd = FromIndex<HWND>(i); ::IsWindow(hWnd))
        {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(hWnd, &owner);
            if (owner == self)
                ++counts.userWindows;
        }
        else if (::IsMenu(FromIndex<HMENU>(i)))
            ++counts.userMenus;
        else if (::CopyAcceleratorTableW(FromIndex<HACCEL>(i), nullptr, 0) > 0)
            ++counts.userAccelerators;
        else if (IsCursorOrIcon(FromIndex<HICON>(i)))
            ++counts.userCursors;
    }
}

void CountHandles(ProcessCounts& counts)
{
    DWORD flags;
    bool last = false;
    for (std::uintptr_t value = 4; value < kHandleScanEnd; value += 4)
    {
        last = ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
        if (last)
            ++counts.handles;
    }
    counts.handlesBeyondScan = last;
}

}  // namespace

ProcessCounts CountProcess()
{
    ProcessCounts counts;
    const HANDLE self = ::GetCurrentProcess();
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    if (::GetProcessMemoryInfo(self, &memory, sizeof memory))
    {
        counts.workingSet = memory.WorkingSetSize;
        counts.commit = memory.PagefileUsage;
    }
    counts.guiGdi = ::GetGuiResources(self, GR_GDIOBJECTS);
    counts.guiUser = ::GetGuiResources(self, GR_USEROBJECTS);
    if (!::GetProcessHandleCount(self, &counts.handleCount))
        counts.handleCount = 0;
    CountGdi(counts);
    CountUser(counts);
    CountHandles(counts);
    return counts;
}
