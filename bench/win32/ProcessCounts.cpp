#include "ProcessCounts.h"

#include <psapi.h>

#include <algorithm>
#include <vector>

namespace {

// GDI and USER handles carry a 16-bit index in their low word. Wine takes a
// handle whose high word is 0 for whatever object holds that index now, so
// every index can be asked about; Windows does not (there GetGuiResources
// answers instead, and the log shows both).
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

// Counts the windows of this process under hParent (top-level windows under the desktop,
// message-only windows under HWND_MESSAGE) and all their descendants.
struct WindowCount
{
    DWORD self;
    int count;
};

BOOL CALLBACK CountWindow(HWND hWnd, LPARAM lParam)
{
    auto* windows = reinterpret_cast<WindowCount*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hWnd, &owner);
    if (owner == windows->self)
        ++windows->count;
    return TRUE;
}

BOOL CALLBACK CountWindowTree(HWND hWnd, LPARAM lParam)
{
    CountWindow(hWnd, lParam);
    ::EnumChildWindows(hWnd, &CountWindow, lParam);
    return TRUE;
}

int CountWindows()
{
    WindowCount windows = {::GetCurrentProcessId(), 0};
    ::EnumWindows(&CountWindowTree, reinterpret_cast<LPARAM>(&windows));
    for (HWND h = ::FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); h != nullptr;
         h = ::FindWindowExW(HWND_MESSAGE, h, nullptr, nullptr))
        CountWindowTree(h, reinterpret_cast<LPARAM>(&windows));
    return windows.count;
}

void CountUser(ProcessCounts& counts)
{
    counts.userWindows = CountWindows();
    // USER handles are even in their low word (an odd one names the same object).
    for (std::uintptr_t i = 2; i < kIndexCount; i += 2)
    {
        if (::IsMenu(FromIndex<HMENU>(i)))
            ++counts.userMenus;
        else if (::CopyAcceleratorTableW(FromIndex<HACCEL>(i), nullptr, 0) > 0)
            ++counts.userAccelerators;
        else if (IsCursorOrIcon(FromIndex<HICON>(i)))
            ++counts.userCursors;
    }
}

// The system's list of every process's handles (NtQuerySystemInformation,
// SystemHandleInformation), entries of this process counted.
struct SystemHandleEntry
{
    ULONG process;
    BYTE type;
    BYTE flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};

bool CountHandlesFromSystemList(ProcessCounts& counts)
{
    using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    constexpr ULONG kSystemHandleInformation = 16;
    constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
    const auto query = reinterpret_cast<QuerySystemInformation>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr)
        return false;
    // Kept from one count to the next: the probe's own memory stays put between samples.
    static std::vector<std::uintptr_t> buffer(1 << 14);
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        ULONG length = 0;
        const ULONG size = static_cast<ULONG>(buffer.size() * sizeof buffer[0]);
        const LONG status = query(kSystemHandleInformation, buffer.data(), size, &length);
        if (status == kInfoLengthMismatch)
        {
            buffer.resize(std::max<std::size_t>(buffer.size() * 2, length / sizeof buffer[0] + 1024));
            continue;
        }
        if (status < 0)
            return false;
        const ULONG entries = static_cast<ULONG>(buffer[0]);
        const auto* entry = reinterpret_cast<const SystemHandleEntry*>(buffer.data() + 1);
        if (sizeof buffer[0] + entries * sizeof(SystemHandleEntry) > size)
            return false;
        const DWORD self = ::GetCurrentProcessId();
        counts.handles = 0;
        for (ULONG i = 0; i < entries; ++i)
            if (entry[i].process == self)
                ++counts.handles;
        return true;
    }
    return false;
}

void CountHandlesByScan(ProcessCounts& counts)
{
    DWORD flags;
    bool last = false;
    counts.handles = 0;
    for (std::uintptr_t value = 4; value < kHandleScanEnd; value += 4)
    {
        last = ::GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
        if (last)
            ++counts.handles;
    }
    counts.handlesBeyondScan = last;
}

void CountHandles(ProcessCounts& counts)
{
    counts.handlesFromSystemList = CountHandlesFromSystemList(counts);
    if (!counts.handlesFromSystemList)
        CountHandlesByScan(counts);
}

}  // namespace

int CountGdiObjects()
{
    ProcessCounts counts;
    CountGdi(counts);
    return counts.Gdi();
}

ProcessCounts CountProcess()
{
    ProcessCounts counts;
    const HANDLE self = ::GetCurrentProcess();
    counts.guiGdi = ::GetGuiResources(self, GR_GDIOBJECTS);
    counts.guiUser = ::GetGuiResources(self, GR_USEROBJECTS);
    if (!::GetProcessHandleCount(self, &counts.handleCount))
        counts.handleCount = 0;
    CountGdi(counts);
    CountUser(counts);
    CountHandles(counts);
    // Last, so that what the first count itself allocates is in the first figures.
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    if (::GetProcessMemoryInfo(self, &memory, sizeof memory))
    {
        counts.workingSet = memory.WorkingSetSize;
        counts.commit = memory.PagefileUsage;
    }
    return counts;
}
