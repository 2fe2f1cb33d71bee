/*
 * Checks how command IDs find their handlers through message maps, and how a command's enabled and
 * checked state follows from them. Two targets, one derived from the other, log calls in the
 * shared g_calls, which has to be cleared before each sequence that is compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/CmdTarget.h"
#include "framework/core/CmdUI.h"

namespace {

std::vector<int> g_calls;

class CBaseTarget : public CCmdTarget
{
public:
    void OnShared() { g_calls.push_back(1); }
    void OnBaseOnly() { g_calls.push_back(2); }
    void OnUpdateShared(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
ON_COMMAND(100, OnShared)
ON_COMMAND(101, OnBaseOnly)
ON_UPDATE_COMMAND_UI(100, OnUpdateShared)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget
{
public:
    void OnDerivedShared() { g_calls.push_back(3); }
    // Logs the ID itself, so the log shows which command of the range arrived.
    void OnRange(UINT nID) { g_calls.push_back(static_cast<int>(nID)); }
    void OnUpdateDisable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

// Command 100 is replaced here but its update handler is not, so the base's still applies; 101
// keeps the base's handler and gains an update handler that disables it.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
ON_COMMAND(100, OnDerivedShared)
ON_COMMAND_RANGE(200, 205, OnRange)
ON_UPDATE_COMMAND_UI(101, OnUpdateDisable)
ON_COMMAND(101, CBaseTarget::OnBaseOnly)
END_MESSAGE_MAP()

TEST(MessageMap, DerivedEntriesComeBeforeTheBaseMap)
{
    g_calls.clear();
    CDerivedTarget t;
    EXPECT_TRUE(t.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(t.OnCmdMsg(101, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(t.OnCmdMsg(203, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(t.OnCmdMsg(206, CN_COMMAND, nullptr, nullptr));
    // 100 logs only the derived 3, 101 logs the base's 2, 203 logs itself, and 206 is one past the
    // range.
    EXPECT_EQ((std::vector<int>{3, 2, 203}), g_calls);

    CBaseTarget b;
    g_calls.clear();
    EXPECT_TRUE(b.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(b.OnCmdMsg(203, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ((std::vector<int>{1}), g_calls);
}

TEST(MessageMap, ProbeFindsAHandlerWithoutCallingIt)
{
    g_calls.clear();
    CDerivedTarget t;
    AFX_CMDHANDLERINFO info;
    // Passing an info makes the call a lookup: it fills in the target and runs nothing.
    EXPECT_TRUE(t.OnCmdMsg(202, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(&t, info.pTarget);
    EXPECT_TRUE(g_calls.empty());
}

TEST(CmdUI, UpdateHandlersDecideAndCommandsWithoutHandlerAreDisabled)
{
    struct Case
    {
        UINT id;
        BOOL enabled;
        int check;
    };
    // 100: checked by the base's update handler, enabled for its handler.
    // 101: disabled by the derived update handler although it has a handler.
    // 203: a range handler and no update handler: enabled.
    // 300: no handler at all: disabled.
    const Case cases[] = {{100, TRUE, 1}, {101, FALSE, -1}, {203, TRUE, -1}, {300, FALSE, -1}};
    CDerivedTarget t;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // A new object per case keeps state from carrying over; a check of -1 shows that no
        // handler set one.
        CTestCmdUI ui;
        ui.m_nID = c.id;
        ui.DoUpdate(&t, TRUE);
        EXPECT_EQ(c.enabled, ui.m_bEnabled);
        EXPECT_EQ(c.check, ui.m_nCheck);
    }
}

}  // namespace
