// ResourceImages: draws the images of Kestovar's resource script.
//
//   ResourceImages <output folder>
//
// writes into the folder:
//   Toolbar.bmp      the 13 tool-bar button images, 16 x 15 pixels each, side
//                    by side (208 x 15, 4 bits per pixel, bottom-up, standard
//                    16-colour palette): new sheet, open folder, diskette,
//                    printer, question mark, help pointer on light grey; x1 to
//                    x4 yellow on blue; +L, -L and infinity yellow on dark cyan.
//   Kestovar.ico     application icon: a scatter of living cells, small yellow
//                    specks, on a blue tile with rounded corners. 18 images:
//                    16, 32, 48 px at 4, 8, 24 bpp; 64, 96 px at 4, 8 bpp;
//                    16 to 96 px monochrome (white specks on black).
//   KestovarDoc.ico  world-file icon: the same cells on a blue page with a
//                    folded corner. 15 images: the sizes above at 4 and 8 bpp
//                    and monochrome.
//
// The program runs on the build machine; it needs only the C++17 library.

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator<(const Rgb& o) const
    {
        return (r << 16 | g << 8 | b) < (o.r << 16 | o.g << 8 | o.b);
    }
};

// The standard 16-colour palette, in its usual index order.
constexpr std::array<Rgb, 16> kStdPalette = {{
    {0, 0, 0},       // 0 black
    {128, 0, 0},     // 1 dark red
    {0, 128, 0},     // 2 dark green
    {128, 128, 0},   // 3 olive
    {0, 0, 128},     // 4 dark blue
    {128, 0, 128},   // 5 purple
    {0, 128, 128},   // 6 dark cyan
    {192, 192, 192}, // 7 light grey
    {128, 128, 128}, // 8 grey
    {255, 0, 0},     // 9 red
    {0, 255, 0},     // 10 green
    {255, 255, 0},   // 11 yellow
    {0, 0, 255},     // 12 blue
    {255, 0, 255},   // 13 magenta
    {0, 255, 255},   // 14 cyan
    {255, 255, 255}, // 15 white
}};

enum StdColour : std::uint8_t {
    kBlack = 0, kDarkRed, kDarkGreen, kOlive, kDarkBlue, kPurple, kDarkCyan, kLightGrey,
    kGrey, kRed, kGreen, kYellow, kBlue, kMagenta, kCyan, kWhite
};

// Little-endian byte sink for the file formats.
class Bytes {
public:
    void u8(std::uint32_t v) { m_data.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v) { u8(v); u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v); u16(v >> 16); }
    void append(const std::vector<std::uint8_t>& more) { m_data.insert(m_data.end(), more.begin(), more.end()); }
    void rgbQuad(const Rgb& c) { u8(c.b); u8(c.g); u8(c.r); u8(0); }
    std::size_t size() const { return m_data.size(); }
    const std::vector<std::uint8_t>& data() const { return m_data; }

private:
    std::vector<std::uint8_t> m_data;
};

// Bytes per DIB row: rows are padded to whole 32-bit words.
int rowStride(int width, int bits) { return (width * bits + 31) / 32 * 4; }

void putInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageBytes)
{
    out.u32(40);         // biSize
    out.u32(width);      // biWidth
    out.u32(height);     // biHeight: positive, rows stored bottom-up
    out.u16(1);          // biPlanes
    out.u16(bits);       // biBitCount
    out.u32(0);          // biCompression: BI_RGB
    out.u32(imageBytes); // biSizeImage
    out.u32(0);          // biXPelsPerMeter
    out.u32(0);          // biYPelsPerMeter
    out.u32(0);          // biClrUsed: the full table for the bit depth
    out.u32(0);          // biClrImportant
}

// Packs top-down palette indices of 1, 4 or 8 bits into bottom-up DIB rows.
std::vector<std::uint8_t> packIndexed(const std::vector<std::uint8_t>& index, int width, int height, int bits)
{
    const int stride = rowStride(width, bits);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &rows[static_cast<std::size_t>(height - 1 - y) * stride];
        for (int x = 0; x < width; ++x) {
            const unsigned v = index[static_cast<std::size_t>(y) * width + x];
            if (v >= (1u << bits))
                throw std::logic_error("palette index out of range");
            const int bit = x * bits;
            row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
        }
    }
    return rows;
}

