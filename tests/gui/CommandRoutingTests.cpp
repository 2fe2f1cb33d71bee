/*
 * Checks which level answers a command by giving every level the same kind of handler and logging
 * who ran. Each handler appends its level's name to the shared list g_ran; update handlers also
 * mark the command with the level's number. The fixture builds the application, then the document,
 * then a frame that creates the view. The test walks a table of commands, asks for each command's
 * state, then sends it as a window message. Since g_ran is global, it must be emptied before every
 * measurement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/CmdUI.h"
#include "framework/core/Document.h"
#include "framework/win32/FrameWnd.h"
#include "framework/win32/View.h"
#include "framework/win32/WinApp.h"

// The order in which a frame's command reaches its handlers: the active view,
// its document, the frame itself, the application. Test classes handle each
// command at two of those levels, and the first level in that order must win,
// for the command and for its update handler alike.
namespace {

enum Level
{
    // Numbering starts at 1 because 0 is the unchecked state for SetCheck, so no level's mark can
    // look like an unchecked command.
    kView = 1,
    kDocument = 2,
    kFrame = 3,
    kApplication = 4,
};

// Both the handlers and the expected lists take their text from here, so two levels sharing a name
// would hide a wrong winner.
const char* NameOf(int level)
{
    switch (level)
    {
    case kView:
        return "view";
    case kDocument:
        return "document";
    case kFrame:
        return "frame";
    case kApplication:
        return "application";
    default:
        return "none";
    }
}

// One command for each pair of levels, and one for each level alone.
constexpr UINT kViewDocument = 0xE100;
// The order of the values matters: CRouteView's map takes kViewDocument to kViewApp as one range,
// 0xE100 to 0xE102, and CRouteDoc's takes 0xE103 to 0xE104. An id inserted between them would be
// handled there too.
constexpr UINT kViewFrame = 0xE101;
constexpr UINT kViewApp = 0xE102;
constexpr UINT kDocumentFrame = 0xE103;
constexpr UINT kDocumentApp = 0xE104;
constexpr UINT kFrameApp = 0xE105;
constexpr UINT kViewOnly = 0xE106;
constexpr UINT kDocumentOnly = 0xE107;
constexpr UINT kFrameOnly = 0xE108;
// Keep this the highest id: the test uses kAppOnly + 1, 0xE10A, as the command without a handler.
constexpr UINT kAppOnly = 0xE109;

// The levels whose handlers ran, in order.
std::vector<std::string> g_ran;

// The update handlers check the command with their level's number and enable it.
void Answer(CCmdUI* pCmdUI, int level)
{
    g_ran.push_back(std::string("update ") + NameOf(level));
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(level);
}

class CRouteDoc : public CDocument
{
public:
    // Range handlers receive the command id; it is ignored because the level's name is all the
    // test compares.
    void OnCommandHere(UINT) { g_ran.push_back(NameOf(kDocument)); }
    void OnUpdateHere(CCmdUI* pCmdUI) { Answer(pCmdUI, kDocument); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
ON_COMMAND_RANGE(kViewDocument, kViewDocument, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kViewDocument, kViewDocument, OnUpdateHere)
ON_COMMAND_RANGE(kDocumentFrame, kDocumentApp, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kDocumentFrame, kDocumentApp, OnUpdateHere)
ON_COMMAND_RANGE(kDocumentOnly, kDocumentOnly, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kDocumentOnly, kDocumentOnly, OnUpdateHere)
END_MESSAGE_MAP()

class CRouteView : public CView
{
    // Lets the frame create the view from its runtime class, which SetUp passes in the create
    // context.
    DECLARE_DYNCREATE(CRouteView)
public:
    void OnDraw(CDC*) override {}
    void OnCommandHere(UINT) { g_ran.push_back(NameOf(kView)); }
    void OnUpdateHere(CCmdUI* pCmdUI) { Answer(pCmdUI, kView); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CRouteView, CView)

BEGIN_MESSAGE_MAP(CRouteView, CView)
ON_COMMAND_RANGE(kViewDocument, kViewApp, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kViewDocument, kViewApp, OnUpdateHere)
ON_COMMAND_RANGE(kViewOnly, kViewOnly, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kViewOnly, kViewOnly, OnUpdateHere)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd
{
public:
    void OnCommandHere(UINT) { g_ran.push_back(NameOf(kFrame)); }
    void OnUpdateHere(CCmdUI* pCmdUI) { Answer(pCmdUI, kFrame); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
ON_COMMAND_RANGE(kViewFrame, kViewFrame, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kViewFrame, kViewFrame, OnUpdateHere)
ON_COMMAND_RANGE(kDocumentFrame, kDocumentFrame, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kDocumentFrame, kDocumentFrame, OnUpdateHere)
ON_COMMAND_RANGE(kFrameApp, kFrameApp, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kFrameApp, kFrameApp, OnUpdateHere)
ON_COMMAND_RANGE(kFrameOnly, kFrameOnly, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kFrameOnly, kFrameOnly, OnUpdateHere)
END_MESSAGE_MAP()

class CRouteApp : public CWinApp
{
public:
    CRouteApp() : CWinApp(L"Routing") {}
    void OnCommandHere(UINT) { g_ran.push_back(NameOf(kApplication)); }
    void OnUpdateHere(CCmdUI* pCmdUI) { Answer(pCmdUI, kApplication); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteApp, CWinApp)
ON_COMMAND_RANGE(kViewApp, kViewApp, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kViewApp, kViewApp, OnUpdateHere)
ON_COMMAND_RANGE(kDocumentApp, kDocumentApp, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kDocumentApp, kDocumentApp, OnUpdateHere)
ON_COMMAND_RANGE(kFrameApp, kFrameApp, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kFrameApp, kFrameApp, OnUpdateHere)
ON_COMMAND_RANGE(kAppOnly, kAppOnly, OnCommandHere)
ON_UPDATE_COMMAND_UI_RANGE(kAppOnly, kAppOnly, OnUpdateHere)
END_MESSAGE_MAP()

class CommandRouting : public testing::Test
{
protected:
    void SetUp() override
    {
        app = std::make_unique<CRouteApp>();
        // Routing finds the application through the global pointer, so it must be this one.
        ASSERT_EQ(app.get(), AfxGetApp());
        doc = std::make_unique<CRouteDoc>();
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CRouteView);
        context.m_pCurrentDoc = doc.get();
        frame = new CRouteFrame;
        ASSERT_TRUE(frame->LoadFrame(1, WS_OVERLAPPEDWINDOW, nullptr, &context));
        // Makes the new view active; without an active view, neither it nor its document would be
        // on the command's route.
        frame->InitialUpdateFrame(doc.get(), TRUE);
        ASSERT_NE(nullptr, frame->GetActiveView());
        ASSERT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CRouteView)));
        // Drops whatever update handlers may have logged while the window was being created.
        g_ran.clear();
    }

    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when the frame or its window may
        // not exist. The window goes first, while the document and application it refers to are
        // still alive.
        if (frame != nullptr && frame->m_hWnd != nullptr)
            frame->DestroyWindow();
        frame = nullptr;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            // A quit message is removed but not acted on; left in the queue, it would end a later
            // message loop on this thread.
            if (msg.message != WM_QUIT)
                ::DispatchMessageW(&msg);
        }
        doc.reset();
        app.reset();
        g_ran.clear();
    }

    std::unique_ptr<CRouteApp> app;
    std::unique_ptr<CRouteDoc> doc;
    CRouteFrame* frame = nullptr;
};

TEST_F(CommandRouting, TheFirstOfViewDocumentFrameAndApplicationThatHandlesACommandTakesIt)
{
    struct Case
    {
        UINT id;
        const char* handledBy;
        int winner;
    };
    // Six pairs and four single levels. For example, kDocumentApp is in the maps of the document
    // and the application, so the document must win.
    const Case cases[] = {
        {kViewDocument, "view and document", kView},
        {kViewFrame, "view and frame", kView},
        {kViewApp, "view and application", kView},
        {kDocumentFrame, "document and frame", kDocument},
        {kDocumentApp, "document and application", kDocument},
        {kFrameApp, "frame and application", kFrame},
        {kViewOnly, "view", kView},
        {kDocumentOnly, "document", kDocument},
        {kFrameOnly, "frame", kFrame},
        {kAppOnly, "application", kApplication},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.handledBy);
        // The update handler that decides the command's state.
        g_ran.clear();
        CTestCmdUI ui;
        ui.m_nID = c.id;
        ui.DoUpdate(frame, TRUE);
        // Comparing the whole list also catches a second level answering after the winner.
        EXPECT_EQ(std::vector<std::string>{std::string("update ") + NameOf(c.winner)}, g_ran);
        EXPECT_EQ(c.winner, ui.m_nCheck);
        EXPECT_TRUE(ui.m_bEnabled);

        // The command as a menu sends it: the state is asked first, then one handler runs.
        g_ran.clear();
        // SendMessage returns after the handlers have run, so g_ran can be read at once. For
        // kFrameOnly it then holds "update frame" and "frame".
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        EXPECT_EQ((std::vector<std::string>{std::string("update ") + NameOf(c.winner), NameOf(c.winner)}), g_ran);
    }

    // A command nobody handles is disabled and reaches no handler.
    g_ran.clear();
    CTestCmdUI ui;
    ui.m_nID = kAppOnly + 1;
    ui.DoUpdate(frame, TRUE);
    EXPECT_FALSE(ui.m_bEnabled);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kAppOnly + 1, 0), 0);
    // The list was not emptied between the update and the command, so this covers both.
    EXPECT_TRUE(g_ran.empty());
}

}  // namespace
