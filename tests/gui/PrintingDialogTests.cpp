/*
 * Runs the printing box by window messages and calls AfxPrintAbortProc directly, with a null
 * device context, to read its answer: TRUE lets the job go on, FALSE ends it. The two meet in the
 * current box that CPrintingDialog::GetCurrent returns, which is state shared by the whole
 * process. So each test has to take its boxes down, or the next one starts with a box in front.
 */
#include <gtest/gtest.h>

#include "framework/win32/PrintingDialog.h"

// The printing box on its own, without a printer: its texts, its Cancel as
// the dialog's messages bring it, and the box the abort procedure finds.
namespace {

CString ItemText(const CPrintingDialog& box, int nID)
{
    wchar_t text[128] = {};
    ::GetDlgItemTextW(box.GetSafeHwnd(), nID, text, 128);
    return CString(text);
}

void PumpBox()
{
    MSG msg;
    // A null window takes the messages of the whole thread, and PeekMessageW returns at once when
    // the queue is empty, so the loop ends by itself.
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

TEST(PrintingDialog, ShowsTheJobAndIsTheWindowOfItsObject)
{
    CPrintingDialog box;
    ASSERT_TRUE(box.Create(nullptr, L"world.kvr", L"PDF"));
    EXPECT_EQ(CWnd::FromHandle(box.GetSafeHwnd()), &box);
    EXPECT_TRUE(::IsWindowVisible(box.GetSafeHwnd()));
    EXPECT_EQ(ItemText(box, CPrintingDialog::IDC_PRINT_DOCNAME), CString(L"world.kvr"));
    EXPECT_EQ(ItemText(box, CPrintingDialog::IDC_PRINT_PRINTERNAME), CString(L"PDF"));
    box.SetPage(3);
    EXPECT_EQ(ItemText(box, CPrintingDialog::IDC_PRINT_PAGENUM), CString(L"Page 3"));
    // The handle is kept because the object gives it up in Destroy, and the checks after that need
    // the old value.
    const HWND hWnd = box.GetSafeHwnd();
    box.Destroy();
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(box.GetSafeHwnd(), nullptr);
    EXPECT_EQ(CWnd::FromHandle(hWnd), nullptr);
}

TEST(PrintingDialog, EveryWayToCancelMarksTheJobAndKeepsTheBox)
{
    enum class Way
    {
        Button,
        EscapeThroughTheAbortProcedure,
        CloseBox,
    };
    for (const Way way : {Way::Button, Way::EscapeThroughTheAbortProcedure, Way::CloseBox})
    {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(way));
        CPrintingDialog box;
        ASSERT_TRUE(box.Create(nullptr, L"world", L"PDF"));
        const HWND hCancel = ::GetDlgItem(box.GetSafeHwnd(), IDCANCEL);
        // The answer before the cancel shows that an open box alone does not end the job, so the
        // later FALSE comes from the cancel.
        EXPECT_TRUE(AfxPrintAbortProc(nullptr, 0));
        EXPECT_FALSE(box.IsCancelled());
        // SendMessageW finishes the click before it returns. The other two ways only queue a
        // message, so the box learns of them in the next call of the abort procedure.
        switch (way)
        {
        case Way::Button:
            ::SendMessageW(hCancel, BM_CLICK, 0, 0);
            break;
        case Way::EscapeThroughTheAbortProcedure:
            ::PostMessageW(hCancel, WM_KEYDOWN, VK_ESCAPE, 0);
            break;
        case Way::CloseBox:
            ::PostMessageW(box.GetSafeHwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
        // The abort procedure's pump delivers what was posted, then ends the job.
        EXPECT_FALSE(AfxPrintAbortProc(nullptr, 0));
        EXPECT_TRUE(box.IsCancelled());
        EXPECT_FALSE(::IsWindowEnabled(hCancel));
        // The box stays until the job takes it down.
        EXPECT_TRUE(::IsWindow(box.GetSafeHwnd()));
        EXPECT_TRUE(::IsWindowVisible(box.GetSafeHwnd()));
        box.Destroy();
    }
    PumpBox();
}

TEST(PrintingDialog, TheAbortProcedureFindsTheBoxInFrontAndNoneOnceTheyAreGone)
{
    // Holds only if the tests that ran before left no box behind.
    EXPECT_EQ(CPrintingDialog::GetCurrent(), nullptr);
    EXPECT_TRUE(AfxPrintAbortProc(nullptr, 0));
    {
        CPrintingDialog first;
        ASSERT_TRUE(first.Create(nullptr, L"one", L"PDF"));
        EXPECT_EQ(CPrintingDialog::GetCurrent(), &first);
        {
            CPrintingDialog second;
            ASSERT_TRUE(second.Create(nullptr, L"two", L"PDF"));
            EXPECT_EQ(CPrintingDialog::GetCurrent(), &second);
            // The cancel marks a box that is covered by another one.
            first.Cancel();
            // The box in front decides.
            EXPECT_TRUE(AfxPrintAbortProc(nullptr, 0));
        }
        EXPECT_EQ(CPrintingDialog::GetCurrent(), &first);
        // The mark made while the box was behind still counts now that it is in front again.
        EXPECT_FALSE(AfxPrintAbortProc(nullptr, 0));
    }
    EXPECT_EQ(CPrintingDialog::GetCurrent(), nullptr);

    // A box whose window went with its owner is no longer the job's box once it is gone.
    const HWND hOwner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                          nullptr, nullptr);
    ASSERT_NE(hOwner, nullptr);
    {
        CPrintingDialog box;
        ASSERT_TRUE(box.Create(hOwner, L"world", L"PDF"));
        ::DestroyWindow(hOwner);
        // Windows destroys owned windows with their owner, so the object outlives its window here
        // and must have dropped the handle.
        EXPECT_EQ(box.GetSafeHwnd(), nullptr);
        EXPECT_TRUE(AfxPrintAbortProc(nullptr, 0));
    }
    EXPECT_EQ(CPrintingDialog::GetCurrent(), nullptr);
    PumpBox();
}

}  // namespace
