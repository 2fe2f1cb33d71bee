#include "tests/gui/support/ResourceCalls.h"

#include <cstddef>

#include <commctrl.h>

#include "tests/gui/support/ImportSlot.h"

namespace {

int g_allocations = 0;
int g_gdiCalls = 0;
// Points at a literal made by the macro's #name, so setting it allocates nothing and the name
// stays valid after the ResourceCalls is gone.
const char* g_firstGdiCall = "";

// One counting stand-in per function: it counts the call and hands it on to
// the function its slot held before.
#define KV_COUNTED_GDI(ret, name, params, args)                                                         \
    ret(WINAPI* g_##name) params = nullptr;                                                           \
    ret WINAPI Counted_##name params                                                                  \
    {                                                                                                 \
        if (g_gdiCalls++ == 0)                                                                        \
            g_firstGdiCall = #name;                                                                   \
        return g_##name args;                                                                         \
    }

#define KV_COUNTED_CRT(ret, name, params, args)                                                        \
    ret(__cdecl* g_##name) params = nullptr;                                                          \
    ret __cdecl Counted_##name params                                                                 \
    {                                                                                                 \
        ++g_allocations;                                                                              \
        return g_##name args;                                                                         \
    }

// A realloc counts like a fresh block: a buffer made once and grown twice adds 3.
KV_COUNTED_CRT(void*, malloc, (std::size_t n), (n))
KV_COUNTED_CRT(void*, calloc, (std::size_t n, std::size_t size), (n, size))
KV_COUNTED_CRT(void*, realloc, (void* p, std::size_t n), (p, n))

KV_COUNTED_GDI(HDC, CreateCompatibleDC, (HDC hdc), (hdc))
KV_COUNTED_GDI(HDC, CreateDCW, (LPCWSTR a, LPCWSTR b, LPCWSTR c, const DEVMODEW* d), (a, b, c, d))
KV_COUNTED_GDI(HBITMAP, CreateCompatibleBitmap, (HDC hdc, int cx, int cy), (hdc, cx, cy))
KV_COUNTED_GDI(HBITMAP, CreateBitmap, (int cx, int cy, UINT planes, UINT bits, const void* p),
           (cx, cy, planes, bits, p))
KV_COUNTED_GDI(HBITMAP, CreateDIBSection,
           (HDC hdc, const BITMAPINFO* bmi, UINT usage, void** bits, HANDLE section, DWORD offset),
           (hdc, bmi, usage, bits, section, offset))
KV_COUNTED_GDI(HFONT, CreateFontIndirectW, (const LOGFONTW* lf), (lf))
KV_COUNTED_GDI(HBRUSH, CreateSolidBrush, (COLORREF clr), (clr))
KV_COUNTED_GDI(HBRUSH, CreatePatternBrush, (HBITMAP hbm), (hbm))
KV_COUNTED_GDI(HPEN, CreatePen, (int style, int width, COLORREF clr), (style, width, clr))
KV_COUNTED_GDI(HRGN, CreateRectRgn, (int l, int t, int r, int b), (l, t, r, b))
KV_COUNTED_GDI(HRGN, CreateRectRgnIndirect, (const RECT* rc), (rc))
KV_COUNTED_GDI(HDC, GetDC, (HWND hWnd), (hWnd))
KV_COUNTED_GDI(HDC, GetDCEx, (HWND hWnd, HRGN hrgn, DWORD flags), (hWnd, hrgn, flags))
KV_COUNTED_GDI(HDC, GetWindowDC, (HWND hWnd), (hWnd))
KV_COUNTED_GDI(HBITMAP, CreateMappedBitmap, (HINSTANCE h, INT_PTR id, UINT flags, LPCOLORMAP map, int n),
           (h, id, flags, map, n))

struct Hook
{
    const char* dll;
    const char* name;
    void* counted;
    void** real;
    // Null when the import was not found, which tells the destructor there is nothing to put back.
    void** slot;
};

#define KV_HOOK(dll, name) {dll, #name, reinterpret_cast<void*>(&Counted_##name), reinterpret_cast<void**>(&g_##name), nullptr}

// The heap entries must stay first, since the constructor tells them from the rest by position
// (index below kHeapHooks).
Hook g_hooks[] = {
    KV_HOOK("msvcrt.dll", malloc),
    KV_HOOK("msvcrt.dll", calloc),
    KV_HOOK("msvcrt.dll", realloc),
    KV_HOOK("gdi32.dll", CreateCompatibleDC),
    KV_HOOK("gdi32.dll", CreateDCW),
    KV_HOOK("gdi32.dll", CreateCompatibleBitmap),
    KV_HOOK("gdi32.dll", CreateBitmap),
    KV_HOOK("gdi32.dll", CreateDIBSection),
    KV_HOOK("gdi32.dll", CreateFontIndirectW),
    KV_HOOK("gdi32.dll", CreateSolidBrush),
    KV_HOOK("gdi32.dll", CreatePatternBrush),
    KV_HOOK("gdi32.dll", CreatePen),
    KV_HOOK("gdi32.dll", CreateRectRgn),
    KV_HOOK("gdi32.dll", CreateRectRgnIndirect),
    KV_HOOK("user32.dll", GetDC),
    KV_HOOK("user32.dll", GetDCEx),
    KV_HOOK("user32.dll", GetWindowDC),
    KV_HOOK("comctl32.dll", CreateMappedBitmap),
};

constexpr int kHeapHooks = 3;

}  // namespace

ResourceCalls::ResourceCalls()
{
    g_allocations = 0;
    g_gdiCalls = 0;
    g_firstGdiCall = "";
    int heapFound = 0;
    for (int i = 0; i < static_cast<int>(sizeof(g_hooks) / sizeof(g_hooks[0])); ++i)
    {
        Hook& h = g_hooks[i];
        h.slot = FindImport(h.dll, h.name);
        if (h.slot == nullptr)
            continue;  // not called by this program at all
        *h.real = *h.slot;
        WriteImportSlot(h.slot, h.counted);
        if (i < kHeapHooks)
            ++heapFound;
    }
    // With malloc and realloc found but calloc missing, heapFound is 2 and the object is not
    // active; a missing GDI slot does not matter here.
    m_bActive = heapFound == kHeapHooks;
}

ResourceCalls::~ResourceCalls()
{
    for (Hook& h : g_hooks)
    {
        if (h.slot != nullptr)
            WriteImportSlot(h.slot, *h.real);
        h.slot = nullptr;
    }
}

int ResourceCalls::Allocations() const
{
    return g_allocations;
}

int ResourceCalls::GdiObjectsMade() const
{
    return g_gdiCalls;
}

const char* ResourceCalls::FirstGdiCall() const
{
    return g_firstGdiCall;
}
