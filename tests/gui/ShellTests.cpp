/*
 * Exercises the application from outside, as the Windows shell and a user would: by dropped files,
 * menu commands, DDE requests and registry values. The Shell fixture starts the application,
 * points its settings at a key of this process and offers a temporary folder for world files. A
 * test acts on the frame, then reads the outcome from the document, the title, the File menu, the
 * recent file list or the reported messages. Sent messages have taken effect on return, whereas
 * DDE commands are posted, so those tests pump messages until the client has counted the answers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <dde.h>
#include <shlobj.h>

#include "framework/core/AppServices.h"
#include "framework/core/FilePath.h"
#include "framework/core/RecentFileList.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/RegistryProfile.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/InputWait.h"
#include "tests/support/TempFolder.h"

namespace {

// The settings key of this test program alone: named after the process, and
// emptied before as well as after, so that no other run's entries are read.
CString TestRegistryKey()
{
    CString key;
    key.Format(L"Kestovar Tests %lu", ::GetCurrentProcessId());
    return key;
}

// The current folder is another one while it lives.
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::filesystem::path& folder)
    {
        ::GetCurrentDirectoryW(MAX_PATH, m_saved);
        ::SetCurrentDirectoryW(folder.c_str());
    }
    // Windows does not delete a folder that is the current one of a process. As a local of the
    // test body, this object ends before the fixture's temporary folder does.
    ~CurrentFolder() { ::SetCurrentDirectoryW(m_saved); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    wchar_t m_saved[MAX_PATH] = L"";
};

class Shell : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        UseTestProfile(TestRegistryKey());
    }

    CString World(const char* name, std::uint8_t years) { return WriteEmptyWorld(dir, name, years); }
    bool Until(const std::function<bool()>& done)
    {
        // Posted messages are delivered only while this thread pumps, so a plain wait would not
        // see an answer.
        return PumpRoundsUntil([&] { PumpPending(); }, done);
    }
    // The File menu as it shows when it opens.
    HMENU OpenFileMenu()
    {
        HMENU file = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 0);
        Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
        return file;
    }
    static std::wstring MenuText(HMENU menu, UINT nID)
    {
        wchar_t text[256] = L"";
        ::GetMenuStringW(menu, nID, text, 256, MF_BYCOMMAND);
        return text;
    }

    TempFolder dir;
};

// A file list as the shell hands it to a window it drops files on.
HDROP MakeDrop(const std::vector<CString>& files)
{
    // The list ends with an extra null after the last name's own, hence the start at 1. For the
    // names "a" and "bc" the count is 1 + 2 + 3 = 6 characters.
    size_t chars = 1;
    for (const CString& f : files)
        chars += static_cast<size_t>(f.GetLength()) + 1;
    // Zeroed memory supplies the terminators, because the copying below leaves them out.
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(h));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    auto* p = reinterpret_cast<wchar_t*>(drop + 1);
    for (const CString& f : files)
    {
        std::memcpy(p, f.GetString(), static_cast<size_t>(f.GetLength()) * sizeof(wchar_t));
        p += f.GetLength() + 1;
    }
    ::GlobalUnlock(h);
    // Nothing here frees the block: by the rules of WM_DROPFILES it belongs to the window that
    // receives the message, which ends it with DragFinish.
    return static_cast<HDROP>(h);
}

TEST_F(Shell, DroppedFilesOpenOneAfterAnotherAndTheLastRemains)
{
    const CString a = World("a.kvr", 1), b = World("b.kvr", 2), c = World("c.kvr", 3);
    Frame()->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({a, b, c})));
    EXPECT_EQ(AfxFullPath(c), Doc()->GetPathName());
    EXPECT_EQ(CString(L"Kestovar - c.kvr"), Frame()->GetWindowText());
    CRecentFileList* mru = app->Profile().GetRecentFileList();
    ASSERT_EQ(3, mru->GetCount());
    EXPECT_EQ(AfxFullPath(c), (*mru)[0]);
    EXPECT_EQ(AfxFullPath(b), (*mru)[1]);
    EXPECT_EQ(AfxFullPath(a), (*mru)[2]);
}

TEST_F(Shell, RecentFilesFillTheFileMenuAndOpen)
{
    HMENU file = OpenFileMenu();
    EXPECT_EQ(L"Recent File", MenuText(file, ID_FILE_MRU_FILE1));
    EXPECT_TRUE(::GetMenuState(file, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);
    const int before = ::GetMenuItemCount(file);

    const CString a = World("a.kvr", 10), b = World("b&b.kvr", 20);
    app->OpenDocumentFile(a);
    app->OpenDocumentFile(b);
    // A file that is not in the current folder: its path, shortened in the middle
    // to at most 40 characters (here just 40).
    app->AddToRecentFileList(L"C:\\Users\\someone\\Documents\\Worlds\\Gliders & guns\\gliders.kvr");
    // Set before the menu opens, because the entries are worded for the folder that is current at
    // that moment.
    const CurrentFolder here(dir.Path());
    file = OpenFileMenu();
    // The first entry takes over the greyed placeholder's item and the other two add one each, so
    // three files lengthen the menu by two.
    EXPECT_EQ(before + 2, ::GetMenuItemCount(file));
    // Numbered, files of the current folder by name alone, ampersands doubled so they show.
    EXPECT_EQ(L"&1 C:\\...\\Worlds\\Gliders && guns\\gliders.kvr", MenuText(file, ID_FILE_MRU_FILE1));
    // The limit of 40 applies before the doubling: the first entry's path has 40 characters with
    // one ampersand and 41 as shown.
    EXPECT_EQ(L"&2 b&&b.kvr", MenuText(file, ID_FILE_MRU_FILE2));
    EXPECT_EQ(L"&3 a.kvr", MenuText(file, ID_FILE_MRU_FILE3));
    // For a missing ID GetMenuState returns -1, whose bits are all set, so this also fails if the
    // entry is not there.
    EXPECT_FALSE(::GetMenuState(file, ID_FILE_MRU_FILE3, MF_BYCOMMAND) & MF_GRAYED);
    // The third entry opens the first file again.
    Command(ID_FILE_MRU_FILE3);
    EXPECT_EQ(AfxFullPath(a), Doc()->GetPathName());
    EXPECT_EQ(10, Doc()->m_nYears);
}

TEST_F(Shell, RecentEntryWhoseFileIsGoneIsReportedAndRemoved)
{
    const CString a = World("a.kvr", 1), gone = World("gone.kvr", 2);
    // Opened first, this file becomes the second entry, which the command below picks.
    app->OpenDocumentFile(gone);
    app->OpenDocumentFile(a);
    std::filesystem::remove(ToPath(gone));
    services.messages.clear();
    Command(ID_FILE_MRU_FILE2);
    EXPECT_EQ((std::vector<CString>{AfxFullPath(gone) + L" was not found."}), services.messages);
    EXPECT_EQ(1, app->Profile().GetRecentFileList()->GetCount());
    EXPECT_EQ(AfxFullPath(a), Doc()->GetPathName());
}

TEST_F(Shell, SeventeenthFilePushesOutTheOldestAndTheListIsSaved)
{
    std::vector<CString> files;
    for (int i = 0; i < 17; ++i)
        files.push_back(World(("w" + std::to_string(i) + ".kvr").c_str(), static_cast<std::uint8_t>(i)));
    for (const CString& f : files)
        app->OpenDocumentFile(f);
    // The list holds 16, so after w0 to w16 entry i is w(16 - i): w16 leads, w1 is entry 15 and w0
    // has fallen out.
    CRecentFileList* mru = app->Profile().GetRecentFileList();
    EXPECT_EQ(16, mru->GetCount());
    EXPECT_EQ(AfxFullPath(files[16]), (*mru)[0]);
    EXPECT_EQ(AfxFullPath(files[1]), (*mru)[15]);
    // The first nine take their digit as the mnemonic, the tenth its 0, the others none.
    const CurrentFolder here(dir.Path());
    HMENU file = OpenFileMenu();
    // Menu numbers start at 1, list positions at 0: item 9 is position 8, thus w8, and item 10 is
    // position 9, thus w7.
    EXPECT_EQ(L"&9 w8.kvr", MenuText(file, ID_FILE_MRU_FILE9));
    EXPECT_EQ(L"1&0 w7.kvr", MenuText(file, ID_FILE_MRU_FILE10));
    EXPECT_EQ(L"16 w1.kvr", MenuText(file, ID_FILE_MRU_FILE16));
    app->SaveStdProfileSettings();
    // A second profile object on the same key reads what was stored in the registry, not the list
    // in memory.
    CRegistryProfile profile(TestRegistryKey(), app->Profile().GetProfileName());
    CString value;
    ASSERT_TRUE(profile.GetString(L"Recent File List", L"File1", value));
    EXPECT_EQ(AfxFullPath(files[16]), value);
    ASSERT_TRUE(profile.GetString(L"Recent File List", L"File16", value));
    EXPECT_EQ(AfxFullPath(files[1]), value);
    EXPECT_FALSE(profile.GetString(L"Recent File List", L"File17", value));
}

// A DDE client of raw messages: records the server's answers.
struct DdeClient
{
    HWND hWnd = nullptr;
    // Null until a server has accepted the conversation. Proc also uses it to tell the two forms
    // of WM_DDE_ACK apart.
    HWND server = nullptr;
    int acks = 0;
    WORD lastStatus = 0;

    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        // Messages already arrive while the window is being created, before the constructor has
        // stored the object, so this can be null.
        auto* self = reinterpret_cast<DdeClient*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
        if (msg == WM_DDE_ACK && self != nullptr)
        {
            if (self->server == nullptr)
            {
                // The answer to WM_DDE_INITIATE carries the server's window and two plain atoms,
                // which its receiver has to delete.
                self->server = reinterpret_cast<HWND>(wParam);
                ::GlobalDeleteAtom(LOWORD(lParam));
                ::GlobalDeleteAtom(HIWORD(lParam));
            }
            else
            {
                // Later answers pack the status and the handle of the command into lParam. Both
                // are taken out before the packed parameter is freed, and the handle, which
                // Execute allocated, is freed last.
                UINT_PTR lo = 0, hi = 0;
                ::UnpackDDElParam(WM_DDE_ACK, lParam, &lo, &hi);
                ::FreeDDElParam(WM_DDE_ACK, lParam);
                self->lastStatus = static_cast<WORD>(lo);
                ::GlobalFree(reinterpret_cast<HGLOBAL>(hi));
                ++self->acks;
            }
            return 0;
        }
        return ::DefWindowProcW(h, msg, wParam, lParam);
    }

    DdeClient()
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KvTestDdeClient";
        ::RegisterClassW(&wc);
        hWnd = ::CreateWindowW(L"KvTestDdeClient", L"", 0, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~DdeClient() { ::DestroyWindow(hWnd); }

    void Initiate(HWND target, LPCWSTR service, LPCWSTR topic)
    {
        // The request is sent, not posted, and a server answers it with a sent message too, so the
        // server field is set by the time this returns. Without a matching service and topic it
        // stays null. The atoms made here are deleted here; the answer brings its own.
        const ATOM a = ::GlobalAddAtomW(service), t = ::GlobalAddAtomW(topic);
        ::SendMessageW(target, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(a, t));
        ::GlobalDeleteAtom(a);
        ::GlobalDeleteAtom(t);
    }

    void Execute(const CString& command)
    {
        const size_t bytes = (static_cast<size_t>(command.GetLength()) + 1) * sizeof(wchar_t);
        // The block travels with the posted command and returns in the answer, where Proc frees
        // it; freeing it here would take it from the server. Its size counts the closing null:
        // three characters need 8 bytes.
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes);
        std::memcpy(::GlobalLock(h), command.GetString(), bytes);
        ::GlobalUnlock(h);
        ::PostMessageW(server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(h));
    }
};

TEST_F(Shell, DdeRequestsOnTheSystemTopicOpenWorlds)
{
    app->EnableShellOpen();
    wchar_t service[64] = L"";
    ::GlobalGetAtomNameW(app->GetDdeServer().GetServiceAtom(), service, 64);
    DdeClient client;
    client.Initiate(Frame()->m_hWnd, L"NoSuchProgram", L"system");
    EXPECT_EQ(nullptr, client.server);
    client.Initiate(Frame()->m_hWnd, service, L"other");
    EXPECT_EQ(nullptr, client.server);
    client.Initiate(Frame()->m_hWnd, service, L"system");
    // Commands posted to a null window would land in this thread's queue without a receiver, so
    // the test stops here if there is no server.
    ASSERT_EQ(Frame()->m_hWnd, client.server);

    const CString w = World("dde.kvr", 77);
    client.Execute(L"[open(\"" + w + L"\")]");
    ASSERT_TRUE(Until([&] { return client.acks >= 1; }));
    PumpPending();
    EXPECT_EQ(1, client.acks);
    EXPECT_EQ(0x8000, client.lastStatus & 0x8000);
    EXPECT_EQ(AfxFullPath(w), Doc()->GetPathName());

    // Malformed requests are refused and change nothing.
    ::KillTimer(View()->m_hWnd, View()->m_nTimer);
    // KillTimer leaves timer messages that are already queued. They are handled now, so none can
    // reach the view after the year has been set.
    PumpPending();
    // A marker unlike the file's 77: if the cut-off open request got through, loading would bring
    // 77 back.
    Doc()->m_nYears = 5;
    client.Execute(L"[open(\"" + w);
    client.Execute(L"[format(\"c:\\\")]");
    // One earlier answer plus two refusals makes three. lastStatus keeps just the later refusal;
    // the unchanged year covers the first.
    ASSERT_TRUE(Until([&] { return client.acks >= 3; }));
    PumpPending();
    EXPECT_EQ(3, client.acks);
    EXPECT_EQ(0, client.lastStatus & 0x8000);
    EXPECT_EQ(5, Doc()->m_nYears);
}

TEST_F(Shell, RequestsFromOutsideAreRefusedWhileSomethingIsUnderWay)
{
    app->EnableShellOpen();
    wchar_t service[64] = L"";
    ::GlobalGetAtomNameW(app->GetDdeServer().GetServiceAtom(), service, 64);
    DdeClient client;
    client.Initiate(Frame()->m_hWnd, service, L"system");
    ASSERT_EQ(Frame()->m_hWnd, client.server);
    const CString a = World("a.kvr", 1), b = World("b.kvr", 2);
    app->OpenDocumentFile(a);
    {
        // As while a message box, a file dialog or a print job runs.
        CBusyScope busy;
        // A refusal is still an answer: the count goes up while bit 0x8000, the DDE flag for a
        // request carried out, stays clear.
        client.Execute(L"[open(\"" + b + L"\")]");
        ASSERT_TRUE(Until([&] { return client.acks >= 1; }));
        EXPECT_EQ(0, client.lastStatus & 0x8000);
        Frame()->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({b})));
        EXPECT_EQ(AfxFullPath(a), Doc()->GetPathName());
    }
    // Once nothing is under way, the same requests are carried out.
    client.Execute(L"[open(\"" + b + L"\")]");
    ASSERT_TRUE(Until([&] { return client.acks >= 2; }));
    EXPECT_EQ(0x8000, client.lastStatus & 0x8000);
    EXPECT_EQ(AfxFullPath(b), Doc()->GetPathName());
    Frame()->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({a})));
    EXPECT_EQ(AfxFullPath(a), Doc()->GetPathName());
}

TEST_F(Shell, SaveOfAWorldWithoutFileAsksProposingItsTitle)
{
    // No answer name has been set yet, so the question ends without a file and the document stays
    // untitled.
    Command(ID_FILE_SAVE);
    EXPECT_EQ((std::vector<CString>{L"Untitled.kvr"}), app->proposedNames);
    EXPECT_TRUE(Doc()->GetPathName().IsEmpty());
    EXPECT_EQ(CString(L"Untitled"), Doc()->GetTitle());

    const CString target = dir.File("named.kvr");
    app->answerName = target;
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(262154u, ReadBytes(target).size());
    EXPECT_EQ(AfxFullPath(target), Doc()->GetPathName());
    EXPECT_EQ(CString(L"Kestovar - named.kvr"), Frame()->GetWindowText());
    EXPECT_EQ(AfxFullPath(target), (*app->Profile().GetRecentFileList())[0]);
}

TEST_F(Shell, SaveWritesItsOwnFileUnlessItIsReadOnlyOrGone)
{
    const CString path = World("own.kvr", 3);
    app->OpenDocumentFile(path);
    ::KillTimer(View()->m_hWnd, View()->m_nTimer);
    Doc()->m_nYears = 99;
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(app->proposedNames.empty());
    EXPECT_EQ(99, ReadBytes(path)[4]);

    ::SetFileAttributesW(path, FILE_ATTRIBUTE_READONLY);
    Doc()->m_nYears = 100;
    Command(ID_FILE_SAVE);
    // The file cannot be written, so the save turns into a question that proposes its full path.
    // As no name is answered, 99 remains on disk.
    EXPECT_EQ((std::vector<CString>{AfxFullPath(path)}), app->proposedNames);
    EXPECT_EQ(99, ReadBytes(path)[4]);
    ::SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);

    // The attribute was reset first, so now the missing file alone makes the save ask. The earlier
    // proposal is still recorded, hence two.
    std::filesystem::remove(ToPath(path));
    Command(ID_FILE_SAVE);
    EXPECT_EQ(2u, app->proposedNames.size());
    EXPECT_FALSE(std::filesystem::exists(ToPath(path)));
}

TEST_F(Shell, FailedSaveAsKeepsPathAndTitle)
{
    const CString path = World("kept.kvr", 3);
    app->OpenDocumentFile(path);
    const CString missing = dir.File("no-folder/new.kvr");
    app->answerName = missing;
    services.messages.clear();
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ((std::vector<CString>{AfxFullPath(missing) + L" contains an invalid path."}), services.messages);
    EXPECT_EQ(MB_ICONEXCLAMATION | MB_OK, services.messageTypes.at(0));
    // The document takes on the new path after a successful write, so a failed one leaves it with
    // kept.kvr.
    EXPECT_EQ(AfxFullPath(path), Doc()->GetPathName());
    EXPECT_EQ(CString(L"kept.kvr"), Doc()->GetTitle());
}

TEST_F(Shell, RegistryValuesOfTheWrongKindAreIgnored)
{
    const CString key =
        L"Software\\" + TestRegistryKey() + L"\\" + app->Profile().GetProfileName() + L"\\Recent File List";
    HKEY h = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr));
    const DWORD number = 7;
    ::RegSetValueExW(h, L"File1", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
    const std::wstring huge(100000, L'x');
    ::RegSetValueExW(h, L"File2", 0, REG_SZ, reinterpret_cast<const BYTE*>(huge.c_str()),
                     static_cast<DWORD>((huge.size() + 1) * sizeof(wchar_t)));
    // The one usable value stands behind two bad ones, so a reader that stopped at the first bad
    // value would miss it.
    const std::wstring good = L"C:\\w\\good.kvr";
    ::RegSetValueExW(h, L"File3", 0, REG_SZ, reinterpret_cast<const BYTE*>(good.c_str()),
                     static_cast<DWORD>((good.size() + 1) * sizeof(wchar_t)));
    const BYTE binary[3] = {1, 2, 3};
    ::RegSetValueExW(h, L"File4", 0, REG_BINARY, binary, 3);
    ::RegCloseKey(h);
    app->LoadStdProfileSettings(16);
    CRecentFileList* mru = app->Profile().GetRecentFileList();
    // Skipped values leave no gap: File3 becomes position 0.
    ASSERT_EQ(1, mru->GetCount());
    EXPECT_EQ(CString(L"C:\\w\\good.kvr"), (*mru)[0]);
}

}  // namespace
