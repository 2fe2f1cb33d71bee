#include "framework/win32/SplitterWnd.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "framework/win32/FrameWnd.h"
#include "framework/core/FrameworkIds.h"
#include "framework/win32/FrameworkMessages.h"
#include "framework/win32/ScrollView.h"
#include "framework/win32/View.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

namespace {

constexpr int kSplitBar = 7;  // width of a split bar between two panes' edges, pixels
constexpr int kSplitBox = 7;  // thickness of a split box beside a scroll bar, pixels
constexpr int kKeyStep = 8;   // tracker movement per arrow key, pixels
constexpr DWORD kPlaceSettleMs = 250;  // how long reports of the cursor's earlier places are ignored

enum : unsigned
{
    kRow = 1,  // the bar between rows (moves up and down)
    kCol = 2,  // the bar between columns (moves left and right)
};

// The layout along one direction: columns along x, rows along y.
struct Track
{
    int count = 0;
    int paneStart[2] = {};
    int paneSize[2] = {};
    int barStart = 0;    // the split bar after the first pane, when there are two
    int stripStart = 0;  // where the scroll-bar strip of the last pane begins
    int strip = 0;       // its width: the other direction's scroll bars
    int interior = 0;    // room for the panes themselves, without edges, bar and strip
};

Track Measure(int extent, int strip, int count, int firstSize, int edge)
{
    Track t;
    t.count = count;
    t.strip = strip;
    t.interior = std::max(0, extent - strip - count * 2 * edge - (count - 1) * kSplitBar);
    if (count == 1)
    {
        t.paneSize[0] = t.interior;
    }
    else
    {
        t.paneSize[0] = std::clamp(firstSize, 0, t.interior);
        t.paneSize[1] = t.interior - t.paneSize[0];
    }
    int pos = 0;
    for (int i = 0; i < count; ++i)
    {
        t.paneStart[i] = pos + edge;
        pos = t.paneStart[i] + t.paneSize[i] + edge;
        if (i + 1 < count)
        {
            t.barStart = pos;
            pos += kSplitBar;
        }
    }
    t.stripStart = t.paneStart[count - 1] + t.paneSize[count - 1];
    return t;
}

// The room a split into two leaves for both panes together.
int InteriorOfTwo(int extent, int strip, int edge)
{
    return std::max(0, extent - strip - 4 * edge - kSplitBar);
}

HBRUSH CreateHalftoneBrush()
{
    WORD bits[8];
    for (int i = 0; i < 8; ++i)
        bits[i] = static_cast<WORD>((i & 1) ? 0xAAAA : 0x5555);
    HBITMAP hbm = ::CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH hbr = ::CreatePatternBrush(hbm);
    ::DeleteObject(hbm);
    return hbr;
}

}  // namespace

struct CSplitterWnd::Impl
{
    explicit Impl(CSplitterWnd& wnd) : w(wnd) {}
    ~Impl()
    {
        if (hHalftone != nullptr)
            ::DeleteObject(hHalftone);
    }

    CSplitterWnd& w;
    bool hasVBar = false;
    bool hasHBar = false;
    bool dynamic = false;
    int firstRow = 0;  // height of the first row's pane while there are two rows
    int firstCol = 0;  // width of the first column's pane while there are two columns
    std::vector<HWND> vBars;  // one per row
    std::vector<HWND> hBars;  // one per column
    HBRUSH hHalftone = nullptr;

    // Tracking of the split bars.
    bool tracking = false;
    bool keyboard = false;  // started by DoKeyboardSplit: the mouse moves without a button, a click ends
    unsigned parts = 0;     // kRow, kCol
    bool newRow = false;    // the row tracker makes a new row rather than moving the bar
    bool newCol = false;
    CPoint tracker;         // x: left of the column tracker; y: top of the row tracker
    CPoint grab;            // the mouse relative to the tracker
    CPoint mouse;           // the last mouse position, client pixels
    std::vector<CPoint> placed;  // where tracking put the cursor since the user last moved it
    DWORD placedAt = 0;          // when it last did, GetTickCount
    bool shown = false;     // the tracker is drawn on the screen
    HWND hFocusBefore = nullptr;

    static int Edge() { return ::GetSystemMetrics(SM_CXEDGE); }

    CSize Client() const
    {
        CRect rc;
        w.GetClientRect(&rc);
        return rc.Size();
    }
    // The strip of vertical scroll bars (and the row split box) at the right.
    int VStrip() const { return hasVBar || (dynamic && w.m_nMaxRows > 1) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0; }
    int HStrip() const { return hasHBar || (dynamic && w.m_nMaxCols > 1) ? ::GetSystemMetrics(SM_CYHSCROLL) : 0; }
    Track Cols() const { return Measure(Client().cx, VStrip(), w.m_nCols, firstCol, Edge()); }
    Track Rows() const { return Measure(Client().cy, HStrip(), w.m_nRows, firstRow, Edge()); }

