// A DDE client as the shell is one: connects to SERVICE on TOPIC and sends
// one execute request. Exit status 0 when the server accepted it, 1 when it
// refused it, 2 when no server answered, 3 when it gave no answer in time.
//
//   kestovar_dde_execute SERVICE TOPIC COMMAND

#include <windows.h>

#include <ddeml.h>

#include <cwchar>

namespace {

HDDEDATA CALLBACK Callback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4)
    {
        std::fwprintf(stderr, L"usage: kestovar_dde_execute SERVICE TOPIC COMMAND\n");
        return 2;
    }
    DWORD inst = 0;
    if (::DdeInitializeW(&inst, Callback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return 2;
    HSZ service = ::DdeCreateStringHandleW(inst, argv[1], CP_WINUNICODE);
    HSZ topic = ::DdeCreateStringHandleW(inst, argv[2], CP_WINUNICODE);
    int status = 2;
    // The server may still be starting: try for a few seconds.
    for (int attempt = 0; attempt < 20 && status == 2; ++attempt)
    {
        HCONV conv = ::DdeConnect(inst, service, topic, nullptr);
        if (conv == nullptr)
        {
            ::Sleep(250);
            continue;
        }
        const DWORD bytes = static_cast<DWORD>((std::wcslen(argv[3]) + 1) * sizeof(wchar_t));
        DWORD result = 0;
        HDDEDATA reply = ::DdeClientTransaction(reinterpret_cast<BYTE*>(argv[3]), bytes, conv, nullptr, CF_UNICODETEXT,
                                                XTYP_EXECUTE, 10000, &result);
        if (reply != nullptr)
            status = 0;
        else
            status = ::DdeGetLastError(inst) == DMLERR_EXECACKTIMEOUT ? 3 : 1;
        ::DdeDisconnect(conv);
    }
    ::DdeFreeStringHandle(inst, service);
    ::DdeFreeStringHandle(inst, topic);
    ::DdeUninitialize(inst);
    return status;
}
