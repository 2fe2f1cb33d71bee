// The command line. The input, read as UTF-16 text, is parsed twice with the
// same result. The arguments it splits into, quoted again by the system's
// rules and joined by blanks drawn from the input, split into the same
// arguments. The file name is the first parameter; no more slots are filled
// than there are parameters, each from one of them; with "/pt" the only
// switch, the three parameters after it (other than the file name) are
// printer, driver and port, empty ones included.

#include <vector>

#include "framework/core/CommandLineInfo.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Text = std::basic_string<TCHAR>;

struct Call
{
    Text param;
    bool flag;
    bool last;

    bool operator==(const Call&) const = default;
};

// Records each argument as it reaches ParseParam.
class RecordingInfo : public CCommandLineInfo
{
public:
    void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast) override
    {
        calls.push_back({Text(CString(pszParam).Std()), bFlag != FALSE, bLast != FALSE});
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
    }

    std::vector<Call> calls;
};

bool SameResult(const CCommandLineInfo& a, const CCommandLineInfo& b)
{
    return a.m_nShellCommand == b.m_nShellCommand && a.m_bShowSplash == b.m_bShowSplash &&
           a.m_bRunEmbedded == b.m_bRunEmbedded && a.m_bRunAutomated == b.m_bRunAutomated &&
           a.m_strFileName == b.m_strFileName && a.m_strPrinterName == b.m_strPrinterName &&
           a.m_strDriverName == b.m_strDriverName && a.m_strPortName == b.m_strPortName;
}

// The argument as a command line writes it: bare when it can be, otherwise in
// quotes, with each quote escaped and the backslashes before a quote doubled.
Text Quote(const Text& arg, bool bare)
{
    if (bare && !arg.empty() && arg.find_first_of(_T(" \t\"")) == Text::npos)
        return arg;
    Text t = _T("\"");
    std::size_t slashes = 0;
    for (TCHAR ch : arg)
    {
        if (ch == '\\')
        {
            ++slashes;
            continue;
        }
        if (ch == '"')
            slashes = slashes * 2 + 1;
        t.append(slashes, TCHAR('\\'));
        slashes = 0;
        t += ch;
    }
    t.append(slashes * 2, TCHAR('\\'));
    return t + _T("\"");
}

void CheckSlots(const RecordingInfo& info)
{
    std::vector<Text> params;
    std::vector<std::size_t> flags;
    for (std::size_t i = 0; i < info.calls.size(); ++i)
    {
        if (info.calls[i].flag)
            flags.push_back(i);
        else
            params.push_back(info.calls[i].param);
    }
    const Text file = params.empty() ? Text() : params[0];
    FUZZ_CHECK(info.m_strFileName.Std() == file);

    const CString* slots[] = {&info.m_strPrinterName, &info.m_strDriverName, &info.m_strPortName};
    std::size_t filled = info.m_strFileName.IsEmpty() ? 0 : 1;
    for (const CString* slot : slots)
    {
        if (slot->IsEmpty())
            continue;
        ++filled;
        bool fromParam = false;
        for (const Text& p : params)
            fromParam = fromParam || slot->Std() == p;
        FUZZ_CHECK(fromParam);
    }
    FUZZ_CHECK(filled <= params.size());
    // A file to open is opened unless a switch asked for something else.
    FUZZ_CHECK(info.m_nShellCommand != CCommandLineInfo::FileNew || file.empty());

    if (flags.empty())
    {
        FUZZ_CHECK(info.m_nShellCommand ==
                   (file.empty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen));
        for (const CString* slot : slots)
            FUZZ_CHECK(slot->IsEmpty());
    }
    else if (flags.size() == 1 && info.calls[flags[0]].param == _T("pt"))
    {
        FUZZ_CHECK(info.m_nShellCommand == CCommandLineInfo::FilePrintTo);
        std::vector<Text> after;
        bool fileSeen = false;
        for (std::size_t i = 0; i < info.calls.size(); ++i)
        {
            if (info.calls[i].flag)
                continue;
            if (!fileSeen)
                fileSeen = true;
            else if (i > flags[0])
                after.push_back(info.calls[i].param);
        }
        after.resize(3);
        for (std::size_t k = 0; k < 3; ++k)
            FUZZ_CHECK(slots[k]->Std() == after[k]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Text line = UpToNul(Utf16Units(data, size));
    RecordingInfo info;
    info.ParseCommandLine(line.c_str());
    RecordingInfo again;
    again.ParseCommandLine(line.c_str());
    FUZZ_CHECK(again.calls == info.calls && SameResult(again, info));

    for (std::size_t i = 0; i < info.calls.size(); ++i)
    {
        FUZZ_CHECK(info.calls[i].last == (i + 1 == info.calls.size()));
        // A parameter never looks like a switch: that one would have been taken as a switch.
        const Text& p = info.calls[i].param;
        FUZZ_CHECK(info.calls[i].flag || p.empty() || (p[0] != '-' && p[0] != '/'));
    }
    if (info.calls.empty())
        FUZZ_CHECK(info.m_nShellCommand == CCommandLineInfo::FileNew);
    CheckSlots(info);

    // The same arguments written out again, in other quoting and spacing.
    Text rewritten;
    std::size_t next = 0;
    auto byte = [&]() { return size == 0 ? 0 : data[next++ % size]; };
    for (const Call& c : info.calls)
    {
        for (int n = byte() % 3; n > 0; --n)
            rewritten += (byte() & 1) ? TCHAR('\t') : TCHAR(' ');
        if (!rewritten.empty() && rewritten.back() != ' ' && rewritten.back() != '\t')
            rewritten += TCHAR(' ');
        rewritten += Quote(c.flag ? ((byte() & 1) ? _T("-") : _T("/")) + c.param : c.param, (byte() & 1) != 0);
    }
    RecordingInfo reparsed;
    reparsed.ParseCommandLine(rewritten.c_str());
    FUZZ_CHECK(reparsed.calls == info.calls && SameResult(reparsed, info));
    return 0;
}