    CRect PaneRect(int row, int col) const
    {
        const Track c = Cols();
        const Track r = Rows();
        return CRect(c.paneStart[col], r.paneStart[row], c.paneStart[col] + c.paneSize[col],
                     r.paneStart[row] + r.paneSize[row]);
    }
    // The pane with its sunken edge, and the scroll bars of the last row and column.
    CRect CellRect(int row, int col) const
    {
        const Track c = Cols();
        const Track r = Rows();
        CRect rc = PaneRect(row, col);
        if (col == c.count - 1)
            rc.right += c.strip;
        if (row == r.count - 1)
            rc.bottom += r.strip;
        rc.InflateRect(Edge(), Edge());
        return rc;
    }
    bool HasRowBox() const { return dynamic && w.m_nRows < w.m_nMaxRows && VStrip() > 0; }
    bool HasColBox() const { return dynamic && w.m_nCols < w.m_nMaxCols && HStrip() > 0; }
    CRect RowBoxRect() const
    {
        if (!HasRowBox())
            return CRect();
        const Track c = Cols();
        const Track r = Rows();
        return CRect(c.stripStart, r.paneStart[0], c.stripStart + c.strip,
                     r.paneStart[0] + std::min(kSplitBox, r.paneSize[0]));
    }
    CRect ColBoxRect() const
    {
        if (!HasColBox())
            return CRect();
        const Track c = Cols();
        const Track r = Rows();
        return CRect(c.paneStart[0], r.stripStart, c.paneStart[0] + std::min(kSplitBox, c.paneSize[0]),
                     r.stripStart + r.strip);
    }
    CRect VBarRect(int row) const
    {
        const Track c = Cols();
        const Track r = Rows();
        CRect rc(c.stripStart, r.paneStart[row], c.stripStart + c.strip, r.paneStart[row] + r.paneSize[row]);
        if (row == 0 && HasRowBox())
            rc.top = std::min(rc.bottom, rc.top + kSplitBox);
        return rc;
    }
    CRect HBarRect(int col) const
    {
        const Track c = Cols();
        const Track r = Rows();
        CRect rc(c.paneStart[col], r.stripStart, c.paneStart[col] + c.paneSize[col], r.stripStart + r.strip);
        if (col == 0 && HasColBox())
            rc.left = std::min(rc.right, rc.left + kSplitBox);
        return rc;
    }
    CRect RowBarRect() const
    {
        const Track r = Rows();
        return CRect(0, r.barStart, Client().cx, r.barStart + kSplitBar);
    }
    CRect ColBarRect() const
    {
        const Track c = Cols();
        return CRect(c.barStart, 0, c.barStart + kSplitBar, Client().cy);
    }

    // What a press at pt would drag: kRow, kCol or both, and whether it starts a new split.
    unsigned HitTest(CPoint pt, bool& bNewRow, bool& bNewCol) const
    {
        bNewRow = bNewCol = false;
        if (RowBoxRect().PtInRect(pt))
        {
            bNewRow = true;
            return kRow;
        }
        if (ColBoxRect().PtInRect(pt))
        {
            bNewCol = true;
            return kCol;
        }
        unsigned hit = 0;
        if (w.m_nRows > 1 && RowBarRect().PtInRect(pt))
            hit |= kRow;
        if (w.m_nCols > 1 && ColBarRect().PtInRect(pt))
            hit |= kCol;
        return hit;
    }

    static HCURSOR CursorFor(unsigned what)
    {
        LPCWSTR id = what == (kRow | kCol) ? IDC_SIZEALL : what == kRow ? IDC_SIZENS : IDC_SIZEWE;
        return ::LoadCursorW(nullptr, id);
    }

    // Highest top of the row tracker and left of the column tracker.
    int RowLimit() const { return std::max(0, static_cast<int>(Client().cy) - HStrip() - kSplitBar); }
    int ColLimit() const { return std::max(0, static_cast<int>(Client().cx) - VStrip() - kSplitBar); }

    HWND CreateBar(bool bVert, int index) const
    {
        const UINT id = (bVert ? AFX_IDW_VSCROLL_FIRST : AFX_IDW_HSCROLL_FIRST) + index;
        HWND hBar = ::CreateWindowExW(0, L"SCROLLBAR", nullptr,
                                      WS_CHILD | WS_VISIBLE | (bVert ? SBS_VERT : SBS_HORZ), 0, 0, 0, 0,
                                      w.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                      ::GetModuleHandleW(nullptr), nullptr);
        if (hBar != nullptr)
        {
            // Disabled until a pane gives it an extent.
            SCROLLINFO si = {sizeof(si), SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 1, 0, 0};
            ::SetScrollInfo(hBar, SB_CTL, &si, FALSE);
        }
        return hBar;
    }

