/*
 * Finds the handler for a command or message by walking message maps from the most derived class
 * to its bases. OnCmdMsg starts from the virtual GetMessageMap, takes the entry FindEntry returns
 * and calls it according to its signature. CCmdTarget's own empty map ends the chain.
 */
#include "framework/core/CmdTarget.h"

#include "framework/core/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

const AFX_MSGMAP_ENTRY g_noEntries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP map = {nullptr, &g_noEntries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID)
{
    // Derived maps are searched first, so their entry hides a matching one in a base map. The null
    // pfnGetBaseMap of the root map stops the walk.
    for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->nSig != AfxSig_end; ++e)
        {
            if (e->nMessage != nMessage)
                continue;
            // Other messages match on the number alone; code and ID range matter only for
            // commands.
            if (nMessage != AFX_WM_COMMAND)
                return e;
            if (e->nCode == nCode && nID >= e->nID && nID <= e->nLastID)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), AFX_WM_COMMAND, nCode, nID);
    if (e == nullptr)
        return FALSE;
    // A probe stops here, before the switch, so no handler runs and the signature is not checked.
    if (pHandlerInfo != nullptr)
    {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    switch (e->nSig)
    {
    case AfxSig_cmd:
        (this->*e->pfn)();
        return TRUE;
    case AfxSig_cmdRange:
        (this->*AfxHandlerAs<void (CCmdTarget::*)(UINT)>(e->pfn))(nID);
        return TRUE;
    case AfxSig_cmdUI:
    {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // Cleared first because the same CCmdUI may arrive with the flag set by an earlier
        // handler. A handler that calls ContinueRouting makes this return FALSE, as if nothing had
        // handled the update.
        pCmdUI->m_bContinueRouting = FALSE;
        (this->*AfxHandlerAs<void (CCmdTarget::*)(CCmdUI*)>(e->pfn))(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    default:
        return FALSE;
    }
}
