// A frame whose creation fails gives its menu back to the system once.

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "res/resource.h"
#include "tests/gui/support/AppFixture.h"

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
        m_pSlot = FindImportSlot(reinterpret_cast<void*>(s_pfnReal));
        if (m_pSlot != nullptr)
            Write(reinterpret_cast<void*>(&Counting));
    }
    ~DestroyMenuCounter()
    {
        if (m_pSlot != nullptr)
            Write(reinterpret_cast<void*>(s_pfnReal));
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

    // The entry of the program's import table that holds pfn.
    static void** FindImportSlot(void* pfn)
    {
        auto* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
        const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
        const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (dir.VirtualAddress == 0)
            return nullptr;
        for (auto* pDesc = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + dir.VirtualAddress);
             pDesc->Name != 0; ++pDesc)
            for (auto* pThunk = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDesc->FirstThunk);
                 pThunk->u1.Function != 0; ++pThunk)
                if (reinterpret_cast<void*>(pThunk->u1.Function) == pfn)
                    return reinterpret_cast<void**>(&pThunk->u1.Function);
        return nullptr;
    }

    void Write(void* pfn)
    {
        DWORD dwOld = 0;
        ::VirtualProtect(m_pSlot, sizeof(void*), PAGE_READWRITE, &dwOld);
        std::memcpy(m_pSlot, &pfn, sizeof(pfn));
        ::VirtualProtect(m_pSlot, sizeof(void*), dwOld, &dwOld);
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