    // A new view of the splitter's class for pane (row, col), made like the
    // first one: the runtime class creates the object, the window joins the
    // context's document.
    CWnd* CreatePane(int row, int col, CCreateContext* pContext) const
    {
        if (w.m_pViewClass == nullptr)
            return nullptr;
        auto* pPane = static_cast<CWnd*>(w.m_pViewClass->CreateObjectOf(RUNTIME_CLASS(CWnd)));
        if (pPane == nullptr)
            return nullptr;
        if (!pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, PaneRect(row, col), &w, w.IdFromRowCol(row, col),
                           pContext))
            return nullptr;  // the view deleted itself with its window
        // The splitter draws the panes' edges; a pane keeps none of its own.
        const LONG_PTR ex = ::GetWindowLongPtrW(pPane->m_hWnd, GWL_EXSTYLE);
        if (ex & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE))
        {
            ::SetWindowLongPtrW(pPane->m_hWnd, GWL_EXSTYLE,
                                ex & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE));
            ::SetWindowPos(pPane->m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        return pPane;
    }

    // What a pane split off from pSource is created with: same class, same document.
    CCreateContext ContextFrom(CWnd* pSource) const
    {
        CCreateContext context = w.m_context;
        context.m_pNewViewClass = w.m_pViewClass;
        if (pSource != nullptr && pSource->IsKindOf(RUNTIME_CLASS(CView)))
        {
            context.m_pCurrentDoc = static_cast<CView*>(pSource)->GetDocument();
            context.m_pLastView = static_cast<CView*>(pSource);
        }
        context.m_pCurrentFrame = w.GetParentFrame();
        return context;
    }

    // A new pane starts its life: its initial update, then the place its source shows.
    static void StartPane(CWnd* pPane, CWnd* pSource)
    {
        pPane->SendMessage(WM_KV_INITIALUPDATE);
        if (pSource != nullptr && pSource->IsKindOf(RUNTIME_CLASS(CScrollView)) &&
            pPane->IsKindOf(RUNTIME_CLASS(CScrollView)))
            static_cast<CScrollView*>(pPane)->ScrollToPosition(static_cast<CScrollView*>(pSource)->GetScrollPosition());
    }

    // Before panes go: the active view (and the focus) moves to the pane that stays in their place.
    void LeavePanes(bool bRow, int index)
    {
        const int keep = index == 0 ? 1 : 0;
        CFrameWnd* pFrame = w.GetParentFrame();
        CView* pActive = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
        int row = 0;
        int col = 0;
        if (pActive != nullptr && w.IsChildPane(pActive, &row, &col) && (bRow ? row : col) == index)
        {
            CWnd* pNext = bRow ? w.GetPane(keep, col) : w.GetPane(row, keep);
            if (pNext != nullptr && pNext->IsKindOf(RUNTIME_CLASS(CView)))
                pFrame->SetActiveView(static_cast<CView*>(pNext));
        }
        CWnd* pFocus = CWnd::FromHandle(::GetFocus());
        if (pFocus != nullptr && w.IsChildPane(pFocus, &row, &col) && (bRow ? row : col) == index)
        {
            CWnd* pNext = bRow ? w.GetPane(keep, col) : w.GetPane(row, keep);
            if (pNext != nullptr)
                pNext->SetFocus();
        }
    }

    // The tracker, inverted through a halftone, over everything the splitter
    // holds; drawing it twice takes it away. With a clip, only that part.
    void InvertTracker(const RECT* pClip, bool bClipChildren) const
    {
        HDC hdc = ::GetDCEx(w.m_hWnd, nullptr, DCX_CACHE | (bClipChildren ? DCX_CLIPCHILDREN : 0));
        if (hdc == nullptr)
            return;
        if (pClip != nullptr)
            ::IntersectClipRect(hdc, pClip->left, pClip->top, pClip->right, pClip->bottom);
        HGDIOBJ hOld = ::SelectObject(hdc, hHalftone);
        const CSize client = Client();
        CRect rowRect(0, tracker.y, client.cx, tracker.y + kSplitBar);
        CRect colRect(tracker.x, 0, tracker.x + kSplitBar, client.cy);
        if (parts & kRow)
            ::PatBlt(hdc, rowRect.left, rowRect.top, rowRect.Width(), rowRect.Height(), PATINVERT);
        if (parts & kCol)
        {
            // Where the two cross, the row tracker has inverted already.
            if (parts & kRow)
            {
                ::PatBlt(hdc, colRect.left, 0, colRect.Width(), rowRect.top, PATINVERT);
                ::PatBlt(hdc, colRect.left, rowRect.bottom, colRect.Width(), client.cy - rowRect.bottom, PATINVERT);
            }
            else
            {
                ::PatBlt(hdc, colRect.left, colRect.top, colRect.Width(), colRect.Height(), PATINVERT);
            }
        }
        ::SelectObject(hdc, hOld);
        ::ReleaseDC(w.m_hWnd, hdc);
    }

    void ShowTracker(bool bShow)
    {
        if (shown == bShow)
            return;
        InvertTracker(nullptr, false);
        shown = bShow;
    }

    void StartTracking(unsigned what, CPoint pt, bool bKeyboard, bool bNewRow, bool bNewCol)
    {
        if (tracking || what == 0)
            return;
        if (hHalftone == nullptr)
            hHalftone = CreateHalftoneBrush();
        tracking = true;
        keyboard = bKeyboard;
        parts = what;
        newRow = bNewRow;
        newCol = bNewCol;
        const Track r = Rows();
        const Track c = Cols();
        tracker = CPoint(0, 0);
        if (parts & kRow)
            tracker.y = newRow ? (bKeyboard ? RowLimit() / 2 : RowBoxRect().top) : r.barStart;
        if (parts & kCol)
            tracker.x = newCol ? (bKeyboard ? ColLimit() / 2 : ColBoxRect().left) : c.barStart;
        if (bKeyboard)
        {
            // The mouse goes to the middle of the trackers.
            const CSize client = Client();
            pt = CPoint((parts & kCol) ? tracker.x + kSplitBar / 2 : client.cx / 2,
                        (parts & kRow) ? tracker.y + kSplitBar / 2 : client.cy / 2);
            PlaceCursor(pt);
        }
        grab = CPoint(pt.x - tracker.x, pt.y - tracker.y);
        mouse = pt;
        hFocusBefore = ::GetFocus();
        ::SetCapture(w.m_hWnd);
        ::SetFocus(w.m_hWnd);
        ::SetCursor(CursorFor(parts));
        // Whatever waits to be painted is painted before the tracker goes on top.
        ::UpdateWindow(w.m_hWnd);
        ShowTracker(true);
    }

    void PlaceCursor(CPoint pt)
    {
        if (placed.size() >= 16)
            placed.erase(placed.begin());
        placed.push_back(pt);
        placedAt = ::GetTickCount();
        w.ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
    }

    // A mouse move while tracking. After tracking placed the cursor, some
    // systems still report earlier places for a moment; those reports are no
    // moves of the user's.
    void OnMouseMove(CPoint pt)
    {
        if (!placed.empty())
        {
            const bool latest = pt == placed.back();
            const bool earlier = std::find(placed.begin(), placed.end(), pt) != placed.end();
            const bool settling = ::GetTickCount() - placedAt < kPlaceSettleMs;
            if (!latest && (earlier || settling))
                return;
            if (!latest)
                placed.clear();
        }
        MoveTracker(pt);
    }

    void MoveTracker(CPoint pt)
    {
        mouse = pt;
        CPoint next = tracker;
        if (parts & kRow)
            next.y = std::clamp(static_cast<int>(pt.y - grab.y), 0, RowLimit());
        if (parts & kCol)
            next.x = std::clamp(static_cast<int>(pt.x - grab.x), 0, ColLimit());
        ::SetCursor(CursorFor(parts));
        if (next == tracker)
            return;
        const bool wasShown = shown;
        ShowTracker(false);
        tracker = next;
        ShowTracker(wasShown);
    }

    void MoveByKey(int dx, int dy)
    {
        CPoint pt = mouse;
        if (parts & kCol)
            pt.x = tracker.x + grab.x + dx;
        if (parts & kRow)
            pt.y = tracker.y + grab.y + dy;
        MoveTracker(pt);
        if (parts & kCol)
            mouse.x = tracker.x + grab.x;
        if (parts & kRow)
            mouse.y = tracker.y + grab.y;
        PlaceCursor(mouse);
    }

    void EndTracking(bool bAccept)
    {
        if (!tracking)
            return;
        ShowTracker(false);
        tracking = false;
        if (::GetCapture() == w.m_hWnd)
            ::ReleaseCapture();
        // The focus goes back to the active pane, or where it was.
        CFrameWnd* pFrame = w.GetParentFrame();
        CView* pActive = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
        if (pActive != nullptr && w.IsChildPane(pActive, nullptr, nullptr))
            pActive->SetFocus();
        else if (hFocusBefore != nullptr && ::IsWindow(hFocusBefore))
            ::SetFocus(hFocusBefore);
        hFocusBefore = nullptr;
        if (bAccept)
            Apply();
    }

    // Carries out what the trackers show: a new split, a moved bar, or a
    // row or column that became too small taken away.
    void Apply()
    {
        const int edge = Edge();
        const CSize client = Client();
        if (parts & kRow)
        {
            const int first = tracker.y - 2 * edge;
            if (newRow)
            {
                w.SplitRow(first);
            }
            else if (w.m_nRows > 1)
            {
                const int second = InteriorOfTwo(client.cy, HStrip(), edge) - first;
                if (first < w.m_sizeMin.cy)
                    w.DeleteRow(0);
                else if (second < w.m_sizeMin.cy)
                    w.DeleteRow(1);
                else if (first != firstRow)
                {
                    firstRow = first;
                    w.RecalcLayout();
                }
            }
        }
        if (parts & kCol)
        {
            const int first = tracker.x - 2 * edge;
            if (newCol)
            {
                w.SplitColumn(first);
            }
            else if (w.m_nCols > 1)
            {
                const int second = InteriorOfTwo(client.cx, VStrip(), edge) - first;
                if (first < w.m_sizeMin.cx)
                    w.DeleteColumn(0);
                else if (second < w.m_sizeMin.cx)
                    w.DeleteColumn(1);
                else if (first != firstCol)
                {
                    firstCol = first;
                    w.RecalcLayout();
                }
            }
        }
    }

    // Edges, split bars and boxes; the panes and scroll bars paint themselves.
    void Paint(HDC hdc) const
    {
        const CSize client = Client();
        CRect all(0, 0, client.cx, client.cy);
        ::FillRect(hdc, &all, ::GetSysColorBrush(COLOR_3DFACE));
        for (int row = 0; row < w.m_nRows; ++row)
        {
            for (int col = 0; col < w.m_nCols; ++col)
            {
                CRect cell = CellRect(row, col);
                ::DrawEdge(hdc, &cell, EDGE_SUNKEN, BF_RECT);
            }
        }
        // A split bar is a raised ridge of face colour between the panes' edges.
        if (w.m_nRows > 1)
        {
            CRect bar = RowBarRect();
            bar.DeflateRect(0, 1);
            ::DrawEdge(hdc, &bar, BDR_RAISEDINNER, BF_TOP | BF_BOTTOM);
        }
        if (w.m_nCols > 1)
        {
            CRect bar = ColBarRect();
            bar.DeflateRect(1, 0);
            ::DrawEdge(hdc, &bar, BDR_RAISEDINNER, BF_LEFT | BF_RIGHT);
            if (w.m_nRows > 1)
            {
                // Where the bars cross, plain face.
                CRect cross(ColBarRect().left, RowBarRect().top, ColBarRect().right, RowBarRect().bottom);
                ::FillRect(hdc, &cross, ::GetSysColorBrush(COLOR_3DFACE));
            }
        }
        for (CRect box : {RowBoxRect(), ColBoxRect()})
        {
            if (!box.IsRectEmpty())
                ::DrawEdge(hdc, &box, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        }
    }

    void OnPaint()
    {
        // The tracker is lifted off the splitter's own surface while it repaints.
        const bool lift = shown;
        if (lift)
            InvertTracker(nullptr, true);
        PAINTSTRUCT ps;
        HDC hdc = ::BeginPaint(w.m_hWnd, &ps);
        Paint(hdc);
        ::EndPaint(w.m_hWnd, &ps);
        if (lift)
            InvertTracker(nullptr, true);
    }

    void OnKeyDown(UINT nChar)
    {
        switch (nChar)
        {
        case VK_ESCAPE:
            EndTracking(false);
            break;
        case VK_RETURN:
            EndTracking(true);
            break;
        case VK_LEFT:
            MoveByKey(-kKeyStep, 0);
            break;
        case VK_RIGHT:
            MoveByKey(kKeyStep, 0);
            break;
        case VK_UP:
            MoveByKey(0, -kKeyStep);
            break;
        case VK_DOWN:
            MoveByKey(0, kKeyStep);
            break;
        default:
            break;
        }
    }

    // A shared bar's message goes to every pane that shares the bar.
    void OnScrollBar(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        const HWND hBar = reinterpret_cast<HWND>(lParam);
        const std::vector<HWND>& bars = message == WM_VSCROLL ? vBars : hBars;
        const auto it = std::find(bars.begin(), bars.end(), hBar);
        if (hBar == nullptr || it == bars.end())
            return;
        const int index = static_cast<int>(it - bars.begin());
        const int count = message == WM_VSCROLL ? w.m_nCols : w.m_nRows;
        for (int i = 0; i < count; ++i)
        {
            CWnd* pPane = message == WM_VSCROLL ? w.GetPane(index, i) : w.GetPane(i, index);
            if (pPane != nullptr)
                pPane->SendMessage(message, wParam, lParam);
        }
    }

    void Renumber() const
    {
        for (int row = 0; row < w.m_nRows; ++row)
            if (row < static_cast<int>(vBars.size()) && vBars[row] != nullptr)
                ::SetWindowLongPtrW(vBars[row], GWLP_ID, AFX_IDW_VSCROLL_FIRST + row);
        for (int col = 0; col < w.m_nCols; ++col)
            if (col < static_cast<int>(hBars.size()) && hBars[col] != nullptr)
                ::SetWindowLongPtrW(hBars[col], GWLP_ID, AFX_IDW_HSCROLL_FIRST + col);
    }
};

