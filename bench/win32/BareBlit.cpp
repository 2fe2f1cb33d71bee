// The least program that shows what Kestovar shows while a world runs: a
// maximized window, a 100 ms timer that invalidates it, and in WM_PAINT one
// StretchDIBits of a 512 x 512 32-bit bottom-up picture that changes every
// paint. It is the anchor of the CPU-share comparison.
//
// The picture changes at no cost: two pictures are made once and shown in
// turn. Measured side by side at magnification 1 against a new fill of every
// pixel each paint, a change of one word a row and of one word a paint (two
// runs, medians of 5 rounds each, per cent of a core), it was the least or
// level within the spread: two pictures 0.87-1.03, one word a row 0.96-1.10,
// one word 0.97-1.03, every pixel 1.10-1.16.
//
//   BareBlit.exe [ZOOM]     ZOOM 1 to 4 cells' pixels per cell, default 1

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <vector>

namespace {

constexpr int kSize = 512;
constexpr std::size_t kPixels = static_cast<std::size_t>(kSize) * kSize;
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kIntervalMs = 100;

int g_zoom = 1;
// Two pictures one after the other: every pixel's colour, then its inverse.
std::vector<std::uint32_t> g_pictures(2 * kPixels);
std::uint32_t g_frame = 0;

void MakePictures()
{
    for (std::size_t i = 0; i < kPixels; ++i)
    {
        const auto colour = static_cast<std::uint32_t>(i) & 0x00FFFFFFu;
        g_pictures[i] = colour;
        g_pictures[kPixels + i] = colour ^ 0x00FFFFFFu;
    }
}

const std::uint32_t* NextPicture()
{
    ++g_frame;
    return g_pictures.data() + (g_frame & 1u) * kPixels;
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
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = kSize;
        bmi.bmiHeader.biHeight = kSize;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        ::StretchDIBits(hdc, 0, 0, kSize * g_zoom, kSize * g_zoom, 0, 0, kSize, kSize, NextPicture(), &bmi,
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
    MakePictures();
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
