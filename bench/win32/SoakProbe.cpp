// The probe of the soak build: the real program, plus a once-a-second timer
// on its main thread that watches the main frame and writes the process's
// figures to a log. It is active only when KESTOVAR_SOAK_LOG names the log:
//
//   KESTOVAR_SOAK_LOG      the log file (appended to)
//   KESTOVAR_SOAK_WARMUP   seconds the picture runs in the soak state before
//                          the first sample (default 60)
//   KESTOVAR_SOAK_SECONDS  seconds from the first sample to the last (default 1800)
//   KESTOVAR_SOAK_EVERY    seconds between samples (default 300)
//
// The soak state is two rows and two columns of panes, each view's scroll
// extent that of magnification 4, and the world at magnification 4. The clock
// starts when the state is first seen; each change of the state is logged, and
// every sample says the state it was taken in. After the last sample the log
// ends with "done"; the program keeps running until it is closed.

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProcessCounts.h"
#include "shell/KestovarApp.h"
#include "shell/MainFrame.h"
#include "view/KestovarView.h"

namespace {

struct SoakState
{
    int rows = 0;
    int cols = 0;
    int zoom = 0;         // the document's magnification, 0 without a document
    int extentPanes = 0;  // panes whose scroll extent is that of magnification 4
    int years = 0;
    bool maximized = false;

    bool Ready() const { return rows == 2 && cols == 2 && zoom == 4 && extentPanes == 4 && maximized; }
    bool SameAs(const SoakState& o) const
    {
        return rows == o.rows && cols == o.cols && zoom == o.zoom && extentPanes == o.extentPanes &&
               maximized == o.maximized;
    }
};

class CSoakProbe
{
public:
    CSoakProbe();
    ~CSoakProbe();

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Tick();
    SoakState ReadState() const;
    void Sample(const char* what, const SoakState& state);
    void Write(const char* format, ...);
    double Seconds() const { return static_cast<double>(::GetTickCount64() - m_readyAt) / 1000.0; }

    static CSoakProbe* s_pProbe;

    HANDLE m_hLog = INVALID_HANDLE_VALUE;
    UINT_PTR m_nTimer = 0;
    ULONGLONG m_warmup = 60000;   // ms
    ULONGLONG m_duration = 1800000;
    ULONGLONG m_every = 300000;
    SoakState m_last;
    bool m_bStateSeen = false;
    ULONGLONG m_readyAt = 0;      // tick count when the soak state was first seen, 0 before
    ULONGLONG m_nextSample = 0;   // ms after m_readyAt
    int m_nSamples = 0;
    bool m_bDone = false;
    bool m_bInTick = false;
};

CSoakProbe* CSoakProbe::s_pProbe = nullptr;

ULONGLONG SecondsFromEnvironment(const wchar_t* name, ULONGLONG fallbackMs)
{
    wchar_t text[32];
    const DWORD n = ::GetEnvironmentVariableW(name, text, 32);
    if (n == 0 || n >= 32)
        return fallbackMs;
    wchar_t* end = nullptr;
    const unsigned long value = std::wcstoul(text, &end, 10);
    return end != text && *end == 0 ? static_cast<ULONGLONG>(value) * 1000 : fallbackMs;
}

CSoakProbe::CSoakProbe()
{
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetEnvironmentVariableW(L"KESTOVAR_SOAK_LOG", path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return;
    m_hLog = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hLog == INVALID_HANDLE_VALUE)
        return;
    m_warmup = SecondsFromEnvironment(L"KESTOVAR_SOAK_WARMUP", m_warmup);
    m_duration = SecondsFromEnvironment(L"KESTOVAR_SOAK_SECONDS", m_duration);
    m_every = std::max<ULONGLONG>(1000, SecondsFromEnvironment(L"KESTOVAR_SOAK_EVERY", m_every));
    s_pProbe = this;
    Write("probe: pid=%lu warmup=%llus duration=%llus every=%llus\n", ::GetCurrentProcessId(), m_warmup / 1000,
          m_duration / 1000, m_every / 1000);
    Write("probe: ws_kb and commit_kb: GetProcessMemoryInfo, WorkingSetSize and PagefileUsage\n");
    Write("probe: gdi: objects found by GetObjectType over the handle indices 1 to 65535\n");
    Write("probe: user: windows of this process (every top-level and message-only window and their "
          "descendants), menus (IsMenu), accelerator tables (CopyAcceleratorTable), cursors and icons "
          "(GetIconInfo) over the even handle indices 2 to 65534\n");
    Write("probe: handles: this process's kernel handles in NtQuerySystemInformation(SystemHandleInformation); "
          "where that fails, found by GetHandleInformation over the values 4 to %lu, marked 'scan'\n",
          static_cast<unsigned long>(kHandleScanEnd - 4));
    Write("probe: gui_gdi, gui_user: GetGuiResources; handle_count: GetProcessHandleCount (0: not answered)\n");
    // A thread timer: its message is dispatched to OnTimer by the program's
    // message loop and by every modal loop, on the program's own thread.
    m_nTimer = ::SetTimer(nullptr, 0, 1000, &CSoakProbe::OnTimer);
}

CSoakProbe::~CSoakProbe()
{
    if (m_hLog == INVALID_HANDLE_VALUE)
        return;
    if (m_nTimer != 0)
        ::KillTimer(nullptr, m_nTimer);
    s_pProbe = nullptr;
    ::CloseHandle(m_hLog);
}

void CALLBACK CSoakProbe::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (s_pProbe != nullptr)
        s_pProbe->Tick();
}