// Packs top-down colours into bottom-up 24-bit DIB rows (blue, green, red).
std::vector<std::uint8_t> packRgb(const std::vector<Rgb>& pixels, int width, int height)
{
    const int stride = rowStride(width, 24);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &rows[static_cast<std::size_t>(height - 1 - y) * stride];
        for (int x = 0; x < width; ++x) {
            const Rgb& c = pixels[static_cast<std::size_t>(y) * width + x];
            row[3 * x] = c.b;
            row[3 * x + 1] = c.g;
            row[3 * x + 2] = c.r;
        }
    }
    return rows;
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data().data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

// ---------------------------------------------------------------------------
// Tool bar

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;
constexpr int kButtonCount = 13;

// Letters of the pixel drawings below, each naming a standard colour.
std::uint8_t colourOfLetter(char letter)
{
    switch (letter) {
    case '#': return kBlack;
    case 'r': return kDarkRed;
    case 'd': return kDarkGreen;
    case 'o': return kOlive;
    case 'b': return kDarkBlue;
    case 'p': return kPurple;
    case 'c': return kDarkCyan;
    case '.': return kLightGrey;
    case 'g': return kGrey;
    case 'R': return kRed;
    case 'G': return kGreen;
    case 'y': return kYellow;
    case 'B': return kBlue;
    case 'm': return kMagenta;
    case 'C': return kCyan;
    case 'w': return kWhite;
    default: throw std::logic_error(std::string("unknown colour letter ") + letter);
    }
}

using Drawing = std::array<const char*, kButtonHeight>;

// Images 1 to 6, on the light grey button face.
const Drawing kNewSheet = {{
    "................",
    "...#######......",
    "...#wwwww##.....",
    "...#wwwww#w#....",
    "...#wwwww#ww#...",
    "...#wwwww####...",
    "...#wwwwwwww#...",
    "...#wwwwwwww#...",
    "...#wwwwwwww#...",
    "...#wwwwwwww#...",
    "...#wwwwwwww#...",
    "...#wwwwwwww#...",
    "...#wwwwwwww#...",
    "...##########...",
    "................",
}};

const Drawing kOpenFolder = {{
    "................",
    "..........###...",
    ".........#...#.#",
    "..............##",
    ".###.........###",
    "#yyy#######.....",
    "#yyyyyyyyy#.....",
    "#yyyyyyyyy#.....",
    "#yyy###########.",
    "#yy#ooooooooooo#",
    "#y#ooooooooooo#.",
    "##ooooooooooo#..",
    "#############...",
    "................",
    "................",
}};

const Drawing kDiskette = {{
    "................",
    ".##############.",
    ".#b#wwwwwwww#b#.",
    ".#b#wwwwwwww#b#.",
    ".#b#w######w#b#.",
    ".#b#wwwwwwww#b#.",
    ".#b##########b#.",
    ".#bbbbbbbbbbbb#.",
    ".#bbbgggggggbb#.",
    ".#bbbgg##gggbb#.",
    ".#bbbgg##gggbb#.",
    ".#bbbgg##gggbb#.",
    ".#bbbgggggggbb#.",
    ".##############.",
    "................",
}};

const Drawing kPrinter = {{
    "................",
    "....########....",
    "....#wwwwww#....",
    "....#w####w#....",
    "....#wwwwww#....",
    "..############..",
    ".#wwwwwwwwwwww#.",
    "#wwwwwwwwwwwwww#",
    "################",
    "#gggggggggggGGg#",
    "#gggggggggggggg#",
    "################",
    "..#wwwwwwwwww#..",
    "..############..",
    "................",
}};

const Drawing kQuestionMark = {{
    "................",
    ".....######.....",
    "....#yyyyyy#....",
    "...#yy####yy#...",
    "...#yy#..#yy#...",
    "....##..#yy#....",
    ".......#yy#.....",
    "......#yy#......",
    "......#yy#......",
    ".......##.......",
    "......####......",
    "......#yy#......",
    "......#yy#......",
    ".......##.......",
    "................",
}};

