#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "framework/core/FrameworkIds.h"
#include "framework/win32/PrintInfo.h"
#include "tests/gui/support/AppFixture.h"
#include "tests/gui/support/DialogAnswer.h"

#include <winspool.h>

// Printing on the PDF printer that the test command sets up (CUPS with
// cups-pdf, named in KESTOVAR_PDF_PRINTER, writing to KESTOVAR_PDF_DIR).
namespace {

std::wstring EnvOr(const wchar_t* name, const wchar_t* fallback)
{
    const wchar_t* value = _wgetenv(name);
    return value != nullptr && *value != 0 ? value : fallback;
}

std::wstring PdfPrinter()
{
    return EnvOr(L"KESTOVAR_PDF_PRINTER", L"PDF");
}

// The printers the system lists (EnumPrintersW, level 4), from the spooler
// loaded on demand as the program's own printing loads it.
std::vector<std::wstring> InstalledPrinters()
{
    std::vector<std::wstring> names;
    HMODULE hSpool = ::LoadLibraryW(L"winspool.drv");
    if (hSpool == nullptr)
        return names;
    using EnumPrintersFn = BOOL(WINAPI*)(DWORD, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD, LPDWORD);
    auto pEnum = reinterpret_cast<EnumPrintersFn>(reinterpret_cast<void*>(::GetProcAddress(hSpool, "EnumPrintersW")));
    DWORD needed = 0, count = 0;
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    if (pEnum != nullptr)
    {
        pEnum(flags, nullptr, 4, nullptr, 0, &needed, &count);
        std::vector<BYTE> buffer(needed + 1);
        if (pEnum(flags, nullptr, 4, buffer.data(), needed, &needed, &count))
        {
            const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
            for (DWORD i = 0; i < count; ++i)
                names.emplace_back(info[i].pPrinterName);
        }
    }
    ::FreeLibrary(hSpool);
    return names;
}

// The title the tests give the world: cups-pdf names each file after its
// job, so the files of this process are told from those of any other.
std::wstring JobTitle()
{
    wchar_t title[32];
    wsprintfW(title, L"kvgui%lu", ::GetCurrentProcessId());
    return title;
}

// The printer's output folder as a Windows path (drive Z: is the root), empty when not named.
std::wstring PdfFolder()
{
    std::wstring folder;
    const char* unix = std::getenv("KESTOVAR_PDF_DIR");
    if (unix == nullptr)
        return folder;
    folder = L"Z:";
    for (const char* p = unix; *p != 0; ++p)
        folder += *p == '/' ? L'\\' : static_cast<wchar_t>(*p);
    return folder;
}

// This process's PDF files in the printer's output folder, each with the time
// it was written: a job of the same title writes the same name again.
std::set<std::wstring> PdfFiles(bool bNamesOnly = false)
{
    std::set<std::wstring> files;
    const std::wstring folder = PdfFolder();
    if (folder.empty())
        return files;
    const std::wstring pattern = folder + L"\\" + JobTitle() + L"*.pdf";
    WIN32_FIND_DATAW data;
    HANDLE h = ::FindFirstFileW(pattern.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE)
        return files;
    do
    {
        wchar_t stamp[40];
        wsprintfW(stamp, L"|%08lx%08lx", data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
        files.insert(bNamesOnly ? std::wstring(data.cFileName) : std::wstring(data.cFileName) + stamp);
    }
    while (::FindNextFileW(h, &data));
    ::FindClose(h);
    return files;
}

// Removes this process's PDF files when the test ends.
struct OwnPdfsRemoved
{
    ~OwnPdfsRemoved()
    {
        for (const std::wstring& name : PdfFiles(true))
            ::DeleteFileW((PdfFolder() + L"\\" + name).c_str());
    }
};

// How long a job may take to reach the printer's folder on a busy machine.
constexpr int kJobTimeout = 120000;

// This process's PDF files that are not among those before.
std::set<std::wstring> NewPdfs(const std::set<std::wstring>& before)
{
    std::set<std::wstring> added;
    for (const std::wstring& f : PdfFiles())
        if (before.count(f) == 0)
            added.insert(f);
    return added;
}

// Waits up to kJobTimeout for a PDF that is not among those before.
bool NewPdfAppears(const std::set<std::wstring>& before)
{
    for (int waited = 0; waited <= kJobTimeout; waited += 250)
    {
        if (!NewPdfs(before).empty())
            return true;
        ::Sleep(250);
    }
    return false;
}

CString DeviceName(HGLOBAL hDevNames)
{
    CString name;
    if (auto* p = static_cast<const DEVNAMES*>(::GlobalLock(hDevNames)))
    {
        name = reinterpret_cast<LPCWSTR>(p) + p->wDeviceOffset;
        ::GlobalUnlock(hDevNames);
    }
    return name;
}

class Printing : public AppFixture
{
protected:
    // Stops the timer's paints, names the job after this run and returns the PDFs there are so far.
    std::set<std::wstring> StartJob()
    {
        ::KillTimer(View()->m_hWnd, View()->m_nTimer);
        Doc()->SetTitle(JobTitle().c_str());
        PumpPending();
        return PdfFiles();
    }

    // Prints a job of another title and waits for its file. The printer takes its jobs in the
    // order they came, so the file of any job given before it has arrived by then. The files
    // besides the marker's that are not among those before; ok tells whether the marker came.
    std::set<std::wstring> PdfsBeforeAMarkerJob(const std::set<std::wstring>& before, bool& ok)
    {
        const std::wstring marker = JobTitle() + L"marker";
        Doc()->SetTitle(marker.c_str());
        {
            DialogAnswer noDialog(IDCANCEL);
            Command(ID_FILE_PRINT_DIRECT);
            EXPECT_EQ(0, noDialog.answered);
        }
        const auto isMarker = [&](const std::wstring& f) { return f.compare(0, marker.size(), marker) == 0; };
        ok = false;
        for (int waited = 0; !ok && waited <= kJobTimeout; waited += 250)
        {
            for (const std::wstring& f : NewPdfs(before))
                ok = ok || isMarker(f);
            if (!ok)
                ::Sleep(250);
        }
        std::set<std::wstring> others;
        for (const std::wstring& f : NewPdfs(before))
            if (!isMarker(f))
                others.insert(f);
        return others;
    }
};

TEST_F(Printing, WineSeesThePdfPrinter)
{
    const std::vector<std::wstring> printers = InstalledPrinters();
    bool found = false;
    for (const std::wstring& p : printers)
        found = found || p == PdfPrinter();
    EXPECT_TRUE(found) << "EnumPrintersW lists " << printers.size() << " printers, none named the PDF printer";
    ASSERT_NE(nullptr, std::getenv("KESTOVAR_PDF_DIR")) << "the test command names the PDF printer's folder";
}

TEST_F(Printing, DirectPrintingPrintsOnePageAndAdvancesTheWorldOnce)
{
    OwnPdfsRemoved removed;
    const std::set<std::wstring> before = StartJob();
    const int years = Doc()->m_nYears;
    DialogAnswer noDialog(IDCANCEL);
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(years + 1, Doc()->m_nYears);
    EXPECT_EQ(0, noDialog.answered) << "direct printing showed " << CString(noDialog.caption.c_str()).GetString();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(NewPdfAppears(before));
    // The main window takes input again after the job.
    EXPECT_TRUE(Frame()->IsWindowEnabled());
}

TEST_F(Printing, CancelInThePrintingBoxAbortsTheJob)
{
    OwnPdfsRemoved removed;
    const std::set<std::wstring> before = StartJob();
    const int years = Doc()->m_nYears;
    DialogAnswer cancel(IDCANCEL, L"Printing");
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(1, cancel.answered);
    // Cancelled before the page: nothing drawn, nothing printed, and the application goes on.
    EXPECT_EQ(years, Doc()->m_nYears);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(Frame()->IsWindowEnabled());
    bool markerCame = false;
    EXPECT_TRUE(PdfsBeforeAMarkerJob(before, markerCame).empty());
    EXPECT_TRUE(markerCame);
}

TEST_F(Printing, CancelledPrintDialogPrintsNothingAndDoesNotStep)
{
    OwnPdfsRemoved removed;
    const std::set<std::wstring> before = StartJob();
    const int years = Doc()->m_nYears;
    DialogAnswer cancel(IDCANCEL);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(1, cancel.answered);
    EXPECT_EQ(years, Doc()->m_nYears);
    EXPECT_TRUE(services.messages.empty());
    bool markerCame = false;
    EXPECT_TRUE(PdfsBeforeAMarkerJob(before, markerCame).empty());
    EXPECT_TRUE(markerCame);
}

TEST_F(Printing, ConfirmedPrintDialogPrintsThePage)
{
    OwnPdfsRemoved removed;
    const std::set<std::wstring> before = StartJob();
    const int years = Doc()->m_nYears;
    DialogAnswer ok(IDOK);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(1, ok.answered);
    EXPECT_EQ(years + 1, Doc()->m_nYears);
    EXPECT_TRUE(NewPdfAppears(before));
}

TEST_F(Printing, PrintSetupChoiceStaysTheDefaultAndCancelKeepsIt)
{
    ::KillTimer(View()->m_hWnd, View()->m_nTimer);
    PumpPending();
    const int years = Doc()->m_nYears;
    {
        DialogAnswer ok(IDOK);
        Command(ID_FILE_PRINT_SETUP);
        EXPECT_EQ(1, ok.answered);
    }
    ASSERT_NE(nullptr, app->GetPrinter().GetDevNames());
    EXPECT_STREQ(PdfPrinter().c_str(), DeviceName(app->GetPrinter().GetDevNames()).GetString());
    const HGLOBAL names = app->GetPrinter().GetDevNames();
    const HGLOBAL mode = app->GetPrinter().GetDevMode();
    {
        DialogAnswer cancel(IDCANCEL);
        Command(ID_FILE_PRINT_SETUP);
        EXPECT_EQ(1, cancel.answered);
    }
    EXPECT_EQ(names, app->GetPrinter().GetDevNames());
    EXPECT_EQ(mode, app->GetPrinter().GetDevMode());
    // Print Setup does not print or step.
    EXPECT_EQ(years, Doc()->m_nYears);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(Printing, UnreachableNamedPrinterGivesTheMessageAndDoesNotStep)
{
    ::KillTimer(View()->m_hWnd, View()->m_nTimer);
    PumpPending();
    CPrintInfo printInfo;
    printInfo.m_bDirect = TRUE;
    printInfo.m_strPrinterName = L"NoSuchPrinter";
    printInfo.m_strDriverName = L"winspool";
    const int years = Doc()->m_nYears;
    View()->PrintJob(&printInfo);
    ASSERT_EQ(1u, services.messages.size());
    EXPECT_STREQ(L"Could not start print job.", services.messages[0].GetString());
    EXPECT_EQ(years, Doc()->m_nYears);
}

}  // namespace
