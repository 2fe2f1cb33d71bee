/*
 * Keeps the handle-to-object links in one table per thread, so a window linked on one thread is
 * not found from another.
 */
#include "framework/win32/WndMap.h"

#include <unordered_map>

namespace {

std::unordered_map<HWND, CWnd*>& WindowObjects()
{
    thread_local std::unordered_map<HWND, CWnd*> objects;
    return objects;
}

}  // namespace

CWnd* CWndMap::Lookup(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    const auto& objects = WindowObjects();
    const auto it = objects.find(hWnd);
    return it != objects.end() ? it->second : nullptr;
}

void CWndMap::Link(HWND hWnd, CWnd* pWnd)
{
    WindowObjects()[hWnd] = pWnd;
}

void CWndMap::Unlink(HWND hWnd, const CWnd* pWnd)
{
    auto& objects = WindowObjects();
    const auto it = objects.find(hWnd);
    // A handle since linked to another object keeps that newer link.
    if (it != objects.end() && it->second == pWnd)
        objects.erase(it);
}