const Drawing kHelpPointer = {{
    "#...............",
    "##..............",
    "#w#.......bbbb..",
    "#ww#.....bb..bb.",
    "#www#........bb.",
    "#wwww#......bb..",
    "#wwwww#....bb...",
    "#wwwwww#...bb...",
    "#wwww####..bb...",
    "#ww#w#..........",
    "#w#.#w#....bb...",
    "##..#w#....bb...",
    "#....#w#........",
    ".....###........",
    "................",
}};

// Glyphs of the colour buttons, 6 pixels wide and 9 high, placed on a common
// baseline; '#' is ink.
constexpr int kGlyphWidth = 6;
constexpr int kGlyphHeight = 9;
using Glyph = std::array<const char*, kGlyphHeight>;

const std::map<char, Glyph>& glyphs()
{
    static const std::map<char, Glyph> table = {
        {'x', {{"......", "......", "......", "##..##", ".####.", "..##..", "..##..", ".####.", "##..##"}}},
        {'1', {{"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..", "######"}}},
        {'2', {{".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"}}},
        {'3', {{".####.", "##..##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."}}},
        {'4', {{"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##.", "...##."}}},
        {'L', {{"##....", "##....", "##....", "##....", "##....", "##....", "##....", "##....", "######"}}},
        {'+', {{"......", "......", "..##..", "..##..", "######", "######", "..##..", "..##..", "......"}}},
        {'-', {{"......", "......", "......", "......", "######", "######", "......", "......", "......"}}},
    };
    return table;
}

// The infinity sign, 14 x 7.
const std::array<const char*, 7> kInfinity = {{
    "..###....###..",
    ".##.##..##.##.",
    "##...####...##",
    "##....##....##",
    "##...####...##",
    ".##.##..##.##.",
    "..###....###..",
}};

class ToolbarImage {
public:
    ToolbarImage() : m_index(static_cast<std::size_t>(kButtonWidth) * kButtonCount * kButtonHeight, kLightGrey) {}

    void set(int button, int x, int y, std::uint8_t colour)
    {
        if (x < 0 || x >= kButtonWidth || y < 0 || y >= kButtonHeight)
            throw std::logic_error("pixel outside its button");
        m_index[static_cast<std::size_t>(y) * width() + button * kButtonWidth + x] = colour;
    }

    void draw(int button, const Drawing& drawing)
    {
        for (int y = 0; y < kButtonHeight; ++y) {
            if (std::string(drawing[y]).size() != kButtonWidth)
                throw std::logic_error("drawing row of wrong width");
            for (int x = 0; x < kButtonWidth; ++x)
                set(button, x, y, colourOfLetter(drawing[y][x]));
        }
    }

    void fill(int button, std::uint8_t colour)
    {
        for (int y = 0; y < kButtonHeight; ++y)
            for (int x = 0; x < kButtonWidth; ++x)
                set(button, x, y, colour);
    }

    // Draws text centred in the button, one pixel between the glyphs.
    void text(int button, const std::string& chars, std::uint8_t ink)
    {
        const int total = static_cast<int>(chars.size()) * (kGlyphWidth + 1) - 1;
        int left = (kButtonWidth - total) / 2;
        const int top = (kButtonHeight - kGlyphHeight) / 2;
        for (char ch : chars) {
            const Glyph& glyph = glyphs().at(ch);
            for (int y = 0; y < kGlyphHeight; ++y)
                for (int x = 0; x < kGlyphWidth; ++x)
                    if (glyph[y][x] == '#')
                        set(button, left + x, top + y, ink);
            left += kGlyphWidth + 1;
        }
    }

    template <std::size_t Rows>
    void shape(int button, const std::array<const char*, Rows>& rows, std::uint8_t ink)
    {
        const int w = static_cast<int>(std::string(rows[0]).size());
        const int left = (kButtonWidth - w) / 2;
        const int top = (kButtonHeight - static_cast<int>(Rows)) / 2;
        for (int y = 0; y < static_cast<int>(Rows); ++y)
            for (int x = 0; x < w; ++x)
                if (rows[y][x] == '#')
                    set(button, left + x, top + y, ink);
    }