SoakState CSoakProbe::ReadState() const
{
    SoakState state;
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == nullptr || pMain->m_hWnd == nullptr || !pMain->IsKindOf(RUNTIME_CLASS(CMainFrame)))
        return state;
    auto* pFrame = static_cast<CMainFrame*>(pMain);
    state.maximized = ::IsZoomed(pFrame->m_hWnd) != FALSE;
    CSplitterWnd& splitter = pFrame->m_splitter;
    if (splitter.m_hWnd == nullptr)
        return state;
    state.rows = splitter.GetRowCount();
    state.cols = splitter.GetColumnCount();
    for (int row = 0; row < state.rows; ++row)
        for (int col = 0; col < state.cols; ++col)
        {
            CWnd* pPane = splitter.GetPane(row, col);
            if (pPane == nullptr || !pPane->IsKindOf(RUNTIME_CLASS(CKestovarView)))
                continue;
            auto* pView = static_cast<CKestovarView*>(pPane);
            const CSize extent = pView->GetTotalSize();
            if (extent.cx == 4 * kWorldSize && extent.cy == 4 * kWorldSize)
                ++state.extentPanes;
            if (CKestovarDoc* pDoc = pView->GetDocument())
            {
                state.zoom = pDoc->m_nZoom;
                state.years = pDoc->m_nYears;
            }
        }
    return state;
}

void CSoakProbe::Tick()
{
    // Counting takes a moment; a modal loop that dispatches during it does not start another.
    if (m_bInTick || m_bDone)
        return;
    m_bInTick = true;
    const SoakState state = ReadState();
    if (!m_bStateSeen || !state.SameAs(m_last))
    {
        if (m_readyAt == 0 && state.Ready())
            m_readyAt = ::GetTickCount64();
        Write("state: t=%.0f panes=%dx%d zoom=%d extent4_panes=%d maximized=%d years=%d%s\n",
              m_readyAt != 0 ? Seconds() : 0.0, state.rows, state.cols, state.zoom, state.extentPanes,
              state.maximized ? 1 : 0, state.years, state.Ready() ? " ready" : "");
        m_last = state;
        m_bStateSeen = true;
    }
    if (m_readyAt != 0)
    {
        const ULONGLONG elapsed = ::GetTickCount64() - m_readyAt;
        if (m_nSamples == 0)
            m_nextSample = m_warmup;
        if (elapsed >= m_nextSample)
        {
            const bool last = m_nextSample >= m_warmup + m_duration;
            Sample(m_nSamples == 0 ? "start" : last ? "end" : "middle", state);
            ++m_nSamples;
            m_nextSample = std::min(m_nextSample + m_every, m_warmup + m_duration);
            if (last)
            {
                Write("done\n");
                m_bDone = true;
            }
        }
    }
    m_bInTick = false;
}

void CSoakProbe::Sample(const char* what, const SoakState& state)
{
    const double t = Seconds();
    const ULONGLONG t0 = ::GetTickCount64();
    const ProcessCounts c = CountProcess();
    const ULONGLONG took = ::GetTickCount64() - t0;
    Write("sample: %s t=%.0f panes=%dx%d zoom=%d extent4_panes=%d years=%d ws_kb=%llu commit_kb=%llu gdi=%d "
          "user=%d handles=%d%s%s gui_gdi=%lu gui_user=%lu handle_count=%lu | dc=%d bitmap=%d brush=%d pen=%d "
          "font=%d region=%d other=%d windows=%d menus=%d accel=%d cursors=%d count_ms=%llu\n",
          what, t, state.rows, state.cols, state.zoom, state.extentPanes, state.years,
          c.workingSet / 1024, c.commit / 1024, c.Gdi(), c.User(), c.handles, c.handlesBeyondScan ? "+" : "", c.handlesFromSystemList ? "" : " scan",
          c.guiGdi, c.guiUser, c.handleCount, c.gdiDCs, c.gdiBitmaps, c.gdiBrushes, c.gdiPens, c.gdiFonts,
          c.gdiRegions, c.gdiOther, c.userWindows, c.userMenus, c.userAccelerators, c.userCursors, took);
}

void CSoakProbe::Write(const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n <= 0)
        return;
    DWORD written;
    ::WriteFile(m_hLog, line, static_cast<DWORD>(std::min<int>(n, sizeof line - 1)), &written, nullptr);
}

CSoakProbe g_probe;

}  // namespace
