#pragma once

#include "framework/core/HelpBook.h"
#include "framework/win32/Wnd.h"

// The application's help window: the list of topics on the left, the chosen
// topic's text on the right. Its topics come from the application's
// HELPTOPICS resource (RCDATA, UTF-8 text in CHelpBook's form). There is one
// such window per application, owned by the main window and made when first
// needed; closing it only hides it, so it comes back where it was.
class CHelpWindow : public CWnd
{
    DECLARE_DYNAMIC(CHelpWindow)
public:
    // Name of the resource that holds the help topics.
    static constexpr LPCTSTR kResourceName = L"HELPTOPICS";

    // The help window, created on first use with pOwner as its owner; null
    // when the help cannot be loaded or the window not made.
    static CHelpWindow* Open(CWnd* pOwner);
    // The help window if it exists, else null.
    static CHelpWindow* GetExisting();
    // The application's help: the help window, owned by the main window, at its
    // contents, or at the topic of a help context (HID_BASE_COMMAND + a command,
    // HID_BASE_RESOURCE + a window id); a context without a topic shows the
    // contents. FALSE when there is no help.
    static BOOL ShowHelpContents();
    static BOOL ShowHelpTopic(DWORD dwContext);

    // Selects topic nIndex in the list, shows its text, and brings the window
    // up with the keyboard in the list. FALSE for an index out of range.
    BOOL ShowTopic(int nIndex);
    int GetCurrentTopic() const { return m_nCurrent; }
    const CHelpBook& GetBook() const { return m_book; }
    HWND GetContentsList() const { return m_hList; }
    HWND GetTextBox() const { return m_hText; }

    // Tab moves between the list and the text, Escape closes the window.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    CHelpWindow() = default;
    ~CHelpWindow() override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnSize(UINT nType, int cx, int cy);
    // The keyboard goes to the list.
    void OnSetFocus(HWND hOld);
    // The read-only text reads like a page, not like a disabled field.
    HBRUSH OnCtlColorStatic(CDC* pDC, HWND hControl);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    // Kept for the next request, hidden.
    void OnClose();
    DECLARE_MESSAGE_MAP()

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    BOOL LoadBook();
    BOOL CreateChildren();
    void Layout(int cx, int cy);
    void ShowText(int nIndex);

    CHelpBook m_book;
    HWND m_hList = nullptr;
    HWND m_hText = nullptr;
    HFONT m_hFont = nullptr;
    int m_nCurrent = -1;
};
