// The frame's keys: its accelerator table, however long, with virtual keys
// and characters, carried out while their commands are enabled.

#include <vector>

#include <gtest/gtest.h>

#include "framework/core/CmdUI.h"
#include "framework/win32/FrameWnd.h"

namespace {

constexpr UINT kFirst = 0xA100;
constexpr UINT kLate = 0xA1F0;      // the entry after the many others
constexpr UINT kStar = 0xA1F1;      // the character '*'
constexpr UINT kAltQ = 0xA1F2;      // the character 'q' with Alt
constexpr UINT kDisabled = 0xA1F3;  // its update handler disables it
constexpr UINT kReplaced = 0xA1F4;  // only in the second table

std::vector<UINT> g_ran;

// A frame that notes each command it carries out in g_ran and switches off only kDisabled, so a
// test can tell a key that was taken from a command that ran.
class CKeysFrame : public CFrameWnd
{
public:
    void OnCommandHere(UINT nID) { g_ran.push_back(nID); }
    void OnUpdateHere(CCmdUI* pCmdUI) { pCmdUI->Enable(pCmdUI->m_nID != kDisabled); }
    DECLARE_MESSAGE_MAP()
};

// Both ranges run from 0xA100 to 0xA1F4 and so cover each command the tests put in a table; an id
// above kReplaced would reach neither handler.
BEGIN_MESSAGE_MAP(CKeysFrame, CFrameWnd)
ON_COMMAND_RANGE(kFirst, kReplaced, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kFirst, kReplaced, OnUpdateHere)
END_MESSAGE_MAP()

ACCEL Key(BYTE fVirt, WORD key, UINT cmd)
{
    return ACCEL{fVirt, key, static_cast<WORD>(cmd)};
}

class Accelerators : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new CKeysFrame;  // deletes itself with its window
        ASSERT_TRUE(frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
        // Many entries that no key of the test presses (Ctrl is up), then the ones it does.
        std::vector<ACCEL> table;
        // The keys run from '0' to 'Z' (0x30 + 42 = 0x5A) and then start over, with commands up to
        // 0xA12A, well below kLate.
        for (WORD k = 0; table.size() < 90; ++k)
            table.push_back(Key(FVIRTKEY | FCONTROL | FSHIFT, static_cast<WORD>('0' + k % 43), kFirst + k % 43));
        table.push_back(Key(FVIRTKEY, VK_F7, kLate));
        table.push_back(Key(0, '*', kStar));
        table.push_back(Key(FALT, 'q', kAltQ));
        table.push_back(Key(FVIRTKEY, VK_F8, kDisabled));
        hTable = ::CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
        ASSERT_NE(nullptr, hTable);
        frame->m_hAccelTable = hTable;
        // The list is global and outlives the fixture, so each test has to start it empty.
        g_ran.clear();
    }

    void TearDown() override
    {
        // Destroying the window also deletes the frame, so there is no delete here. The null
        // checks matter when an ASSERT has ended SetUp early.
        if (frame != nullptr && frame->m_hWnd != nullptr)
            frame->DestroyWindow();
        for (HACCEL h : {hTable, hOther})
            if (h != nullptr)
                ::DestroyAcceleratorTable(h);
    }

    BOOL Press(UINT message, WPARAM wParam) const
    {
        // The message is built by hand and goes straight to the frame, so the result tells whether
        // the frame took it; no message loop is involved.
        MSG msg = {frame->m_hWnd, message, wParam, 0, 0, {0, 0}};
        return frame->PreTranslateMessage(&msg);
    }

    CKeysFrame* frame = nullptr;
    HACCEL hTable = nullptr;
    HACCEL hOther = nullptr;
};

TEST_F(Accelerators, KeysAndCharactersOfAManyEntryTableRunTheirCommands)
{
    // With a null destination the call returns the number of entries, here 90 + 4 = 94.
    ASSERT_GT(::CopyAcceleratorTableW(hTable, nullptr, 0), 64);
    struct Case
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        // Kept apart from ran because a key can be taken and still run nothing, as VK_F8 does.
        BOOL taken;
        std::vector<UINT> ran;
    } cases[] = {
        {"a virtual key after 90 entries", WM_KEYDOWN, VK_F7, TRUE, {kLate}},
        {"a character", WM_CHAR, '*', TRUE, {kStar}},
        {"the character's code as a key", WM_KEYDOWN, '*', FALSE, {}},
        {"a character that wants Alt, without it", WM_CHAR, 'q', FALSE, {}},
        {"the virtual key as a character", WM_CHAR, VK_F7, FALSE, {}},
        {"a disabled command's key is eaten", WM_KEYDOWN, VK_F8, TRUE, {}},
        {"a key of no entry", WM_KEYDOWN, VK_F9, FALSE, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_ran.clear();
        EXPECT_EQ(c.taken, Press(c.message, c.wParam));
        EXPECT_EQ(c.ran, g_ran);
    }
}

TEST_F(Accelerators, AReplacedTableTakesEffectAndSwitchedOffKeysRunNothing)
{
    ASSERT_TRUE(Press(WM_KEYDOWN, VK_F7));
    // F7 is in both tables with different commands, so the command that runs shows which table was
    // used.
    ACCEL other[] = {Key(FVIRTKEY, VK_F7, kReplaced)};
    hOther = ::CreateAcceleratorTableW(other, 1);
    frame->m_hAccelTable = hOther;
    EXPECT_TRUE(Press(WM_KEYDOWN, VK_F7));
    EXPECT_FALSE(Press(WM_CHAR, '*'));
    EXPECT_EQ((std::vector<UINT>{kLate, kReplaced}), g_ran);

    // The table stays set while the keys are off, so F7 works again without assigning it anew.
    frame->EnableAccelerators(FALSE);
    EXPECT_FALSE(Press(WM_KEYDOWN, VK_F7));
    frame->EnableAccelerators(TRUE);
    EXPECT_TRUE(Press(WM_KEYDOWN, VK_F7));
    EXPECT_EQ((std::vector<UINT>{kLate, kReplaced, kReplaced}), g_ran);
}

}  // namespace