CSplitterWnd::CSplitterWnd() : m_pImpl(new Impl(*this))
{
}

CSplitterWnd::~CSplitterWnd()
{
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
    {
        // The panes and bars go with the window while the splitter's state still stands.
        ::DestroyWindow(m_hWnd);
    }
    delete m_pImpl;
}

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
                          DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || pContext == nullptr || pContext->m_pNewViewClass == nullptr || m_hWnd != nullptr)
        return FALSE;
    m_nMaxRows = std::clamp(nMaxRows, 1, 2);
    m_nMaxCols = std::clamp(nMaxCols, 1, 2);
    m_sizeMin = CSize(std::max(0L, sizeMin.cx), std::max(0L, sizeMin.cy));
    m_pViewClass = pContext->m_pNewViewClass;
    m_context = *pContext;
    m_pImpl->hasVBar = (dwStyle & WS_VSCROLL) != 0;
    m_pImpl->hasHBar = (dwStyle & WS_HSCROLL) != 0;
    m_pImpl->dynamic = (dwStyle & SPLS_DYNAMIC_SPLIT) != 0;

    // The splitter makes its own bar controls; the window itself has no scroll bars.
    const DWORD style = (dwStyle & ~(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD | WS_CLIPCHILDREN;
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW));
    if (!CreateEx(0, cls, nullptr, style, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;

    m_nRows = 1;
    m_nCols = 1;
    if (m_pImpl->hasVBar)
        m_pImpl->vBars.push_back(m_pImpl->CreateBar(true, 0));
    if (m_pImpl->hasHBar)
        m_pImpl->hBars.push_back(m_pImpl->CreateBar(false, 0));
    if (m_pImpl->CreatePane(0, 0, &m_context) == nullptr)
    {
        DestroyWindow();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (m_hWnd == nullptr || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols)
        return nullptr;
    return CWnd::FromHandle(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    return AFX_IDW_PANE_FIRST + row * 16 + col;
}

BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr || m_hWnd == nullptr || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    const int id = ::GetDlgCtrlID(pWnd->m_hWnd) - AFX_IDW_PANE_FIRST;
    if (id < 0)
        return FALSE;
    const int row = id / 16;
    const int col = id % 16;
    if (row >= m_nRows || col >= m_nCols)
        return FALSE;
    if (pRow != nullptr)
        *pRow = row;
    if (pCol != nullptr)
        *pCol = col;
    return TRUE;
}

BOOL CSplitterWnd::SplitRow(int cyBefore)
{
    if (m_hWnd == nullptr || !m_pImpl->dynamic || m_nRows >= m_nMaxRows)
        return FALSE;
    const int interior = InteriorOfTwo(m_pImpl->Client().cy, m_pImpl->HStrip(), Impl::Edge());
    if (cyBefore < m_sizeMin.cy || interior - cyBefore < m_sizeMin.cy)
        return FALSE;
    m_pImpl->firstRow = cyBefore;
    m_nRows = 2;
    if (m_pImpl->hasVBar)
        m_pImpl->vBars.push_back(m_pImpl->CreateBar(true, 1));

    std::vector<CWnd*> created;
    for (int col = 0; col < m_nCols; ++col)
    {
        CCreateContext context = m_pImpl->ContextFrom(GetPane(0, col));
        CWnd* pPane = m_pImpl->CreatePane(1, col, &context);
        if (pPane == nullptr)
        {
            for (CWnd* p : created)
                p->DestroyWindow();
            if (m_pImpl->hasVBar)
            {
                ::DestroyWindow(m_pImpl->vBars.back());
                m_pImpl->vBars.pop_back();
            }
            m_nRows = 1;
            RecalcLayout();
            return FALSE;
        }
        created.push_back(pPane);
    }
    RecalcLayout();
    for (int col = 0; col < m_nCols; ++col)
        Impl::StartPane(created[col], GetPane(0, col));
    return TRUE;
}

BOOL CSplitterWnd::SplitColumn(int cxBefore)
{
    if (m_hWnd == nullptr || !m_pImpl->dynamic || m_nCols >= m_nMaxCols)
        return FALSE;
    const int interior = InteriorOfTwo(m_pImpl->Client().cx, m_pImpl->VStrip(), Impl::Edge());
    if (cxBefore < m_sizeMin.cx || interior - cxBefore < m_sizeMin.cx)
        return FALSE;
    m_pImpl->firstCol = cxBefore;
    m_nCols = 2;
    if (m_pImpl->hasHBar)
        m_pImpl->hBars.push_back(m_pImpl->CreateBar(false, 1));

    std::vector<CWnd*> created;
    for (int row = 0; row < m_nRows; ++row)
    {
        CCreateContext context = m_pImpl->ContextFrom(GetPane(row, 0));
        CWnd* pPane = m_pImpl->CreatePane(row, 1, &context);
        if (pPane == nullptr)
        {
            for (CWnd* p : created)
                p->DestroyWindow();
            if (m_pImpl->hasHBar)
            {
                ::DestroyWindow(m_pImpl->hBars.back());
                m_pImpl->hBars.pop_back();
            }
            m_nCols = 1;
            RecalcLayout();
            return FALSE;
        }
        created.push_back(pPane);
    }
    RecalcLayout();
    for (int row = 0; row < m_nRows; ++row)
        Impl::StartPane(created[row], GetPane(row, 0));
    return TRUE;
}

void CSplitterWnd::DeleteRow(int rowDelete)
{
    if (m_hWnd == nullptr || m_nRows <= 1 || rowDelete < 0 || rowDelete >= m_nRows)
        return;
    m_pImpl->LeavePanes(true, rowDelete);
    for (int col = 0; col < m_nCols; ++col)
        if (CWnd* pPane = GetPane(rowDelete, col))
            pPane->DestroyWindow();
    if (rowDelete < static_cast<int>(m_pImpl->vBars.size()))
    {
        ::DestroyWindow(m_pImpl->vBars[rowDelete]);
        m_pImpl->vBars.erase(m_pImpl->vBars.begin() + rowDelete);
    }
    m_nRows = 1;
    // The row that stays becomes the first.
    for (int col = 0; col < m_nCols; ++col)
        if (HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(1, col)))
            ::SetWindowLongPtrW(hPane, GWLP_ID, IdFromRowCol(0, col));
    m_pImpl->Renumber();
    RecalcLayout();
}

void CSplitterWnd::DeleteColumn(int colDelete)
{
    if (m_hWnd == nullptr || m_nCols <= 1 || colDelete < 0 || colDelete >= m_nCols)
        return;
    m_pImpl->LeavePanes(false, colDelete);
    for (int row = 0; row < m_nRows; ++row)
        if (CWnd* pPane = GetPane(row, colDelete))
            pPane->DestroyWindow();
    if (colDelete < static_cast<int>(m_pImpl->hBars.size()))
    {
        ::DestroyWindow(m_pImpl->hBars[colDelete]);
        m_pImpl->hBars.erase(m_pImpl->hBars.begin() + colDelete);
    }
    m_nCols = 1;
    for (int row = 0; row < m_nRows; ++row)
        if (HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, 1)))
            ::SetWindowLongPtrW(hPane, GWLP_ID, IdFromRowCol(row, 0));
    m_pImpl->Renumber();
    RecalcLayout();
}

