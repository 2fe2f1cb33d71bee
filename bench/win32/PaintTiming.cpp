// Times one whole paint of the simulation view under Windows (or Wine) and
// its parts: rendering the field, the magnified copy, the generation step.
// Prints the median of many runs per part at magnification 1 and 4, and,
// where there is a default printer, of one paint of the print preview's page.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/win32/PreviewView.h"
#include "framework/win32/ResourceStrings.h"
#include "framework/win32/WinApp.h"
#include "res/resource.h"
#include "shell/KestovarApp.h"
#include "shell/MainFrame.h"
#include "view/KestovarView.h"

namespace {

// Returns the time in microseconds from the performance counter; only differences between two
// calls mean anything. At 10,000,000 ticks a second, 25 ticks come out as 2.5.
double Now()
{
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        ::QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    // The count becomes a double before it is multiplied, as the product could overflow 64 bits.
    return static_cast<double>(t.QuadPart) * 1e6 / static_cast<double>(freq.QuadPart);
}

// Runs f the given number of times and returns the middle time, so a few interrupted runs hardly
// move the figure. With 400 runs that is element 200 of the sorted times, the upper of the two
// middle ones. runs must be at least 1.
template <class F>
double MedianMicroseconds(int runs, F f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        const double t0 = Now();
        f();
        times.push_back(Now() - t0);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Dispatches what is waiting and returns once the queue is empty, so that pending paints and other
// leftovers of a change don't fall into the next timing.
void Drain()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
}

}  // namespace

int main()
{
    ::InitCommonControls();
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    AfxInstallResourceStringLoader();
    CKestovarApp app;
    app.InitAppName();
    AfxSetAppServices(&app);
    app.AddWorldTemplate();
    app.OnFileNew();
    if (app.m_pMainWnd == nullptr)
        return 1;
    app.m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    Drain();
    auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    // The view's timer is stopped next, so that its ticks don't mix with the timed work.
    auto* view = static_cast<CKestovarView*>(frame->GetActiveView());
    ::KillTimer(view->m_hWnd, view->m_nTimer);
    CKestovarDoc* doc = view->GetDocument();
    const int runs = 400;

    std::printf("%-6s %12s %12s %12s %12s %12s\n", "zoom", "paint us", "render us", "copy us", "step us",
                "other us");
    for (int zoom : {1, 4})
    {
        // The magnification is set directly in the document, so the view's scroll sizes have to be
        // brought up to date by hand before anything is timed.
        doc->m_nZoom = zoom;
        view->UpdateScrollSizes();
        Drain();
        // UpdateWindow has the paint done before it returns, without going through the queue, so
        // the whole paint lies inside the measured time.
        const double paint = MedianMicroseconds(runs, [&] {
            view->InvalidateRect(nullptr, FALSE);
            view->UpdateWindow();
        });
        const double render = MedianMicroseconds(runs, [&] { view->RenderCells(); });
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = kWorldSize;
        // A positive height means the rows are stored bottom-up.
        bmi.bmiHeader.biHeight = kWorldSize;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        HDC hdc = ::GetDC(view->m_hWnd);
        const int s = kWorldSize * zoom;
        // GDI may batch calls, so the flush belongs to the timed part; without it the figure could
        // miss some of the drawing.
        const double copy = MedianMicroseconds(runs, [&] {
            ::StretchDIBits(hdc, 0, 0, s, s, 0, 0, kWorldSize, kWorldSize, view->m_pixels, &bmi, DIB_RGB_COLORS,
                            SRCCOPY);
            ::GdiFlush();
        });
        ::ReleaseDC(view->m_hWnd, hdc);
        const double step = MedianMicroseconds(runs, [&] { view->NextGeneration(); });
        // The last column is what the parts leave of the paint: 900 less 200, 400 and 250 gives
        // 50. The medians come from separate runs, so it can fall below 0.
        std::printf("%-6d %12.1f %12.1f %12.1f %12.1f %12.1f\n", zoom, paint, render, copy, step,
                    paint - render - copy - step);
    }

    // The preview's page: the grey ground, the paper, and the picture shrunk onto it through the preview context.
    if (HDC hPrinter = app.GetPrinter().CreateDC())
    {
        ::DeleteDC(hPrinter);
        // Indexed by the zoom state below, so the order of the names must match the values of the
        // ZOOM_ constants.
        const char* const kZoomNames[] = {"whole page", "middle", "zoomed in"};
        std::printf("\n%-6s %-12s %12s\n", "zoom", "preview", "page us");
        for (int zoom : {1, 4})
        {
            doc->m_nZoom = zoom;
            // Sent, not posted: the command has been handled when the call returns, and the
            // preview view can be asked for after the drain.
            frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_PRINT_PREVIEW, 0), 0);
            Drain();
            CPreviewView* preview = frame->GetPreviewView();
            if (preview == nullptr)
                break;
            for (UINT state : {CPreviewView::ZOOM_OUT, CPreviewView::ZOOM_MIDDLE, CPreviewView::ZOOM_IN})
            {
                preview->SetZoomState(state, CPoint(0, 0));
                Drain();
                // A quarter of the runs, 100, is used for each page.
                const double page = MedianMicroseconds(runs / 4, [&] {
                    ::RedrawWindow(preview->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                    ::GdiFlush();
                });
                std::printf("%-6d %-12s %12.1f\n", zoom, kZoomNames[state], page);
            }
            // The preview is closed before the next magnification, so each pass opens its own.
            frame->EndPrintPreview(FALSE);
            Drain();
        }
    }
    else
    {
        std::printf("\nno default printer: the preview is not timed\n");
    }
    frame->DestroyWindow();
    Drain();
    return 0;
}
