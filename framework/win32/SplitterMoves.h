#pragma once

#include "framework/core/SplitAxis.h"
#include "framework/platform/win32/Win32Api.h"

// The splitter's children moved to their places in one pass, so the screen
// changes once; one by one where the system cannot gather the moves.
class CSplitterMoves
{
public:
    // nCount: how many windows are about to move.
    explicit CSplitterMoves(int nCount) : m_hdwp(::BeginDeferWindowPos(nCount)) {}
    ~CSplitterMoves() { End(); }
    CSplitterMoves(const CSplitterMoves&) = delete;
    CSplitterMoves& operator=(const CSplitterMoves&) = delete;

    // Puts hWnd (when there is one) at rc of its parent's client, an empty size for an inverted one.
    void Place(HWND hWnd, const SplitterRect& rc);
    // Carries out the moves gathered so far.
    void End();

private:
    HDWP m_hdwp;
};