BOOL CSplitterWnd::DoKeyboardSplit()
{
    if (m_hWnd == nullptr || m_pImpl->tracking)
        return FALSE;
    // Each direction either makes its second pane or moves the bar that is there.
    unsigned what = 0;
    const bool newRow = m_nRows < m_nMaxRows && m_pImpl->dynamic;
    const bool newCol = m_nCols < m_nMaxCols && m_pImpl->dynamic;
    if (newRow || m_nRows > 1)
        what |= kRow;
    if (newCol || m_nCols > 1)
        what |= kCol;
    if (what == 0)
        return FALSE;
    m_pImpl->StartTracking(what, CPoint(), true, newRow, newCol);
    return TRUE;
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    const int count = m_nRows * m_nCols;
    CFrameWnd* pFrame = GetParentFrame();
    if (count == 0 || pFrame == nullptr)
        return;
    int row = 0;
    int col = 0;
    int index = -1;
    if (IsChildPane(pFrame->GetActiveView(), &row, &col))
        index = row * m_nCols + col;
    index = index < 0 ? 0 : (bPrev ? index + count - 1 : index + 1) % count;
    CWnd* pNext = GetPane(index / m_nCols, index % m_nCols);
    if (pNext == nullptr)
        return;
    if (pNext->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->SetActiveView(static_cast<CView*>(pNext));
    pNext->SetFocus();
}

BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    return m_nRows * m_nCols > 1;
}

