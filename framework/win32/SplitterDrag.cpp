/*
 * Runs one drag at a time around an owned CSplitterTracker, whose presence is what marks a drag as
 * under way. Start makes the tracker, and mouse and key input then moves it. Press, Release and
 * Key only report how the input leaves the drag; the owner answers Accept or Cancel with Finish,
 * which hands over the tracker with its last position. Abandon drops the tracker instead, without
 * drawing.
 */
#include "framework/win32/SplitterDrag.h"

#include "framework/win32/SplitterTracker.h"

namespace {

constexpr int kKeyStep = 8;  // tracker movement per arrow key, pixels

}  // namespace

CSplitterDrag::CSplitterDrag() = default;

// Defined here because unique_ptr needs the complete CSplitterTracker to delete it.
CSplitterDrag::~CSplitterDrag() = default;

bool CSplitterDrag::TrackersShown() const
{
    return m_pTracker != nullptr && m_pTracker->IsShown();
}

void CSplitterDrag::Start(const CSplitterLayout& layout, const CSplitterLayout::Hit& hit, bool bKeyboard, CPoint pt)
{
    if (m_pTracker != nullptr || !hit.Any())
        return;
    // Made before the focus moves, since the tracker's constructor records which window had it.
    m_pTracker = std::make_unique<CSplitterTracker>(m_hSplitter, layout, hit.track, hit.newLine, bKeyboard, pt);
    ::SetCapture(m_hSplitter);
    ::SetFocus(m_hSplitter);
    ::SetCursor(CSplitterTracker::CursorFor(hit.track));
    // Whatever waits to be painted is painted before the tracker goes on top;
    // the drag may have ended meanwhile.
    ::UpdateWindow(m_hSplitter);
    if (m_pTracker != nullptr)
        m_pTracker->Show(true);
}

std::unique_ptr<CSplitterTracker> CSplitterDrag::Finish()
{
    // Moved out first, so a message sent by the release of the capture already finds no drag under
    // way.
    std::unique_ptr<CSplitterTracker> pTracker = std::move(m_pTracker);
    if (pTracker == nullptr)
        return nullptr;
    pTracker->Show(false);
    GiveBackCapture();
    return pTracker;
}

void CSplitterDrag::Abandon()
{
    // Its pixels go with the window.
    m_pTracker.reset();
    GiveBackCapture();
}

void CSplitterDrag::GiveBackCapture() const
{
    // A capture that another window has taken since is left alone.
    if (m_hSplitter != nullptr && ::GetCapture() == m_hSplitter)
        ::ReleaseCapture();
}

void CSplitterDrag::InvertOnSplitter() const
{
    if (m_pTracker != nullptr)
        m_pTracker->Invert(nullptr, true);
}

void CSplitterDrag::InvertOverPane(HWND hPane) const
{
    if (!TrackersShown() || hPane == nullptr)
        return;
    // Tracker positions are in the splitter's client pixels, so the pane's screen corners are
    // mapped to those.
    CRect rc;
    ::GetWindowRect(hPane, &rc);
    ::MapWindowPoints(nullptr, m_hSplitter, reinterpret_cast<POINT*>(&rc), 2);
    m_pTracker->Invert(&rc, false);
}

bool CSplitterDrag::SetCursorFor(const CSplitterLayout& layout) const
{
    if (m_pTracker != nullptr)
        return false;
    CPoint pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(m_hSplitter, &pt);
    const CSplitterLayout::Hit hit = layout.HitTest(pt.x, pt.y);
    if (!hit.Any())
        return false;
    ::SetCursor(CSplitterTracker::CursorFor(hit.track));
    return true;
}

void CSplitterDrag::MouseMoved(CPoint pt) const
{
    if (m_pTracker != nullptr)
        m_pTracker->OnMouseMove(pt);
}

CSplitterDrag::Ending CSplitterDrag::Press(CPoint pt) const
{
    // A drag from the keyboard ends with a click where the mouse is.
    if (m_pTracker == nullptr || !m_pTracker->IsKeyboard())
        return Ending::None;
    m_pTracker->MoveTo(pt);
    return Ending::Accept;
}

CSplitterDrag::Ending CSplitterDrag::Release(CPoint pt) const
{
    // The button's release ends a drag begun with the mouse; one from the keyboard goes on until a
    // click, Enter or Escape.
    if (m_pTracker == nullptr || m_pTracker->IsKeyboard())
        return Ending::None;
    m_pTracker->MoveTo(pt);
    return Ending::Accept;
}

CSplitterDrag::Ending CSplitterDrag::Key(UINT nChar) const
{
    if (m_pTracker == nullptr)
        return Ending::None;
    switch (nChar)
    {
    case VK_ESCAPE:
        return Ending::Cancel;
    case VK_RETURN:
        return Ending::Accept;
    case VK_LEFT:
    case VK_RIGHT:
        // An axis the tracker does not move ignores the step.
        m_pTracker->MoveByKey(SplitAxis::Columns, nChar == VK_LEFT ? -kKeyStep : kKeyStep);
        break;
    case VK_UP:
    case VK_DOWN:
        m_pTracker->MoveByKey(SplitAxis::Rows, nChar == VK_UP ? -kKeyStep : kKeyStep);
        break;
    default:
        break;
    }
    return Ending::None;
}
