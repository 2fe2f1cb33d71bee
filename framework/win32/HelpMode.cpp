/*
 * Holds the mouse for a frame from construction to destruction and sorts each queued message into
 * pass, swallow, leave or pick. It acts on none of them itself beyond redrawing the help cursor;
 * the caller carries out the answer.
 */
#include "framework/win32/HelpMode.h"

namespace {

void ShowHelpCursor()
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_HELP));
}

}  // namespace

CHelpMode::CHelpMode(HWND hWndFrame) : m_hWndFrame(hWndFrame)
{
    ::SetCapture(m_hWndFrame);
    ShowHelpCursor();
}

CHelpMode::~CHelpMode()
{
    // Another window may have taken the capture since; releasing it then would rob that window.
    if (::GetCapture() == m_hWndFrame)
        ::ReleaseCapture();
}

CHelpMode::Action CHelpMode::Filter(const MSG& msg) const
{
    switch (msg.message)
    {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        ShowHelpCursor();
        return Action::Swallow;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return Action::Pick;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        return Action::Leave;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        return Action::Swallow;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (msg.wParam == VK_ESCAPE)
            return Action::Leave;
        return msg.wParam == VK_F1 ? Action::Pass : Action::Swallow;
    case WM_CHAR:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return Action::Swallow;
    default:
        return Action::Pass;
    }
}

void CHelpMode::RestorePointer()
{
    // Setting the pointer where it already stands makes the system ask the window beneath for its
    // cursor again.
    POINT pt;
    ::GetCursorPos(&pt);
    ::SetCursorPos(pt.x, pt.y);
}