HWND CSplitterWnd::GetScrollBarFor(const CWnd* pPane, int nBar) const
{
    int row = 0;
    int col = 0;
    if (!IsChildPane(pPane, &row, &col))
        return nullptr;
    if (nBar == SB_VERT)
        return row < static_cast<int>(m_pImpl->vBars.size()) ? m_pImpl->vBars[row] : nullptr;
    if (nBar == SB_HORZ)
        return col < static_cast<int>(m_pImpl->hBars.size()) ? m_pImpl->hBars[col] : nullptr;
    return nullptr;
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    m_pImpl->EndTracking(false);
    HDWP hdwp = ::BeginDeferWindowPos(m_nRows * m_nCols + m_nRows + m_nCols);
    auto place = [&hdwp](HWND hWnd, const CRect& rc) {
        if (hWnd == nullptr)
            return;
        const int cx = std::max(0, rc.Width());
        const int cy = std::max(0, rc.Height());
        if (hdwp != nullptr)
            hdwp = ::DeferWindowPos(hdwp, hWnd, nullptr, rc.left, rc.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
        else
            ::SetWindowPos(hWnd, nullptr, rc.left, rc.top, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            place(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)), m_pImpl->PaneRect(row, col));
    for (int row = 0; row < m_nRows && row < static_cast<int>(m_pImpl->vBars.size()); ++row)
        place(m_pImpl->vBars[row], m_pImpl->VBarRect(row));
    for (int col = 0; col < m_nCols && col < static_cast<int>(m_pImpl->hBars.size()); ++col)
        place(m_pImpl->hBars[col], m_pImpl->HBarRect(col));
    if (hdwp != nullptr)
        ::EndDeferWindowPos(hdwp);
    // The edges and bars between the children; the children repaint only what they uncovered.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    const Track r = m_pImpl->Rows();
    cyCur = row >= 0 && row < r.count ? r.paneSize[row] : 0;
    cyMin = m_sizeMin.cy;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    const Track c = m_pImpl->Cols();
    cxCur = col >= 0 && col < c.count ? c.paneSize[col] : 0;
    cxMin = m_sizeMin.cx;
}

BOOL CSplitterWnd::IsTracking() const
{
    return m_pImpl->tracking;
}

void CSplitterWnd::OnPanePaint(const CWnd* pPane)
{
    if (!m_pImpl->shown || pPane == nullptr || pPane->m_hWnd == nullptr)
        return;
    CRect rc;
    pPane->GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_pImpl->InvertTracker(&rc, false);
}

LRESULT CSplitterWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    Impl& impl = *m_pImpl;
    const CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message)
    {
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            RecalcLayout();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        impl.OnPaint();
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == m_hWnd && LOWORD(lParam) == HTCLIENT && !impl.tracking)
        {
            CPoint cursor;
            ::GetCursorPos(&cursor);
            ScreenToClient(&cursor);
            bool bNewRow = false;
            bool bNewCol = false;
            if (const unsigned what = impl.HitTest(cursor, bNewRow, bNewCol))
            {
                ::SetCursor(Impl::CursorFor(what));
                return TRUE;
            }
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (impl.tracking)
        {
            if (impl.keyboard)
            {
                impl.MoveTracker(pt);
                impl.EndTracking(true);
            }
            return 0;
        }
        {
            bool bNewRow = false;
            bool bNewCol = false;
            if (const unsigned what = impl.HitTest(pt, bNewRow, bNewCol))
                impl.StartTracking(what, pt, false, bNewRow, bNewCol);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (impl.tracking)
            impl.OnMouseMove(pt);
        return 0;
    case WM_LBUTTONUP:
        if (impl.tracking && !impl.keyboard)
        {
            impl.MoveTracker(pt);
            impl.EndTracking(true);
        }
        return 0;
    case WM_RBUTTONDOWN:
        if (impl.tracking)
        {
            impl.EndTracking(false);
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (impl.tracking)
        {
            impl.OnKeyDown(static_cast<UINT>(wParam));
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (impl.tracking && reinterpret_cast<HWND>(lParam) != m_hWnd)
            impl.EndTracking(false);
        return 0;
    case WM_CANCELMODE:
        impl.EndTracking(false);
        break;
    case WM_SETFOCUS:
        // Out of tracking the focus belongs to a pane: the active one, else the first.
        if (!impl.tracking)
        {
            CFrameWnd* pFrame = GetParentFrame();
            CWnd* pPane = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
            if (!IsChildPane(pPane, nullptr, nullptr))
                pPane = GetPane(0, 0);
            if (pPane != nullptr)
                pPane->SetFocus();
        }
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        impl.OnScrollBar(message, wParam, lParam);
        return 0;
    case WM_DESTROY:
        impl.tracking = false;
        impl.shown = false;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
