#pragma once

#include <string>

#include <windows.h>

// Answers the next dialog box of this thread that becomes active with a
// button (IDOK, IDCANCEL), as a user would click it: the one with the given
// caption, or without one any but the framework's printing box ("Printing").
class DialogAnswer
{
public:
    explicit DialogAnswer(int nButton, const wchar_t* pszCaption = nullptr)
        : m_nButton(nButton), m_caption(pszCaption != nullptr ? pszCaption : L"")
    {
        s_pThis = this;
        m_hHook = ::SetWindowsHookExW(WH_CBT, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~DialogAnswer()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pThis = nullptr;
    }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    int answered = 0;
    std::wstring caption;  // of the dialog answered

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_ACTIVATE && s_pThis != nullptr && s_pThis->answered == 0)
        {
            const HWND hWnd = reinterpret_cast<HWND>(wParam);
            wchar_t cls[32] = {};
            wchar_t text[128] = {};
            ::GetClassNameW(hWnd, cls, 32);
            ::GetWindowTextW(hWnd, text, 128);
            const bool wanted = s_pThis->m_caption.empty() ? std::wstring(text) != L"Printing"
                                                           : s_pThis->m_caption == text;
            if (std::wstring(cls) == L"#32770" && wanted)
            {
                s_pThis->caption = text;
                ++s_pThis->answered;
                ::PostMessageW(hWnd, WM_COMMAND, MAKEWPARAM(s_pThis->m_nButton, BN_CLICKED), 0);
            }
        }
        return ::CallNextHookEx(s_pThis != nullptr ? s_pThis->m_hHook : nullptr, nCode, wParam, lParam);
    }

    static inline DialogAnswer* s_pThis = nullptr;
    HHOOK m_hHook;
    int m_nButton;
    std::wstring m_caption;
};
