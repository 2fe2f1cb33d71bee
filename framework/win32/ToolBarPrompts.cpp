/*
 * Answers a tool tip's request for text and keeps a message line in step with the button under the
 * mouse. The tip's text goes back in the notification itself, the prompt as a message to the
 * target window.
 */
#include "framework/win32/ToolBarPrompts.h"

#include <commctrl.h>

#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/MessageLine.h"

namespace {

// The command of the tool a tip is for.
UINT TipCommand(UINT_PTR idFrom, UINT uFlags)
{
    // The tool is named by its window here, so its control ID gives the command.
    if (uFlags & TTF_IDISHWND)
        idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(idFrom)));
    return static_cast<UINT>(idFrom);
}

}  // namespace

void CToolBarPrompts::FillTipText(NMHDR* pNMHDR)
{
    if (pNMHDR->code == TTN_GETDISPINFOW)
    {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        if (!CMessageLine::GetTipText(TipCommand(pNMHDR->idFrom, pInfo->uFlags), m_strTip))
            m_strTip.Empty();
        pInfo->szText[0] = 0;
        pInfo->hinst = nullptr;
        // The tip is given a pointer, not a copy, so the text lives in a member that outlasts this
        // call.
        pInfo->lpszText = const_cast<LPWSTR>(m_strTip.GetString());
    }
    else
    {
        auto* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        if (!CMessageLine::GetTipText(TipCommand(pNMHDR->idFrom, pInfo->uFlags), m_strTip))
            m_strTip.Empty();
        pInfo->hinst = nullptr;
        pInfo->szText[0] = 0;
        ::WideCharToMultiByte(CP_ACP, 0, m_strTip.GetString(), -1, pInfo->szText, sizeof(pInfo->szText), nullptr,
                              nullptr);
        // A text too long for szText is converted without a terminator, so the last byte is set by
        // hand.
        pInfo->szText[sizeof(pInfo->szText) - 1] = 0;
        pInfo->lpszText = pInfo->szText;
    }
}

void CToolBarPrompts::SetFlyBy(HWND hBar, HWND hTarget, UINT nID)
{
    if (nID == m_nFlyById)
        return;
    m_nFlyById = nID;
    if (hTarget == nullptr)
        return;
    if (nID != 0)
    {
        // Told when the mouse leaves, so the prompt goes with it.
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, hBar, 0};
        ::TrackMouseEvent(&tme);
        ::SendMessageW(hTarget, WM_KV_SETMESSAGESTRING, nID, 0);
    }
    else
    {
        ::SendMessageW(hTarget, WM_KV_POPMESSAGESTRING, 0, 0);
    }
}
