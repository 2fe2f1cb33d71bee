#pragma once

#include "framework/core/CmdTarget.h"
#include "framework/core/String.h"
#include "framework/win32/Rect.h"
#include "framework/win32/WindowMessageMap.h"
#include "framework/win32/WndHandle.h"

class CDocument;
class CFrameSite;
class CPaneSite;
class CView;
class CRuntimeClass;

// What a frame passes down while it creates its client windows.
struct CCreateContext
{
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CView* m_pLastView = nullptr;
    CFrameSite* m_pCurrentFrame = nullptr;
};

// A window. The object is linked to its HWND from creation (or subclassing)
// until WM_NCDESTROY, through CWndMap. Messages are dispatched through the
// class's message map, base maps last; what no entry handles goes to
// DefWindowProc, which calls the window class's own procedure. A handler that
// leaves its message to the default passes its own arguments on
// (DefWindowProc(WM_SIZE, nType, MAKELPARAM(cx, cy))); one that has none to
// pass calls Default(), which takes the message from the window's own record of
// what its procedure is dispatching. The framework's own bookkeeping runs around
// the handlers, whatever they do: PostDestroy after WM_DESTROY, PostNcDestroy
// after WM_NCDESTROY. The thin calls on the handle are CWndHandle's.
class CWnd : public CCmdTarget, public CWndHandle
{
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The object linked to the window, or null for a window the framework does not
    // know; windows are looked up on the thread that attached them.
    static CWnd* FromHandle(HWND hWnd);

    // Creation. PreCreateWindow may change the parameters; a null class name
    // takes the framework's plain window class.
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    // The same for a top-level window with a menu.
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int cx, int cy, HWND hWndParent, HMENU hMenu, LPVOID lpParam);
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    // Links this object to an existing window, routing its messages through the map.
    BOOL SubclassWindow(HWND hWnd);
    virtual BOOL DestroyWindow();
    // Called after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy();

    // Message handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default handling of the message this window's procedure is dispatching now,
    // for a handler whose arguments do not hold the whole message.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Gives the window a look at a message before it is dispatched; TRUE eats it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Context help: the help context of what lies at ptScreen (screen
    // coordinates) in this window; 0 leaves the answer to the window's parent.
    virtual DWORD GetHelpContextAt([[maybe_unused]] POINT ptScreen) const { return 0; }

    // Relations.
    CWnd* GetParent() const;
    // The frame a window lives in: the nearest window above it that is a frame
    // site; the top-level one is the outermost, this window itself when it is one.
    CFrameSite* GetParentFrame() const;
    CFrameSite* GetTopLevelFrame() const;
    // The site this window is, for a frame; null for any other window.
    virtual CFrameSite* GetFrameSite() { return nullptr; }
    // What this window is to the panes it holds, for a splitter; null for any other window.
    virtual CPaneSite* GetPaneSite() { return nullptr; }
    CWnd* GetDlgItem(int nID) const;
    // The first descendant (any depth) with the id that the framework knows.
    CWnd* GetDescendantWindow(int nID) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

protected:
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend class CCreateHook;
    void Attach(HWND hWnd);
    void DetachFromWindow();
    // Called after the handlers of WM_DESTROY, while the window still exists. A
    // kind of window whose books must follow its going overrides it as final.
    virtual void PostDestroy();

    WNDPROC m_pfnSuper = nullptr;  // the window class's own procedure

private:
    // A message as the window procedure got it.
    struct Message
    {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    // What the window procedure is dispatching to this window now (the
    // innermost of nested messages); nothing while it dispatches none.
    Message m_msgCur;
};

// The framework's window procedure.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// A window class with the given attributes, registered once; its name.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);

// The module whose resources the framework loads.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstance);
