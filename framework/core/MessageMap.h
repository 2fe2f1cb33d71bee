#pragma once

#include <cstring>

#include "framework/core/Types.h"

class CCmdTarget;
class CCmdUI;

typedef void (CCmdTarget::*AFX_PMSG)();

// How a message-map entry's handler is called. The window messages' kinds are
// dispatched by the window layer; commands and updates by CCmdTarget.
enum AfxSig : UINT
{
    AfxSig_end = 0,
    AfxSig_cmd,        // void ()                       command
    AfxSig_cmdRange,   // void (UINT nID)               range of commands
    AfxSig_cmdUI,      // void (CCmdUI*)                command update
    AfxSig_windowBase  // first kind reserved for window messages
};

// Notification codes of command routing.
enum : UINT
{
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = 0xFFFFFFFFu
};

// Message number that marks command entries; the same as Win32's WM_COMMAND.
constexpr UINT AFX_WM_COMMAND = 0x0111;

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;  // AFX_WM_COMMAND for commands and updates, else a window message
    UINT nCode;     // CN_COMMAND or CN_UPDATE_COMMAND_UI for commands
    UINT nID;       // first command id
    UINT nLastID;   // last command id (same as nID for one command)
    UINT nSig;      // an AfxSig value
    AFX_PMSG pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Casts a stored handler back to the kind of function its entry names.
template <class TFunction>
TFunction AfxHandlerAs(AFX_PMSG pfn)
{
    static_assert(sizeof(TFunction) == sizeof(AFX_PMSG));
    TFunction f;
    std::memcpy(&f, &pfn, sizeof(f));
    return f;
}

#define DECLARE_MESSAGE_MAP()                                     \
protected:                                                        \
    static const AFX_MSGMAP* GetThisMessageMap();                 \
    const AFX_MSGMAP* GetMessageMap() const override;

// The table stores every handler as AFX_PMSG and the dispatcher casts it back
// to the kind its entry names, so the cast warning is off inside the table.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                    \
    _Pragma("GCC diagnostic push")                                \
    _Pragma("GCC diagnostic ignored \"-Wcast-function-type\"")    \
    const AFX_MSGMAP* theClass::GetMessageMap() const             \
    {                                                             \
        return GetThisMessageMap();                               \
    }                                                             \
    const AFX_MSGMAP* theClass::GetThisMessageMap()               \
    {                                                             \
        using ThisClass [[maybe_unused]] = theClass;              \
        using TheBaseClass = baseClass;                           \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                         \
    {0, 0, 0, 0, AfxSig_end, nullptr}};                           \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                           \
    }                                                             \
    _Pragma("GCC diagnostic pop")

// Turns a member of the class being mapped into the stored pointer, checking its type.
#define AFX_MAP_PMSG(type, memberFxn) \
    reinterpret_cast<AFX_PMSG>(static_cast<type>(&ThisClass::memberFxn))

#define ON_COMMAND(id, memberFxn) \
    {AFX_WM_COMMAND, CN_COMMAND, (id), (id), AfxSig_cmd, AFX_MAP_PMSG(void (CCmdTarget::*)(), memberFxn)},

#define ON_COMMAND_RANGE(id, idLast, memberFxn)                          \
    {AFX_WM_COMMAND, CN_COMMAND, (id), (idLast), AfxSig_cmdRange,        \
     AFX_MAP_PMSG(void (CCmdTarget::*)(UINT), memberFxn)},

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                              \
    {AFX_WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (id), AfxSig_cmdUI,     \
     AFX_MAP_PMSG(void (CCmdTarget::*)(CCmdUI*), memberFxn)},

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                \
    {AFX_WM_COMMAND, CN_UPDATE_COMMAND_UI, (id), (idLast), AfxSig_cmdUI, \
     AFX_MAP_PMSG(void (CCmdTarget::*)(CCmdUI*), memberFxn)},
