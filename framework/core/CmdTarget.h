#pragma once

#include "framework/core/MessageMap.h"
#include "framework/core/Object.h"

// What a command probe learns: whether some target has a handler for the command.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget = nullptr;
};

// An object that receives commands through its message map.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Looks the command up in this object's message map and its base maps and
    // runs the handler. nCode is CN_COMMAND or CN_UPDATE_COMMAND_UI; for an
    // update pExtra is the CCmdUI. With pHandlerInfo given, a command handler
    // is only looked for, not called. Returns TRUE when handled.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry for the message (and, for commands, code and id) in the map chain.
    static const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);
};
