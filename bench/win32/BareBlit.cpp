// The least program that shows what Kestovar shows while a world runs: a
// maximized window, a 100 ms timer that invalidates it, and in WM_PAINT one
// StretchDIBits of a 512 x 512 32-bit bottom-up picture whose pixels change
// every paint. It is the anchor of the CPU-share comparison.
//
//   BareBlit.exe [ZOOM]     ZOOM 1 to 4 cells' pixels per cell, default 1

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <vector>

namespace {

constexpr int kSize = 512;
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kIntervalMs = 100;

int g_zoom = 1;
std::vector<std::uint32_t> g_pixels(kSize * kSize);
std::uint32_t g_frame = 0;

void ChangePixels()
{
    // A cheap change of every pixel, far below the cost of a generation step.
    ++g_frame;
    const std::uint32_t tint = (g_frame * 0x010203u) & 0x00FFFFFFu;
    for (std::size_t i = 0; i < g_pixels.size(); ++i)
        g_pixels[i] = (static_cast<std::uint32_t>(i) ^ tint) & 0x00FFFFFFu;
}

LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_TIMER:
        ::InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        HDC hdc = ::BeginPaint(hWnd, &ps);
        ChangePixels();
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = kSize;
        bmi.bmiHeader.biHeight = kSize;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        ::StretchDIBits(hdc, 0, 0, kSize * g_zoom, kSize * g_zoom, 0, 0, kSize, kSize, g_pixels.data(), &bmi,
                        DIB_RGB_COLORS, SRCCOPY);
        ::EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR lpCmdLine, int)
{
    const int zoom = std::wcstol(lpCmdLine, nullptr, 10);
    g_zoom = zoom >= 1 && zoom <= 4 ? zoom : 1;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"KestovarBareBlit";
    ::RegisterClassW(&wc);
    HWND hWnd = ::CreateWindowExW(0, wc.lpszClassName, L"Bare blit", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, hInstance, nullptr);
    ::ShowWindow(hWnd, SW_SHOWMAXIMIZED);
    ::UpdateWindow(hWnd);
    ::SetTimer(hWnd, kTimerId, kIntervalMs, nullptr);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return 0;
}
