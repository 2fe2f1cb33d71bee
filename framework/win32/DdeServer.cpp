/*
 * Answers DDE conversations through three message handlers that share two global atoms, which
 * Enable adds and the destructor deletes. Until Enable has run, OnInitiate ignores clients. An
 * execute request is unpacked, its text is copied out of the client's block and run through the
 * executor, and the result goes back in an acknowledgement.
 */
#include "framework/win32/DdeServer.h"

#include <dde.h>

#include <string>

namespace {

constexpr LPCWSTR kSystemTopic = L"system";
constexpr UINT kAckPositive = 0x8000;  // fAck of the DDEACK word

// The command text of a WM_DDE_EXECUTE block, read within the block's own
// size, whatever the client put in it.
std::wstring CommandText(HWND hClient, HGLOBAL hCommands, bool& rRead)
{
    std::wstring text;
    rRead = false;
    const SIZE_T bytes = hCommands != nullptr ? ::GlobalSize(hCommands) : 0;
    const void* p = bytes > 0 ? ::GlobalLock(hCommands) : nullptr;
    if (p == nullptr)
        return text;
    if (::IsWindowUnicode(hClient))
    {
        const auto* w = static_cast<const wchar_t*>(p);
        // Counts whole characters only: a block of 7 bytes gives 3, and the odd byte is not read.
        // A block without a terminator is read up to this count.
        const size_t n = bytes / sizeof(wchar_t);
        size_t len = 0;
        while (len < n && w[len] != 0)
            ++len;
        text.assign(w, len);
    }
    else
    {
        const auto* a = static_cast<const char*>(p);
        size_t len = 0;
        while (len < bytes && a[len] != 0)
            ++len;
        // The first call only measures. Since len leaves out the terminator, so does wn, and an
        // empty command gives 0.
        const int wn = ::MultiByteToWideChar(CP_ACP, 0, a, static_cast<int>(len), nullptr, 0);
        text.resize(static_cast<size_t>(wn));
        ::MultiByteToWideChar(CP_ACP, 0, a, static_cast<int>(len), text.data(), wn);
    }
    ::GlobalUnlock(hCommands);
    // Set for an empty command too, which tells it from a block that could not be locked.
    rRead = true;
    return text;
}

}  // namespace

CDdeServer::~CDdeServer()
{
    if (m_atomService != 0)
        ::GlobalDeleteAtom(m_atomService);
    if (m_atomTopic != 0)
        ::GlobalDeleteAtom(m_atomTopic);
}

void CDdeServer::Enable(LPCTSTR pszService)
{
    // Global atoms are reference counted, so each is added once to match the single delete in the
    // destructor.
    if (m_atomService == 0)
        m_atomService = ::GlobalAddAtomW(pszService);
    if (m_atomTopic == 0)
        m_atomTopic = ::GlobalAddAtomW(kSystemTopic);
}

LRESULT CDdeServer::OnInitiate(HWND hServer, WPARAM wParam, LPARAM lParam) const
{
    if (m_atomService == 0)
        return 0;
    const ATOM aService = LOWORD(lParam);
    const ATOM aTopic = HIWORD(lParam);
    // A zero atom matches anything: service 0 with the system topic is answered, this service with
    // another topic is not.
    if ((aService != 0 && aService != m_atomService) || (aTopic != 0 && aTopic != m_atomTopic))
        return 0;
    // The client deletes the atoms of the answer; these are references of its own.
    wchar_t name[256] = L"";
    ::GlobalGetAtomNameW(m_atomService, name, 256);
    ::SendMessageW(reinterpret_cast<HWND>(wParam), WM_DDE_ACK, reinterpret_cast<WPARAM>(hServer),
                   MAKELPARAM(::GlobalAddAtomW(name), ::GlobalAddAtomW(kSystemTopic)));
    return 0;
}

LRESULT CDdeServer::OnExecute(HWND hServer, WPARAM wParam, LPARAM lParam, const Executor& execute) const
{
    HWND hClient = reinterpret_cast<HWND>(wParam);
    UINT_PTR unused = 0, hi = 0;
    ::UnpackDDElParam(WM_DDE_EXECUTE, lParam, &unused, &hi);
    bool bRead = false;
    const std::wstring text = CommandText(hClient, reinterpret_cast<HGLOBAL>(hi), bRead);
    // The executor runs only if the server is not refusing and the text was read. A command that
    // is not run is still acknowledged below, because the client waits for the answer before it
    // frees its block.
    const BOOL ok = !m_bRefusing && bRead && execute && execute(text.c_str());
    ::PostMessageW(hClient, WM_DDE_ACK, reinterpret_cast<WPARAM>(hServer),
                   ::ReuseDDElParam(lParam, WM_DDE_EXECUTE, WM_DDE_ACK, ok ? kAckPositive : 0, hi));
    return 0;
}

LRESULT CDdeServer::OnTerminate(HWND hServer, WPARAM wParam) const
{
    ::PostMessageW(reinterpret_cast<HWND>(wParam), WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(hServer), 0);
    return 0;
}
