#pragma once

#include <array>
#include <vector>

// Where a status bar's panes lie, with no window, in the bar's client pixels.
// Each pane is as wide as its text plus the padding (the gap before it, its
// edges and its margins); the first stretching pane also takes what the others
// leave of the bar beside the size grip, but never gives up its own width. The
// bar is as high as its font plus, above and below, the control's vertical
// border, the pane's edge and the text's margin.
class CStatusLayout
{
public:
    // What a pane adds to its text width.
    static constexpr int kPanePadding = 12;
    // A pane's edge, and the space between it and the text, on each side.
    static constexpr int kPaneEdge = 1;
    static constexpr int kTextMarginY = 1;
    // The most panes the system's status control holds.
    static constexpr int kMaxPanes = 255;

    // The right edges of the panes, as the control takes them (SB_SETPARTS).
    struct Edges
    {
        std::array<int, kMaxPanes> right{};
        int count = 0;
    };

    // Where the bar sits: what decides whether its size grip shows.
    struct GripPlace
    {
        bool bAlignBottom = false;      // docked along its frame's bottom
        bool bInRightCorner = false;    // its room reaches the frame client's right and bottom edges
        bool bFrameSizable = false;     // the top-level window has a sizing border
        bool bFrameMaximized = false;
    };

    int Count() const { return static_cast<int>(m_panes.size()); }
    void Clear() { m_panes.clear(); }
    void Add(int cxText, bool bStretch);
    // The width of a pane's text area; 0 for a pane that is not there.
    int TextWidth(int nIndex) const;
    // Sets a pane's text width (at least 0) and stretch; whether its edges move.
    bool Set(int nIndex, int cxText, bool bStretch);

    // The edges in a bar cxBar wide whose last cxGrip pixels hold the size
    // grip (0 without one). A bar without panes has one part to its end (-1).
    Edges PaneEdges(int cxBar, int cxGrip) const;
    // The panes side by side, each with its padding.
    int NaturalWidth() const;
    // The bar's height for a font cyFont high and the control's vertical border.
    static int Height(int cyFont, int cyBorder);
    // The grip shows only where it sizes the frame: at the frame's bottom-right
    // corner, while the frame can be sized and is not maximized.
    static bool ShowsGrip(const GripPlace& place);
    // The message line's first width: a quarter of the screen.
    static int MessageLineWidth(int cxScreen) { return cxScreen / 4; }

private:
    struct Pane
    {
        int cxText = 0;  // pixels
        bool bStretch = false;
    };
    std::vector<Pane> m_panes;
};