    Bytes bmpFile() const
    {
        const std::vector<std::uint8_t> rows = packIndexed(m_index, width(), kButtonHeight, 4);
        const std::uint32_t offBits = 14 + 40 + 16 * 4;
        Bytes out;
        out.u8('B');
        out.u8('M');
        out.u32(offBits + static_cast<std::uint32_t>(rows.size())); // bfSize
        out.u16(0);
        out.u16(0);
        out.u32(offBits);
        putInfoHeader(out, width(), kButtonHeight, 4, static_cast<std::uint32_t>(rows.size()));
        for (const Rgb& c : kStdPalette)
            out.rgbQuad(c);
        out.append(rows);
        return out;
    }

private:
    static int width() { return kButtonWidth * kButtonCount; }
    std::vector<std::uint8_t> m_index; // top-down palette indices
};

Bytes drawToolbar()
{
    ToolbarImage image;
    image.draw(0, kNewSheet);
    image.draw(1, kOpenFolder);
    image.draw(2, kDiskette);
    image.draw(3, kPrinter);
    image.draw(4, kQuestionMark);
    image.draw(5, kHelpPointer);
    const char* const zooms[] = {"x1", "x2", "x3", "x4"};
    for (int i = 0; i < 4; ++i) {
        image.fill(6 + i, kBlue);
        image.text(6 + i, zooms[i], kYellow);
    }
    image.fill(10, kDarkCyan);
    image.text(10, "+L", kYellow);
    image.fill(11, kDarkCyan);
    image.text(11, "-L", kYellow);
    image.fill(12, kDarkCyan);
    image.shape(12, kInfinity, kYellow);
    return image.bmpFile();
}

// ---------------------------------------------------------------------------
// Icons

// Living cells of the icons on a 16 x 16 grid; one grid step is size / 16
// pixels. Still lifes, oscillators, gliders and some debris: for the tile of
// the application icon, and for the page of the world-file icon (clear of
// its margins and of the folded corner).
using CellMap = std::array<const char*, 16>;

const CellMap kTileCells = {{
    "................",
    "................",
    "..#.......##....",
    "...#......##....",
    ".###..........#.",
    "..........#.....",
    "......###...#...",
    "..#.............",
    ".........#......",
    "....##...##.....",
    "....##..##...#..",
    ".........#......",
    ".#...#..........",
    ".....#.....###..",
    ".....#..........",
    "................",
}};

const CellMap kPageCells = {{
    "................",
    "................",
    "....#...........",
    ".....#..........",
    "...###..........",
    "..........#.....",
    "......###..#....",
    "...#............",
    ".........#......",
    "....##...##.....",
    "....##..##......",
    ".........#..#...",
    "...#............",
    "....#...###.....",
    "....#...........",
    "................",
}};

enum class Depth { Mono, Colours16, Colours256, TrueColour };
enum class IconKind { Application, Document };

int bitsOf(Depth depth)
{
    switch (depth) {
    case Depth::Mono: return 1;
    case Depth::Colours16: return 4;
    case Depth::Colours256: return 8;
    case Depth::TrueColour: return 24;
    }
    return 0;
}

struct Canvas {
    explicit Canvas(int size) : size(size), pixels(static_cast<std::size_t>(size) * size, Rgb{0, 0, 0}),
                                opaque(static_cast<std::size_t>(size) * size, false) {}
    void put(int x, int y, Rgb c)
    {
        pixels[static_cast<std::size_t>(y) * size + x] = c;
        opaque[static_cast<std::size_t>(y) * size + x] = true;
    }

    int size;
    std::vector<Rgb> pixels; // top-down
    std::vector<bool> opaque;
};

