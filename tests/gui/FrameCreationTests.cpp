// A frame whose creation fails gives its menu back to the system once.

#include <gtest/gtest.h>

#include <map>

#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/ImportSlot.h"

namespace {

// Counts this program's calls of DestroyMenu, each menu apart, while it lives:
// the program's import entry for the function points here meanwhile.
class DestroyMenuCounter
{
public:
    DestroyMenuCounter()
    {
        s_calls.clear();
        s_pfnReal = reinterpret_cast<DestroyMenuFn>(
            reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "DestroyMenu")));
        m_pSlot = FindImport("user32.dll", "DestroyMenu");
        if (m_pSlot != nullptr)
            WriteImportSlot(m_pSlot, reinterpret_cast<void*>(&Counting));
    }
    ~DestroyMenuCounter()
    {
        if (m_pSlot != nullptr)
            WriteImportSlot(m_pSlot, reinterpret_cast<void*>(s_pfnReal));
    }
    DestroyMenuCounter(const DestroyMenuCounter&) = delete;
    DestroyMenuCounter& operator=(const DestroyMenuCounter&) = delete;

    bool IsInstalled() const { return m_pSlot != nullptr; }
    static int CallsFor(HMENU hMenu) { return s_calls.count(hMenu) != 0 ? s_calls[hMenu] : 0; }

private:
    using DestroyMenuFn = BOOL(WINAPI*)(HMENU);

    static BOOL WINAPI Counting(HMENU hMenu)
    {
        ++s_calls[hMenu];
        return s_pfnReal(hMenu);
    }

    static inline std::map<HMENU, int> s_calls;
    static inline DestroyMenuFn s_pfnReal = nullptr;
    void** m_pSlot = nullptr;
};

// A frame that fails at one step of its creation; what it was given is kept
// here, for the object is gone afterwards.
class CFailingFrame : public CFrameWnd
{
public:
    enum Step
    {
        Window,  // the window is refused before it exists
        Client,  // the window exists, but its client cannot be made
    };
    explicit CFailingFrame(Step step) : m_step(step) {}
    ~CFailingFrame() override { ++s_nDeleted; }

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override
    {
        s_hMenu = cs.hMenu;
        return m_step != Window && CFrameWnd::PreCreateWindow(cs);
    }
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override { return FALSE; }

    static inline HMENU s_hMenu = nullptr;
    static inline int s_nDeleted = 0;

private:
    Step m_step;
};

using FrameCreation = AppFixture;

TEST_F(FrameCreation, AFrameThatFailsDestroysItsMenuOnceAndItselfOnce)
{
    struct Case
    {
        const char* what;
        CFailingFrame::Step step;
    };
    for (const Case& c : {Case{"the window is refused", CFailingFrame::Window},
                          Case{"the client cannot be made", CFailingFrame::Client}})
    {
        SCOPED_TRACE(c.what);
        DestroyMenuCounter counter;
        ASSERT_TRUE(counter.IsInstalled());
        CFailingFrame::s_hMenu = nullptr;
        CFailingFrame::s_nDeleted = 0;

        EXPECT_FALSE((new CFailingFrame(c.step))->LoadFrame(IDR_MAINFRAME));

        const HMENU hMenu = CFailingFrame::s_hMenu;
        ASSERT_NE(nullptr, hMenu);
        EXPECT_EQ(1, CFailingFrame::s_nDeleted);
        EXPECT_EQ(1, DestroyMenuCounter::CallsFor(hMenu));
        EXPECT_FALSE(::IsMenu(hMenu));
        // The program's own frame and menu are untouched.
        EXPECT_TRUE(::IsWindow(Frame()->m_hWnd));
        EXPECT_TRUE(::IsMenu(Frame()->GetMenu()));
    }
}

}  // namespace
