/*
 * Runs the program's real application inside each test, with message boxes and file dialogs
 * answered by the test. SetUp builds the application, installs it as the framework's services and
 * opens a new world; TearDown destroys the window, empties the queue and only then lets the
 * application go. Messages wait until a pump method takes them from the queue, and the timed waits
 * are built on PumpPending, which ends in an idle pass. Frame, View and Doc all start from the
 * main window, so they hold only while that window exists.
 */
#include "tests/gui/support/AppFixture.h"

#include <commctrl.h>

#include "framework/win32/RegistryProfile.h"
#include "framework/win32/ResourceStrings.h"
#include "res/resource.h"

int CTestApp::ShowMessage(LPCTSTR pszText, UINT nType)
{
    return recorder != nullptr ? recorder->ShowMessage(pszText, nType) : IDOK;
}

bool CTestApp::PromptFileName(CString& rFileName, bool, CDocTemplate*)
{
    // The proposal is kept before the name is replaced, and also when the empty answer cancels.
    proposedNames.push_back(rFileName);
    if (answerName.IsEmpty())
        return false;
    rFileName = answerName;
    return true;
}

CTestApp::CTestApp()
{
    m_hInstance = ::GetModuleHandleW(nullptr);
    m_nCmdShow = SW_SHOWNORMAL;
}

void AppFixture::SetUp()
{
    // Every test gets a new fixture object, so a static flag keeps this to the first.
    static bool initialised = false;
    if (!initialised)
    {
        ::InitCommonControls();
        AfxSetResourceHandle(::GetModuleHandleW(nullptr));
        AfxInstallResourceStringLoader();
        initialised = true;
    }
    app = std::make_unique<CTestApp>();
    app->InitAppName();
    // The application serves the documents as in the program; its messages are recorded.
    app->recorder = &services;
    AfxSetAppServices(app.get());
    app->AddWorldTemplate();
    {
        // The log lives only for this block, so startupTimers holds just the requests made while
        // OnFileNew ran.
        SetTimerLog timers;
        app->OnFileNew();
        startupTimers = timers.requests;
    }
    ASSERT_NE(nullptr, app->m_pMainWnd);
    app->m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    app->m_pMainWnd->UpdateWindow();
    // The pointer rests over the picture, away from the bars: left over a tool
    // bar button by an earlier test, it would put that button's prompt on the
    // message line, as it does for a user.
    CRect rcView;
    View()->GetClientRect(&rcView);
    View()->ClientToScreen(&rcView);
    ::SetCursorPos(rcView.CenterPoint().x, rcView.CenterPoint().y);
    PumpPending();
}

void AppFixture::UseTestProfile(LPCTSTR pszRegistryKey)
{
    app->SetRegistryKey(pszRegistryKey);
    // What an earlier run left under the key goes before the settings are loaded, so the test
    // starts from none.
    app->Profile().Delete();
    app->LoadStdProfileSettings(16);
    m_bTestProfile = true;
}

void AppFixture::TearDown()
{
    if (m_bTestProfile)
        app->Profile().Delete();
    if (app->m_pMainWnd != nullptr && app->m_pMainWnd->m_hWnd != nullptr)
        app->m_pMainWnd->DestroyWindow();
    // Drop what is left in the queue, the quit message included.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message != WM_QUIT)
            ::DispatchMessageW(&msg);
    }
    // The services pointer is cleared before the object it points to is destroyed.
    AfxSetAppServices(nullptr);
    app.reset();
}

void AppFixture::PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
            continue;
        if (!app->PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    app->OnIdle(0);
}

void AppFixture::Pump(int milliseconds)
{
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(milliseconds);
    // The signed difference stays right when the tick count wraps: with end 0x10 and now
    // 0xFFFFFFF0 it is 32, so the loop goes on.
    while (static_cast<LONG>(end - ::GetTickCount()) > 0)
    {
        PumpPending();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

bool AppFixture::PumpUntil(const std::function<bool()>& pred, int timeoutMilliseconds)
{
    const DWORD end = ::GetTickCount() + static_cast<DWORD>(timeoutMilliseconds);
    PumpPending();
    while (!pred())
    {
        // The deadline is looked at only after pred() has failed, so a condition met in the last
        // round still counts.
        if (static_cast<LONG>(end - ::GetTickCount()) <= 0)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        PumpPending();
    }
    return true;
}

void AppFixture::PressKey(UINT vk, bool shift, bool control)
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    BYTE saved[256];
    std::copy(keys, keys + 256, saved);
    // 0x80 is the bit for a key held down; Alt is always up here. The message itself carries no
    // Shift or Control, so they are set in the thread's key state and put back afterwards.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = control ? 0x80 : 0;
    keys[VK_MENU] = 0;
    ::SetKeyboardState(keys);
    HWND target = ::GetFocus();
    if (target == nullptr)
        target = View()->m_hWnd;
    MSG msg = {};
    msg.hwnd = target;
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    msg.lParam = 1;
    if (!app->PreTranslateMessage(&msg))
        ::SendMessageW(target, WM_KEYDOWN, vk, 1);
    ::SetKeyboardState(saved);
    PumpPending();
}

void AppFixture::Command(UINT nID)
{
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
}

CMainFrame* AppFixture::Frame() const
{
    return static_cast<CMainFrame*>(app->m_pMainWnd);
}

CKestovarView* AppFixture::View() const
{
    return static_cast<CKestovarView*>(Frame()->GetActiveView());
}

CKestovarDoc* AppFixture::Doc() const
{
    return View()->GetDocument();
}

std::vector<CKestovarView*> AppFixture::Views() const
{
    std::vector<CKestovarView*> views;
    for (CView* v : Doc()->GetViews())
        views.push_back(static_cast<CKestovarView*>(v));
    return views;
}

COLORREF AppFixture::PixelOf(HWND hWnd, int x, int y) const
{
    // The window's own context reads what was drawn, without waiting for the screen to show it.
    HDC hdc = ::GetDC(hWnd);
    const COLORREF c = ::GetPixel(hdc, x, y);
    ::ReleaseDC(hWnd, hdc);
    return c;
}