Rgb mix(Rgb a, Rgb b, double t)
{
    auto lerp = [t](int u, int v) { return static_cast<std::uint8_t>(u + (v - u) * t + 0.5); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// Colours of one icon image for its colour depth.
struct Scheme {
    Rgb fieldTop, fieldBottom; // vertical gradient of the field
    Rgb outline;
    Rgb cell, cellLight, cellShade;
    Rgb fold; // folded corner of the page
};

Scheme schemeFor(Depth depth)
{
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    const Rgb yellow = kStdPalette[kYellow];
    switch (depth) {
    case Depth::Mono:
        return {black, black, white, white, white, white, black};
    case Depth::Colours16:
        return {kStdPalette[kDarkBlue], kStdPalette[kDarkBlue], black, yellow, yellow,
                kStdPalette[kOlive], white};
    case Depth::Colours256:
    case Depth::TrueColour:
        break;
    }
    return {{40, 96, 232}, {0, 8, 112}, {0, 0, 40}, yellow, {255, 255, 200}, {204, 164, 0},
            {208, 224, 255}};
}

// Whether pixel (x, y) lies inside a square of the given size with rounded
// corners of the given radius.
bool insideRoundedSquare(int x, int y, int size, int radius)
{
    const double cx = x + 0.5, cy = y + 0.5;
    const double lo = radius, hi = size - radius;
    const double dx = cx < lo ? lo - cx : (cx > hi ? cx - hi : 0);
    const double dy = cy < lo ? lo - cy : (cy > hi ? cy - hi : 0);
    return dx * dx + dy * dy <= static_cast<double>(radius) * radius;
}

Canvas drawIcon(IconKind kind, int size, Depth depth)
{
    const Scheme sc = schemeFor(depth);
    const int step = size / 16;          // grid step of the cell map, pixels
    const int line = size >= 64 ? 2 : 1; // outline width, pixels
    Canvas canvas(size);

    // Shape: the rounded tile, or the page whose top right corner is folded.
    int left = 0, right = size - 1, fold = 0;
    if (kind == IconKind::Document) {
        left = size / 8;
        right = size - 1 - size / 8;
        fold = size / 4;
    }
    auto inShape = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= size || y >= size)
            return false;
        if (kind == IconKind::Application)
            return insideRoundedSquare(x, y, size, size / 10);
        return x >= left && x <= right && x - (right - fold) <= y;
    };
    auto inFold = [&](int x, int y) {
        return kind == IconKind::Document && x > right - fold && y < fold && x - (right - fold) <= y;
    };
    auto onEdge = [&](int x, int y) {
        for (int d = 1; d <= line; ++d)
            if (!inShape(x - d, y) || !inShape(x + d, y) || !inShape(x, y - d) || !inShape(x, y + d))
                return true;
        return false;
    };
    // The fold's two inner sides, lines through the page drawn like the
    // outline: down from the top edge, and across to the right edge.
    auto onFoldSide = [&](int x, int y) {
        if (kind != IconKind::Document)
            return false;
        const int corner = right - fold;
        return (x > corner - line && x <= corner && y < fold + line) ||
               (y >= fold && y < fold + line && x > corner - line && x <= right);
    };

    // Monochrome tiles have no outline: white specks on black only.
    const bool outlined = kind == IconKind::Document || depth != Depth::Mono;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inShape(x, y))
                continue;
            Rgb c = mix(sc.fieldTop, sc.fieldBottom, size > 1 ? static_cast<double>(y) / (size - 1) : 0.0);
            if (inFold(x, y))
                c = sc.fold;
            if (outlined && (onEdge(x, y) || onFoldSide(x, y)))
                c = sc.outline;
            canvas.put(x, y, c);
        }
    }

    // Cells: squares of one grid step; from three pixels on, with a gap.
    const CellMap& cells = kind == IconKind::Application ? kTileCells : kPageCells;
    const int cellSize = step >= 3 ? step - 1 : step;
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            if (cells[row][col] != '#')
                continue;
            const int x0 = col * step, y0 = row * step;
            for (int y = y0; y < y0 + cellSize; ++y)
                for (int x = x0; x < x0 + cellSize; ++x)
                    if (!inShape(x, y) || inFold(x, y) || onEdge(x, y) || onFoldSide(x, y))
                        throw std::logic_error("cell outside the icon's field");
            for (int y = 0; y < cellSize; ++y) {
                for (int x = 0; x < cellSize; ++x) {
                    Rgb c = sc.cell;
                    if (cellSize >= 3 && (x == cellSize - 1 || y == cellSize - 1))
                        c = sc.cellShade;
                    else if (cellSize >= 3 && x == 0 && y == 0)
                        c = sc.cellLight;
                    canvas.put(x0 + x, y0 + y, c);
                }
            }
        }
    }
    return canvas;
}

// One image of an icon file: BITMAPINFOHEADER (height doubled), colour
// table, XOR bitmap and AND mask (1 = transparent).
struct IconImage {
    int size;
    int bits;
    Bytes data;
};

