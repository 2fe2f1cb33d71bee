#pragma once

// A scroll view's bars as values, with no window: the extent with its page
// and line steps, which of the view's own bars show in a client of a given
// size, the client they leave, what each bar shows, how far the position
// goes, and where a scroll code leads. Device pixels; one code path for both axes.
//
// An axis scrolls either through the view's own bar, which shows only while
// the extent exceeds the room beside the other own bar and takes its
// thickness from the client, or through a bar outside the view (a splitter's
// shared bar), which takes no room from the client.

// The axis a bar scrolls: the horizontal bar along x, the vertical bar along y.
enum class ScrollAxis
{
    Horz,
    Vert,
};

// Both axes, in the order the bars are fitted and set: vertical first.
constexpr ScrollAxis kScrollAxes[] = {ScrollAxis::Vert, ScrollAxis::Horz};

constexpr ScrollAxis Other(ScrollAxis axis)
{
    return axis == ScrollAxis::Horz ? ScrollAxis::Vert : ScrollAxis::Horz;
}

// One figure for each axis: x for the horizontal bar's, y for the vertical bar's.
template <class T>
struct ScrollPair
{
    T x{};
    T y{};

    T& operator[](ScrollAxis axis) { return axis == ScrollAxis::Horz ? x : y; }
    const T& operator[](ScrollAxis axis) const { return axis == ScrollAxis::Horz ? x : y; }
    bool operator==(const ScrollPair&) const = default;
};

// A scroll code, numbered as the system numbers its scroll-bar codes.
enum class ScrollCode
{
    LineBack = 0,
    LineForward = 1,
    PageBack = 2,
    PageForward = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    ToStart = 6,
    ToEnd = 7,
    EndScroll = 8,
};

// What a bar shows: the range 0 to max, the part of it in view, the position.
struct ScrollBarState
{
    int max = 0;
    int page = 0;
    int pos = 0;
    bool operator==(const ScrollBarState&) const = default;
};

class CScrollLayout
{
public:
    // A page or line not given is this share of what it derives from (a tenth).
    static constexpr int kDefaultStepDen = 10;
    // Where ToEnd leads before the position is kept within the range.
    static constexpr int kFarEnd = 0x7FFFFFFF;

    // The extent (a negative one is 0) and the steps: a page of 0 (either
    // axis) is a tenth of the extent, a line of 0 a tenth of the page, in whole
    // pixels and at least 1 while there is anything to derive from.
    void SetSizes(ScrollPair<int> total, ScrollPair<int> page, ScrollPair<int> line);
    // The window: its client now, the view's own bars that show now, their
    // thickness (x: the horizontal bar's height, y: the vertical bar's width)
    // and which axes scroll through a bar outside the view. Decides which own
    // bars show for the extent.
    void Fit(ScrollPair<int> client, ScrollPair<bool> shown, ScrollPair<int> barThickness,
                  ScrollPair<bool> shared);

    ScrollPair<int> Extent() const { return m_total; }
    ScrollPair<int> PageStep() const { return m_page; }
    ScrollPair<int> LineStep() const { return m_line; }

    // Whether the view's own bar of the axis shows.
    bool HasOwnBar(ScrollAxis axis) const { return m_ownBar[axis]; }
    // The client beside the own bars that show.
    ScrollPair<int> ClientLeft() const;
    // The furthest position along the axis in a client of that size.
    int Furthest(ScrollAxis axis, int client) const;
    // A position kept within the range of ClientLeft().
    ScrollPair<int> Clamp(ScrollPair<int> pos) const;
    // What the axis's bar shows with the view at pos (already clamped).
    ScrollBarState Bar(ScrollAxis axis, int pos) const;
    // Where a code leads from cur, line and page steps taken nTimes; thumb is
    // the thumb's place for the thumb codes. Not yet kept within the range.
    int Destination(ScrollAxis axis, ScrollCode code, int cur, int thumb, int nTimes) const;

private:
    // The thickness the other axis's own bar takes from this axis's room.
    int OtherBar(ScrollAxis axis) const;

    ScrollPair<int> m_total;
    ScrollPair<int> m_page;
    ScrollPair<int> m_line;

    ScrollPair<int> m_full;  // the client with none of the own bars
    ScrollPair<int> m_barThickness;
    ScrollPair<bool> m_ownBar;
};
