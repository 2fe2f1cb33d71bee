// Reads another program's windows as a screen reader would, for the tests to
// see what a message box says and where its buttons are.
//
//   kestovar_window_list TITLE    every shown top-level window of that exact
//                                 title: a line "window X Y W H" (and a tab
//                                 and "active" when it is the active window),
//                                 then one line per shown child window,
//                                 tab-separated: "ID X Y W H", class, text,
//                                 and "focus" for the one with the keyboard
//   kestovar_window_list --menu   whether a menu is open
//   kestovar_window_list --active the title of the active window
//
// Positions are screen pixels. Exit status 0 when such a window was found,
// 1 when there is none, 2 on a wrong call. Output is UTF-8.

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void Print(const std::wstring& text)
{
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                            nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), bytes, nullptr,
                          nullptr);
    std::fwrite(out.data(), 1, out.size(), stdout);
}

std::wstring Rect(HWND wnd)
{
    RECT r{};
    ::GetWindowRect(wnd, &r);
    wchar_t buf[64];
    std::swprintf(buf, 64, L"%ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return buf;
}

// The text through WM_GETTEXT, which the system carries between processes;
// GetWindowText would give an edit control's first text, not what it holds.
std::wstring Text(HWND wnd)
{
    DWORD_PTR length = 0;
    if (::SendMessageTimeoutW(wnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length) == 0)
        return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (::SendMessageTimeoutW(wnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                              2000, &copied) == 0)
        return {};
    text.resize(copied);
    for (wchar_t& c : text)
    {
        if (c == L'\t' || c == L'\r' || c == L'\n')
            c = L' ';
    }
    return text;
}

// The window with the keyboard focus in the thread that owns the window.
HWND FocusOf(HWND wnd)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(wnd, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

BOOL CALLBACK PrintChild(HWND wnd, LPARAM focus)
{
    if (!::IsWindowVisible(wnd))
        return TRUE;
    wchar_t cls[128] = {};
    ::GetClassNameW(wnd, cls, 128);
    wchar_t id[16];
    std::swprintf(id, 16, L"%d ", ::GetDlgCtrlID(wnd));
    Print(id + Rect(wnd) + L"\t" + cls + L"\t" + Text(wnd) +
          (wnd == reinterpret_cast<HWND>(focus) ? L"\tfocus\n" : L"\n"));
    return TRUE;
}

struct Search
{
    const wchar_t* title;
    bool found;
};

BOOL CALLBACK PrintTopLevel(HWND wnd, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    wchar_t title[256] = {};
    ::GetWindowTextW(wnd, title, 256);
    if (!::IsWindowVisible(wnd) || std::wcscmp(title, search->title) != 0)
        return TRUE;
    search->found = true;
    Print(L"window " + Rect(wnd) + (wnd == ::GetForegroundWindow() ? L"\tactive\n" : L"\n"));
    ::EnumChildWindows(wnd, PrintChild, reinterpret_cast<LPARAM>(FocusOf(wnd)));
    return TRUE;
}

BOOL CALLBACK FindMenu(HWND wnd, LPARAM param)
{
    wchar_t cls[16] = {};
    ::GetClassNameW(wnd, cls, 16);
    if (::IsWindowVisible(wnd) && std::wcscmp(cls, L"#32768") == 0)
    {
        *reinterpret_cast<bool*>(param) = true;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fwprintf(stderr, L"usage: kestovar_window_list TITLE | --menu | --active\n");
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    if (std::wcscmp(argv[1], L"--menu") == 0)
    {
        bool open = false;
        ::EnumWindows(FindMenu, reinterpret_cast<LPARAM>(&open));
        return open ? 0 : 1;
    }
    if (std::wcscmp(argv[1], L"--active") == 0)
    {
        const HWND active = ::GetForegroundWindow();
        if (active == nullptr)
            return 1;
        wchar_t title[256] = {};
        ::GetWindowTextW(active, title, 256);
        Print(std::wstring(title) + L"\n");
        std::fflush(stdout);
        return 0;
    }
    Search search{argv[1], false};
    ::EnumWindows(PrintTopLevel, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    return search.found ? 0 : 1;
}