IconImage encodeIcon(const Canvas& canvas, Depth depth)
{
    const int size = canvas.size;
    const int bits = bitsOf(depth);

    // The colour table and the pixels as indices into it.
    std::vector<Rgb> palette;
    if (depth == Depth::Mono)
        palette = {{0, 0, 0}, {255, 255, 255}};
    else if (depth == Depth::Colours16)
        palette = std::vector<Rgb>(kStdPalette.begin(), kStdPalette.end());
    std::vector<std::uint8_t> index(canvas.pixels.size(), 0);
    if (depth == Depth::Colours256) {
        std::map<Rgb, std::uint8_t> seen;
        palette.push_back({0, 0, 0});
        seen[{0, 0, 0}] = 0;
        for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
            const Rgb c = canvas.opaque[i] ? canvas.pixels[i] : Rgb{0, 0, 0};
            auto it = seen.find(c);
            if (it == seen.end()) {
                if (palette.size() == 256)
                    throw std::logic_error("more than 256 colours in an 8-bit icon");
                it = seen.emplace(c, static_cast<std::uint8_t>(palette.size())).first;
                palette.push_back(c);
            }
            index[i] = it->second;
        }
        palette.resize(256, Rgb{0, 0, 0});
    } else if (bits <= 4) {
        for (std::size_t i = 0; i < canvas.pixels.size(); ++i) {
            if (!canvas.opaque[i])
                continue;
            bool found = false;
            for (std::size_t p = 0; p < palette.size() && !found; ++p)
                if (palette[p] == canvas.pixels[i]) {
                    index[i] = static_cast<std::uint8_t>(p);
                    found = true;
                }
            if (!found)
                throw std::logic_error("colour outside the icon's palette");
        }
    }

    std::vector<std::uint8_t> xorRows;
    if (bits == 24) {
        std::vector<Rgb> px(canvas.pixels);
        for (std::size_t i = 0; i < px.size(); ++i)
            if (!canvas.opaque[i])
                px[i] = Rgb{0, 0, 0};
        xorRows = packRgb(px, size, size);
    } else {
        xorRows = packIndexed(index, size, size, bits);
    }
    std::vector<std::uint8_t> transparent(canvas.opaque.size());
    for (std::size_t i = 0; i < transparent.size(); ++i)
        transparent[i] = canvas.opaque[i] ? 0 : 1;
    const std::vector<std::uint8_t> andRows = packIndexed(transparent, size, size, 1);

    IconImage image{size, bits, {}};
    putInfoHeader(image.data, size, 2 * size, bits, static_cast<std::uint32_t>(xorRows.size() + andRows.size()));
    for (const Rgb& c : palette)
        image.data.rgbQuad(c);
    image.data.append(xorRows);
    image.data.append(andRows);
    return image;
}

Bytes iconFile(const std::vector<IconImage>& images)
{
    Bytes out;
    out.u16(0);             // reserved
    out.u16(1);             // type: icon
    out.u16(static_cast<std::uint32_t>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IconImage& image : images) {
        out.u8(image.size);                            // width
        out.u8(image.size);                            // height
        out.u8(image.bits < 8 ? 1u << image.bits : 0); // colours
        out.u8(0);                                     // reserved
        out.u16(1);                                    // planes
        out.u16(image.bits);                           // bits per pixel
        out.u32(static_cast<std::uint32_t>(image.data.size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(image.data.size());
    }
    for (const IconImage& image : images)
        out.append(image.data.data());
    return out;
}

Bytes drawIconFile(IconKind kind, bool withTrueColour)
{
    const int allSizes[] = {16, 32, 48, 64, 96};
    std::vector<IconImage> images;
    for (Depth depth : {Depth::Colours16, Depth::Colours256, Depth::TrueColour, Depth::Mono}) {
        if (depth == Depth::TrueColour && !withTrueColour)
            continue;
        for (int size : allSizes) {
            if (depth == Depth::TrueColour && size > 48)
                continue;
            images.push_back(encodeIcon(drawIcon(kind, size, depth), depth));
        }
    }
    return iconFile(images);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    try {
        writeFile(folder + "Toolbar.bmp", drawToolbar());
        writeFile(folder + "Kestovar.ico", drawIconFile(IconKind::Application, true));
        writeFile(folder + "KestovarDoc.ico", drawIconFile(IconKind::Document, false));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
