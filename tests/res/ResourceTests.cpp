// Checks Kestovar's compiled resources, read back from this test program's
// own module, into which the resource object is linked.

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "resource.h"
#include "tests/support/ProgramToolBar.h"

namespace {

// A language id keeps the sublanguage above the low ten bits, so Russian (0x19) with sublanguage 1
// is 1 * 1024 + 25 = 1049. Lookups match on the whole number, not on the primary language alone.
const WORD kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);             // 1049
const WORD kSystemDefault = MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT);   // 0x0800
const LPCWSTR kToolbarType = MAKEINTRESOURCEW(241);

// A null name yields the module of the running executable, so the resources must be linked into
// the test program itself. In a DLL the lookups would search the host process instead.
HMODULE self() { return GetModuleHandleW(nullptr); }

// The bytes of a resource in one language; empty when there is none.
std::vector<BYTE> resourceBytes(LPCWSTR type, UINT id, WORD language)
{
    // A resource that is not found and one whose data cannot be locked both come back as an empty
    // vector, so callers must check for emptiness or size before reading.
    HRSRC found = FindResourceExW(self(), type, MAKEINTRESOURCEW(id), language);
    if (found == nullptr)
        return {};
    // The locked pointer refers to memory of the loaded module and needs no release. The bytes are
    // copied, so callers own what they get.
    const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(self(), found)));
    if (data == nullptr)
        return {};
    return std::vector<BYTE>(data, data + SizeofResource(self(), found));
}

// EnumResourceLanguagesW calls this once for each language. The last argument is the address of
// the caller's set, and returning TRUE keeps the enumeration going; FALSE would stop it after the
// first language.
BOOL CALLBACK addLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param)
{
    reinterpret_cast<std::set<WORD>*>(param)->insert(language);
    return TRUE;
}

// Every language in which a resource exists.
std::set<WORD> languagesOf(LPCWSTR type, LPCWSTR name)
{
    std::set<WORD> languages;
    // The result of the enumeration is not examined: if the resource does not exist, the set stays
    // empty and the caller's comparison with the expected language fails.
    EnumResourceLanguagesW(self(), type, name, addLanguage, reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

BOOL CALLBACK addId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param)
{
    // A resource name is either a real string pointer or a number packed into the pointer value.
    // Only the second kind may be cast to an id, so resources named by a string are left out.
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<UINT>*>(param)->push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

// The numeric names of all resources of one type.
std::vector<UINT> idsOf(LPCWSTR type)
{
    std::vector<UINT> ids;
    // The ids arrive in enumeration order, and a type without resources gives an empty vector.
    // Callers that loop over the result should check for that, or the loop proves nothing.
    EnumResourceNamesW(self(), type, addId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

// Little-endian reader over resource bytes; running past the end throws.
class Reader {
public:
    // The vector is held by reference and must outlive the reader. Handing over a temporary, as in
    // Reader(resourceBytes(...)), would leave the reference dangling once the statement ends.
    explicit Reader(const std::vector<BYTE>& data, std::size_t pos = 0) : m_data(data), m_pos(pos) {}

    // All reads come down to this one, so its bounds check serves the wider ones too. A u16 with a
    // single byte left consumes that byte and then throws.
    std::uint8_t u8()
    {
        need(1);
        return m_data[m_pos++];
    }
    std::uint16_t u16()
    {
        // The low byte is read in a statement of its own because C++ does not fix the order in
        // which the operands of | are evaluated. The bytes 34 12 give 0x1234.
        const std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | u8() << 8);
    }
    std::uint32_t u32()
    {
        // Built from two u16 reads, low half first: 78 56 34 12 gives 0x12345678. The high half is
        // widened to 32 unsigned bits before the shift, since shifting a promoted int could run
        // into the sign bit.
        const std::uint32_t lo = u16();
        return lo | static_cast<std::uint32_t>(u16()) << 16;
    }
    std::wstring text()
    {
        // Reads UTF-16 units up to the terminating zero, which is consumed but not stored, so the
        // position ends up on the field after the string. A string without a terminator ends in
        // the reader's exception.
        std::wstring s;
        for (wchar_t c; (c = static_cast<wchar_t>(u16())) != 0;)
            s += c;
        return s;
    }
    // A dialog template's name field: nothing, an ordinal or a string.
    std::pair<int, std::wstring> nameOrOrdinal()
    {
        // The first word decides the form: 0 gives {0, ""}, 0xFFFF is followed by the ordinal, so
        // FF FF 80 00 gives {0x80, ""}, and other values are already the first character of a
        // string. A string is marked by -1, which no ordinal can equal.
        const std::uint16_t first = u16();
        if (first == 0)
            return {0, L""};
        if (first == 0xFFFF)
            return {u16(), L""};
        // The first character was consumed while testing the form, so it is put back in front of
        // the rest: for "OK" s holds "O" and text() supplies "K".
        std::wstring s(1, static_cast<wchar_t>(first));
        return {-1, s + text()};
    }
    // Rounds up to a multiple of four, counted from the start of the vector: 5 to 8 all become 8.
    // This suits dialog templates, whose controls start on such boundaries.
    void alignTo4() { m_pos = (m_pos + 3) & ~static_cast<std::size_t>(3); }
    std::size_t pos() const { return m_pos; }
    // The test is >= and not == because alignTo4 moves the position without a bounds check and can
    // carry it past the end of data whose length is not a multiple of four.
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    void need(std::size_t n) const
    {
        if (m_pos + n > m_data.size())
            throw std::out_of_range("resource data ends early");
    }
    const std::vector<BYTE>& m_data;
    std::size_t m_pos;
};

// ---------------------------------------------------------------------------
// Languages

TEST(ResourceLanguage, EachResourceExistsOnlyInItsLanguage)
{
    struct Case {
        const char* what;
        LPCWSTR type;
        UINT id;
        WORD language;
    };
    // The accelerator table is the one entry kept under the system default language; the others
    // are Russian. A resource added to the program needs its own row here.
    const Case cases[] = {
        {"menu", RT_MENU, IDR_MAINFRAME, kRussian},
        {"accelerators", RT_ACCELERATOR, IDR_MAINFRAME, kSystemDefault},
        {"tool bar", kToolbarType, IDR_MAINFRAME, kRussian},
        {"bitmap", RT_BITMAP, IDR_MAINFRAME, kRussian},
        {"application icon", RT_GROUP_ICON, IDR_MAINFRAME, kRussian},
        {"world-file icon", RT_GROUP_ICON, IDI_KVRDOC, kRussian},
        {"About box", RT_DIALOG, IDD_ABOUTBOX, kRussian},
        {"version record", RT_VERSION, 1, kRussian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole sets catches both a missing language and an additional copy in another
        // one.
        EXPECT_EQ(languagesOf(c.type, MAKEINTRESOURCEW(c.id)), std::set<WORD>{c.language});
        EXPECT_FALSE(resourceBytes(c.type, c.id, c.language).empty());
    }
}

TEST(ResourceLanguage, StringBlocksAndIconImagesAreRussian)
{
    // These ids are enumerated and not listed because they do not appear in the program's own
    // names: strings are stored in blocks of sixteen, and the icon images are reached through
    // their group's directory.
    for (LPCWSTR type : {RT_STRING, RT_ICON}) {
        const std::vector<UINT> ids = idsOf(type);
        // Without this check a type with no resources would pass, as the loop below would have
        // nothing to compare.
        EXPECT_FALSE(ids.empty());
        for (UINT id : ids) {
            SCOPED_TRACE(testing::Message() << "type " << reinterpret_cast<ULONG_PTR>(type) << ", id " << id);
            EXPECT_EQ(languagesOf(type, MAKEINTRESOURCEW(id)), std::set<WORD>{kRussian});
        }
    }
}

// ---------------------------------------------------------------------------
// Accelerators

struct Accelerator {
    WORD key;
    // The bits are FVIRTKEY 1, FNOINVERT 2, FSHIFT 4, FCONTROL 8 and FALT 0x10. So 0x07 is Shift,
    // 0x0B is Ctrl, 0x13 is Alt and 0x03 is the bare key; 0x83 is a bare key carrying the end
    // mark.
    WORD flags;
    WORD command;
};

// FVIRTKEY | FNOINVERT, with FSHIFT, FCONTROL or FALT; the end mark 0x80 on the last.
const Accelerator kAccelerators[] = {
    {VK_F1, 0x07, ID_CONTEXT_HELP},   {'C', 0x0B, ID_EDIT_COPY},        {VK_INSERT, 0x0B, ID_EDIT_COPY},
    {VK_DELETE, 0x07, ID_EDIT_CUT},   {'X', 0x0B, ID_EDIT_CUT},         {'V', 0x0B, ID_EDIT_PASTE},
    {VK_INSERT, 0x07, ID_EDIT_PASTE}, {VK_BACK, 0x13, ID_EDIT_UNDO},    {'Z', 0x0B, ID_EDIT_UNDO},
    {'N', 0x0B, ID_FILE_NEW},         {'O', 0x0B, ID_FILE_OPEN},        {'P', 0x0B, ID_FILE_PRINT},
    {'S', 0x0B, ID_FILE_SAVE},        {VK_F1, 0x03, ID_HELP},           {VK_F6, 0x03, ID_NEXT_PANE},
    {VK_F6, 0x07, ID_PREV_PANE},      {VK_F5, 0x03, ID_REFRESH},        {VK_SPACE, 0x03, ID_EXCITE_ROW},
    {VK_ADD, 0x03, ID_LIFETIME_UP},   {VK_SUBTRACT, 0x83, ID_LIFETIME_DOWN},
};
// Kept as int because CopyAcceleratorTableW returns its count as int, and the two are compared
// directly.
constexpr int kAcceleratorCount = sizeof(kAccelerators) / sizeof(kAccelerators[0]);

TEST(Accelerators, StoredTableHoldsTheKeysInOrderWithEndMark)
{
    ASSERT_EQ(kAcceleratorCount, 20);
    const std::vector<BYTE> raw = resourceBytes(RT_ACCELERATOR, IDR_MAINFRAME, kSystemDefault);
    // A stored entry is four 16-bit words, so twenty entries take 160 bytes. With the size settled
    // here, the reads in the loop cannot run past the end.
    ASSERT_EQ(raw.size(), 8u * kAcceleratorCount);
    Reader in(raw);
    for (int i = 0; i < kAcceleratorCount; ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i + 1);
        // The stored order is flags, key, command, which differs from the order of the members in
        // Accelerator. The reads must stay in this sequence.
        const WORD flags = in.u16();
        const WORD key = in.u16();
        const WORD command = in.u16();
        in.u16(); // padding
        EXPECT_EQ(flags, kAccelerators[i].flags);
        EXPECT_EQ(key, kAccelerators[i].key);
        EXPECT_EQ(command, kAccelerators[i].command);
    }
}

TEST(Accelerators, LoadedTableMatches)
{
    // Checks the same table through the system's own loader, which also shows that Windows finds
    // it without being told a language.
    HACCEL table = LoadAcceleratorsW(self(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(table, nullptr);
    // With a null buffer the function only reports the number of entries. The count is asserted
    // before the second call fills a buffer of exactly that size.
    ASSERT_EQ(CopyAcceleratorTableW(table, nullptr, 0), kAcceleratorCount);
    std::vector<ACCEL> loaded(kAcceleratorCount);
    ASSERT_EQ(CopyAcceleratorTableW(table, loaded.data(), kAcceleratorCount), kAcceleratorCount);
    for (int i = 0; i < kAcceleratorCount; ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i + 1);
        // The end mark belongs to the stored form only.
        EXPECT_EQ(loaded[i].fVirt & 0x7F, kAccelerators[i].flags & 0x7F);
        EXPECT_EQ(loaded[i].key, kAccelerators[i].key);
        EXPECT_EQ(loaded[i].cmd, kAccelerators[i].command);
    }
    DestroyAcceleratorTable(table);
}

// ---------------------------------------------------------------------------
// Tool bar and its bitmap

TEST(Toolbar, HeaderAndCommands)
{
    // Version 1, images 16 x 15, the count of entries, then the entries.
    std::vector<WORD> expected = {1, 16, 15, static_cast<WORD>(kProgramToolBarCount)};
    // The expected words are the four header words followed by the shared list, 17 entries with
    // separators as 0. That makes 21 words, or 42 bytes of resource.
    expected.insert(expected.end(), std::begin(kProgramToolBar), std::end(kProgramToolBar));
    const std::vector<BYTE> raw = resourceBytes(kToolbarType, IDR_MAINFRAME, kRussian);
    // An exact size also means an even one, so the loop below ends cleanly at the end of the data
    // and does not throw on half a word.
    ASSERT_EQ(raw.size(), 2 * expected.size());
    std::vector<WORD> words;
    Reader in(raw);
    while (!in.atEnd())
        words.push_back(in.u16());
    EXPECT_EQ(words, expected);
    // Skips the four header words and counts the entries that are not separators. This ties the
    // button count, written by hand in the header, to the list: 17 entries less 4 separators are
    // 13 buttons.
    EXPECT_EQ(std::count_if(words.begin() + 4, words.end(), [](WORD w) { return w != 0; }), kProgramToolBarButtons);
}

// The stored bitmap: header, palette and the pixels as top-down indices.
struct ButtonBitmap {
    // Zeroed at the start and filled from the resource even when the format is not one the reader
    // can decode, so a test can still report which header field is wrong.
    BITMAPINFOHEADER header{};
    std::vector<RGBQUAD> palette;
    std::vector<int> index; // row 0 is the top row

    // Rows lie one after another, so the pixel is at y * width + x. There is no range check;
    // callers first make sure that index holds the full picture.
    int at(int x, int y) const { return index[static_cast<std::size_t>(y) * header.biWidth + x]; }
};

// Decodes the stored bytes directly, without GDI, so the tests see the palette indices exactly as
// they are in the resource. Data too short for the header or the pixels throws, which GoogleTest
// reports as a failure of the calling test.
ButtonBitmap readButtonBitmap()
{
    const std::vector<BYTE> raw = resourceBytes(RT_BITMAP, IDR_MAINFRAME, kRussian);
    ButtonBitmap bmp;
    if (raw.size() < sizeof(BITMAPINFOHEADER))
        throw std::runtime_error("bitmap 128 missing or short");
    std::copy(raw.begin(), raw.begin() + sizeof(BITMAPINFOHEADER), reinterpret_cast<BYTE*>(&bmp.header));
    const BITMAPINFOHEADER& h = bmp.header;
    // The arithmetic below holds only for four bits per pixel and a positive, bottom-up height.
    // For another format the header comes back with empty palette and index, and the callers' size
    // assertions fail.
    if (h.biBitCount != 4 || h.biWidth <= 0 || h.biHeight <= 0)
        return bmp;
    // A used-colour count of zero means the full palette for the depth, 2 to the power 4 = 16
    // entries.
    const std::size_t colours = h.biClrUsed != 0 ? h.biClrUsed : 16;
    const std::size_t table = h.biSize;
    // The palette follows the header and the pixels follow the palette: with a 40-byte header and
    // 16 colours of 4 bytes, the pixels start at byte 104.
    const std::size_t bits = table + colours * sizeof(RGBQUAD);
    // Bitmap rows are padded to a multiple of four bytes. For 208 pixels, (832 + 31) / 32 * 4
    // gives 104 bytes; the integer division has to come before the multiplication by 4.
    const std::size_t stride = (h.biWidth * 4 + 31) / 32 * 4;
    // This bound covers the palette as well as the pixels, so the copies and row pointers below
    // stay inside raw.
    if (raw.size() < bits + stride * h.biHeight)
        throw std::runtime_error("bitmap 128 pixel data short");
    for (std::size_t i = 0; i < colours; ++i) {
        RGBQUAD q;
        std::copy(raw.begin() + table + 4 * i, raw.begin() + table + 4 * i + 4, reinterpret_cast<BYTE*>(&q));
        bmp.palette.push_back(q);
    }
    for (int y = 0; y < h.biHeight; ++y) {
        // The last stored row is the top one, so y = 0 reads stored row height - 1. Turning the
        // rows here lets the rest of the tests count from the top.
        const BYTE* row = &raw[bits + stride * (h.biHeight - 1 - y)];
        // Each byte holds two pixels with the left one in the high half: 0x7C gives index 7, then
        // 12.
        for (int x = 0; x < h.biWidth; ++x)
            bmp.index.push_back(x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
    }
    return bmp;
}

// Positions in the 16-colour palette, whose order the next test checks. If that order changed,
// these indices would name other colours.
enum : int { kBlack = 0, kDarkCyan = 6, kLightGrey = 7, kYellow = 11, kBlue = 12, kWhite = 15 };

TEST(Toolbar, BitmapIsFourBitBottomUpWithStandardPalette)
{
    const ButtonBitmap bmp = readButtonBitmap();
    EXPECT_EQ(bmp.header.biSize, sizeof(BITMAPINFOHEADER));
    // One 16-pixel image for each of the 13 buttons gives a width of 208; separators have no
    // image.
    EXPECT_EQ(bmp.header.biWidth, 16 * kProgramToolBarButtons);
    EXPECT_EQ(bmp.header.biHeight, 15); // positive: bottom-up
    EXPECT_EQ(bmp.header.biPlanes, 1);
    EXPECT_EQ(bmp.header.biBitCount, 4);
    EXPECT_EQ(bmp.header.biCompression, static_cast<DWORD>(BI_RGB));

    const COLORREF standard[16] = {
        RGB(0, 0, 0),     RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),   RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),   RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
    };
    ASSERT_EQ(bmp.palette.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "palette entry " << i);
        // RGBQUAD stores blue first while COLORREF keeps red in its low byte, so the colour is put
        // together by component and not compared as raw memory.
        EXPECT_EQ(RGB(bmp.palette[i].rgbRed, bmp.palette[i].rgbGreen, bmp.palette[i].rgbBlue), standard[i]);
    }

    // LR_CREATEDIBSECTION keeps the stored colour depth. Without it the bitmap would be made
    // compatible with the display and the check for four bits per pixel would no longer describe
    // the resource.
    HBITMAP loaded = static_cast<HBITMAP>(
        LoadImageW(self(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(loaded, nullptr);
    DIBSECTION dib{};
    // GetObjectW fills a whole DIBSECTION only for a DIB section; for an ordinary bitmap it
    // returns the smaller size of BITMAP, so the returned size confirms the kind of handle.
    ASSERT_EQ(GetObjectW(loaded, sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmWidth, 16 * kProgramToolBarButtons);
    EXPECT_EQ(dib.dsBm.bmHeight, 15);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 4);
    DeleteObject(loaded);
}

TEST(Toolbar, ButtonImagesKeepTheirGroundAndInk)
{
    struct Case {
        int image;                 // 1-based, in button order
        int ground;                // palette index of the ground
        std::set<int> allowedInk;  // empty: any colour may be drawn on the ground
    };
    // Images 1 to 6 may use any colours on light grey. Images 7 to 10 are the zoom buttons and 11
    // to 13 the lifetime buttons; they are tiles of two colours, yellow on blue or on dark cyan.
    const Case cases[] = {
        {1, kLightGrey, {}},  {2, kLightGrey, {}},         {3, kLightGrey, {}},
        {4, kLightGrey, {}},  {5, kLightGrey, {}},         {6, kLightGrey, {}},
        {7, kBlue, {kYellow}}, {8, kBlue, {kYellow}},       {9, kBlue, {kYellow}},
        {10, kBlue, {kYellow}}, {11, kDarkCyan, {kYellow}}, {12, kDarkCyan, {kYellow}},
        {13, kDarkCyan, {kYellow}},
    };
    const ButtonBitmap bmp = readButtonBitmap();
    // Expects 208 * 15 = 3120 indices. It also stops the test when the reader returned only a
    // header, before at() could index an empty vector.
    ASSERT_EQ(bmp.index.size(), static_cast<std::size_t>(16 * kProgramToolBarButtons * 15));
    std::vector<std::vector<int>> images;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "image " << c.image);
        // The images sit side by side in one strip: image 7 begins at column 96 and ends at column
        // 111.
        const int left = 16 * (c.image - 1);
        std::vector<int> pixels;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(bmp.at(left + x, y));
        const int inked = static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](int p) { return p != c.ground; }));
        // Each image has 240 pixels, and more than ten must differ from the ground, which catches
        // a blank or nearly blank tile.
        EXPECT_GT(inked, 10) << "hardly anything drawn";
        if (c.allowedInk.empty()) {
            // The bottom-right corner of images 1 to 6 shows the face colour.
            EXPECT_EQ(bmp.at(left + 15, 14), c.ground);
        } else {
            // Coloured tiles: every pixel is ground or ink, corners included.
            for (int p : pixels)
                EXPECT_TRUE(p == c.ground || c.allowedInk.count(p)) << "palette index " << p;
            EXPECT_EQ(bmp.at(left, 0), c.ground);
            EXPECT_EQ(bmp.at(left + 15, 14), c.ground);
        }
        images.push_back(pixels);
    }
    // Compares each pair once, so a tile copied over another and never redrawn is found. The
    // indices are printed plus one to match the numbering from 1 in the cases.
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << "images " << i + 1 << " and " << j + 1 << " are the same";
}

// ---------------------------------------------------------------------------
// Icons

struct IconEntry {
    int size;
    int bits;
    // Orders by size and then by depth. Both the expected and the found list are sorted with it,
    // so the order of images inside the resource does not matter.
    bool operator<(const IconEntry& o) const { return std::tie(size, bits) < std::tie(o.size, o.bits); }
    bool operator==(const IconEntry& o) const { return size == o.size && bits == o.bits; }
};

// GoogleTest finds this function through the argument's namespace, so it has to stay beside
// IconEntry. A failed comparison then prints 32px/8bpp and not raw bytes.
void PrintTo(const IconEntry& e, std::ostream* os) { *os << e.size << "px/" << e.bits << "bpp"; }

// Five sizes at three depths make 15 images; with true colour the sizes 16, 32 and 48 add a 24-bit
// image each, which makes 18.
std::vector<IconEntry> expectedImages(bool withTrueColour)
{
    std::vector<IconEntry> list;
    for (int size : {16, 32, 48, 64, 96}) {
        list.push_back({size, 1});
        list.push_back({size, 4});
        list.push_back({size, 8});
        if (withTrueColour && size <= 48)
            list.push_back({size, 24});
    }
    std::sort(list.begin(), list.end());
    return list;
}

TEST(Icons, GroupsHoldTheirSizesAndDepthsAsWellFormedImages)
{
    struct Case {
        UINT id;
        std::vector<IconEntry> images;
    };
    const Case cases[] = {{IDR_MAINFRAME, expectedImages(true)}, {IDI_KVRDOC, expectedImages(false)}};
    ASSERT_EQ(cases[0].images.size(), 18u);
    ASSERT_EQ(cases[1].images.size(), 15u);

    // Collects image ids across both groups, so an image shared between the two icons is noticed
    // as well as one repeated within a group.
    std::set<UINT> referenced;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "icon " << c.id);
        const std::vector<BYTE> group = resourceBytes(RT_GROUP_ICON, c.id, kRussian);
        ASSERT_GE(group.size(), 6u);
        Reader in(group);
        EXPECT_EQ(in.u16(), 0);  // reserved
        EXPECT_EQ(in.u16(), 1);  // icons
        const int count = in.u16();
        // The directory is a 6-byte header and 14 bytes per entry: 18 images take 6 + 252 = 258
        // bytes. The loop below relies on this for its reads.
        ASSERT_EQ(group.size(), 6u + 14u * count);
        std::vector<IconEntry> found;
        for (int i = 0; i < count; ++i) {
            const int width = in.u8(), height = in.u8(), colours = in.u8();
            in.u8();
            const int planes = in.u16(), bits = in.u16();
            const std::uint32_t bytes = in.u32();
            const UINT imageId = in.u16();
            SCOPED_TRACE(testing::Message() << "image " << imageId << ", " << width << "px/" << bits << "bpp");
            found.push_back({width, bits});
            EXPECT_EQ(width, height);
            EXPECT_EQ(planes, 1);
            // The colour count fits one byte, so it is 2 for one bit and 16 for four bits, while
            // depths of eight bits or more are written as 0.
            EXPECT_EQ(colours, bits < 8 ? 1 << bits : 0);
            EXPECT_TRUE(referenced.insert(imageId).second) << "image shared between entries";

            // The image: header with doubled height, colour table, XOR bitmap, AND mask.
            const std::vector<BYTE> image = resourceBytes(RT_ICON, imageId, kRussian);
            // The directory's byte count must equal the size of the image resource. A missing
            // image yields an empty vector and is stopped here, before the header is read.
            ASSERT_EQ(image.size(), bytes);
            Reader header(image);
            EXPECT_EQ(header.u32(), 40u);
            EXPECT_EQ(static_cast<int>(header.u32()), width);
            EXPECT_EQ(static_cast<int>(header.u32()), 2 * width);
            EXPECT_EQ(header.u16(), 1);
            EXPECT_EQ(header.u16(), bits);
            // Four bytes per palette colour: 64 for four bits, 1024 for eight bits, and no table
            // for 24 bits.
            const std::size_t table = bits <= 8 ? 4u << bits : 0;
            // Rows are padded to four bytes in the colour bitmap and in the one-bit mask below.
            // For 32 pixels at eight bits that is 32 * 32 = 1024 colour bytes and 4 * 32 = 128
            // mask bytes, so the image takes 40 + 1024 + 1024 + 128 = 2216 bytes.
            const std::size_t xorBytes = (width * bits + 31) / 32 * 4 * width;
            const std::size_t andBytes = (width + 31) / 32 * 4 * width;
            EXPECT_EQ(image.size(), 40 + table + xorBytes + andBytes);

            // Lets Windows build an icon from each image on its own, so every size and depth is
            // tried, not just the one a normal load would choose. The parameter is not const,
            // hence the cast.
            HICON icon = CreateIconFromResourceEx(const_cast<BYTE*>(image.data()), static_cast<DWORD>(image.size()),
                                                  TRUE, 0x00030000, width, width, LR_DEFAULTCOLOR);
            EXPECT_NE(icon, nullptr);
            if (icon != nullptr)
                DestroyIcon(icon);
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.images);

        // Loads through the group, where Windows chooses the image for 32 x 32. LR_SHARED is not
        // given, so the handle belongs to the test and is destroyed.
        HICON loaded = static_cast<HICON>(LoadImageW(self(), MAKEINTRESOURCEW(c.id), IMAGE_ICON, 32, 32, 0));
        EXPECT_NE(loaded, nullptr);
        if (loaded != nullptr)
            DestroyIcon(loaded);
    }
    // No image stored that no group uses.
    const std::vector<UINT> stored = idsOf(RT_ICON);
    EXPECT_EQ(std::set<UINT>(stored.begin(), stored.end()), referenced);
}

// ---------------------------------------------------------------------------
// About box

TEST(AboutBox, Template)
{
    const std::vector<BYTE> raw = resourceBytes(RT_DIALOG, IDD_ABOUTBOX, kRussian);
    ASSERT_FALSE(raw.empty());
    Reader in(raw);
    EXPECT_EQ(in.u16(), 1);       // dlgVer
    EXPECT_EQ(in.u16(), 0xFFFF);  // signature of an extended template
    EXPECT_EQ(in.u32(), 0u);      // help id
    EXPECT_EQ(in.u32(), 0u);      // extended style
    // Read once and compared twice: as the raw number and as the named flags that make it up.
    // DS_SETFONT matters for the reads below, since the font fields are in the template only when
    // it is set.
    const DWORD style = in.u32();
    EXPECT_EQ(style, 0x80C800C8u);
    EXPECT_EQ(style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS));
    // From here to the font name the fields have no gaps, and three of them vary in length, so a
    // read that is left out or has the wrong width shifts all that follow.
    const int items = in.u16();
    EXPECT_EQ(static_cast<short>(in.u16()), 0);
    EXPECT_EQ(static_cast<short>(in.u16()), 0);
    EXPECT_EQ(static_cast<short>(in.u16()), 235);
    EXPECT_EQ(static_cast<short>(in.u16()), 55);
    EXPECT_EQ(in.nameOrOrdinal().first, 0); // no menu
    EXPECT_EQ(in.nameOrOrdinal().first, 0); // standard dialog class
    EXPECT_EQ(in.text(), L"About Kestovar");
    EXPECT_EQ(in.u16(), 8);   // points
    EXPECT_EQ(in.u16(), 0);   // weight
    EXPECT_EQ(in.u8(), 0);    // italic
    EXPECT_EQ(in.u8(), 1);    // character set
    EXPECT_EQ(in.text(), L"MS Shell Dlg");

    // Expected contents of one control, with members compared in the order in which the template
    // stores them, apart from the style, which comes before the position.
    struct Control {
        int classAtom;         // 0x80 button, 0x82 static
        int id;
        int iconId;            // text given as a resource ordinal, or 0
        const wchar_t* text;   // nullptr: any non-empty text
        short x, y, cx, cy;
        DWORD style;
    };
    const Control expected[] = {
        {0x82, IDC_STATIC, IDR_MAINFRAME, L"", 11, 17, 21, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
        {0x82, IDC_STATIC, 0, L"Kestovar Version 1.0", 40, 10, 119, 8,
         WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP},
        {0x82, IDC_STATIC, 0, nullptr, 40, 25, 119, 8, WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP},
        {0x80, IDOK, 0, L"OK", 178, 6, 50, 16, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    };
    // Must be an assertion that stops the test, because the loop uses the stored count to index
    // the expected array of four.
    ASSERT_EQ(items, 4);
    for (int i = 0; i < items; ++i) {
        SCOPED_TRACE(testing::Message() << "control " << i + 1);
        const Control& want = expected[i];
        // Each control starts on a four-byte boundary, while the text before it can end in
        // between. Without this step the next control would be read from the padding.
        in.alignTo4();
        EXPECT_EQ(in.u32(), 0u); // help id
        EXPECT_EQ(in.u32(), 0u); // extended style
        EXPECT_EQ(in.u32(), want.style);
        EXPECT_EQ(static_cast<short>(in.u16()), want.x);
        EXPECT_EQ(static_cast<short>(in.u16()), want.y);
        EXPECT_EQ(static_cast<short>(in.u16()), want.cx);
        EXPECT_EQ(static_cast<short>(in.u16()), want.cy);
        EXPECT_EQ(static_cast<int>(in.u32()), want.id);
        // A predefined class is stored as an ordinal. A class given by name would come back as -1
        // and fail the comparison.
        EXPECT_EQ(in.nameOrOrdinal().first, want.classAtom);
        const std::pair<int, std::wstring> text = in.nameOrOrdinal();
        // The icon control stores the number of its icon where the others store a string, so the
        // first part of the pair is compared; for the other controls it is the second.
        if (want.iconId != 0) {
            EXPECT_EQ(text.first, want.iconId);
        } else if (want.text != nullptr) {
            EXPECT_EQ(text.second, want.text);
        } else {
            EXPECT_FALSE(text.second.empty());
        }
        EXPECT_EQ(in.u16(), 0); // no creation data
    }
    // Reaching the end exactly shows that nothing follows the fourth control.
    EXPECT_TRUE(in.atEnd());
}

// ---------------------------------------------------------------------------
// Menu

// One line per item in walking order: depth, kind, text, command.
std::vector<std::wstring> describeMenu(HMENU menu, int depth)
{
    // Walks the menu depth first: a popup's own line comes before the lines of its items, which
    // are one level deeper. Flattening the tree this way lets the test compare it as one list of
    // strings.
    std::vector<std::wstring> lines;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfoW(menu, i, TRUE, &info)) {
            // An item that cannot be read still takes a line, so the comparison fails at that
            // place and the later items stay aligned.
            lines.push_back(L"unreadable item");
            continue;
        }
        wchar_t text[256] = L"";
        // The mask above does not ask for the text, so it is fetched separately by position. It
        // includes the tab and the shortcut, and a text longer than 255 characters would be cut.
        GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
        std::wstring line = std::to_wstring(depth) + L" ";
        if (info.fType & MFT_SEPARATOR)
            line += L"separator";
        else if (info.hSubMenu != nullptr)
            line += std::wstring(L"popup \"") + text + L"\"";
        else
            line += std::wstring(L"item \"") + text + L"\" " + std::to_wstring(info.wID);
        // The mark is written for items and popups only, so the state Windows reports for a
        // separator does not affect the result.
        if (!(info.fType & MFT_SEPARATOR) && (info.fState & MFS_GRAYED))
            line += L" grayed";
        lines.push_back(line);
        if (info.hSubMenu != nullptr) {
            const std::vector<std::wstring> inner = describeMenu(info.hSubMenu, depth + 1);
            lines.insert(lines.end(), inner.begin(), inner.end());
        }
    }
    return lines;
}

// This and the two helpers below must produce the same wording as describeMenu, character for
// character, or each expected line would differ. A change of format has to be made in both places.
std::wstring item(int depth, const wchar_t* text, UINT command, bool grayed = false)
{
    return std::to_wstring(depth) + L" item \"" + text + L"\" " + std::to_wstring(command) + (grayed ? L" grayed" : L"");
}
std::wstring popup(int depth, const wchar_t* text) { return std::to_wstring(depth) + L" popup \"" + text + L"\""; }
std::wstring separator(int depth) { return std::to_wstring(depth) + L" separator"; }

TEST(Menu, StructureTextsAndCommands)
{
    const std::vector<std::wstring> expected = {
        popup(0, L"&File"),
        item(1, L"&New\tCtrl+N", ID_FILE_NEW),
        item(1, L"&Open...\tCtrl+O", ID_FILE_OPEN),
        item(1, L"&Save\tCtrl+S", ID_FILE_SAVE),
        item(1, L"Save &As...", ID_FILE_SAVE_AS),
        separator(1),
        item(1, L"&Print...\tCtrl+P", ID_FILE_PRINT),
        item(1, L"Print Pre&view", ID_FILE_PRINT_PREVIEW),
        item(1, L"P&rint Setup...", ID_FILE_PRINT_SETUP),
        separator(1),
        item(1, L"Recent File", ID_FILE_MRU_FILE1, true),
        separator(1),
        item(1, L"E&xit", ID_APP_EXIT),
        popup(0, L"&View"),
        item(1, L"&Toolbar", ID_VIEW_TOOLBAR),
        item(1, L"&Status Bar", ID_VIEW_STATUS_BAR),
        item(1, L"S&plit", ID_WINDOW_SPLIT),
        popup(0, L"Действия - настройки"),
        popup(1, L"Коэффициент увеличения изображения"),
        item(2, L"1", ID_ZOOM_1),
        item(2, L"2", ID_ZOOM_2),
        item(2, L"3", ID_ZOOM_3),
        item(2, L"4", ID_ZOOM_4),
        popup(1, L"Максимальное время жизни одной клетки"),
        item(2, L"Увеличить", ID_LIFETIME_UP),
        item(2, L"Уменьшить", ID_LIFETIME_DOWN),
        item(2, L"Бесконечно", ID_LIFETIME_INFINITE),
        popup(0, L"&Help"),
        item(1, L"&Help Topics", ID_HELP_FINDER),
        separator(1),
        item(1, L"&About Kestovar...", ID_APP_ABOUT),
    };
    HMENU menu = LoadMenuW(self(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(describeMenu(menu, 0), expected);
    // The recent-file placeholder is found by its command and is grayed.
    EXPECT_TRUE(GetMenuState(menu, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(menu, ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED);
    DestroyMenu(menu);
}

// ---------------------------------------------------------------------------
// Strings

// The string with the given number, exactly as stored; false if there is none.
bool loadString(UINT id, std::wstring& text)
{
    const wchar_t* stored = nullptr;
    // With a buffer size of 0, LoadStringW copies nothing and stores a pointer to the string
    // inside the resource. That text need not end in a zero, so it is taken by its length, and
    // nothing is truncated. An empty slot in a string block has length 0 and counts as absent.
    const int length = LoadStringW(self(), id, reinterpret_cast<LPWSTR>(&stored), 0);
    if (length <= 0 || stored == nullptr)
        return false;
    text.assign(stored, length);
    return true;
}

TEST(Strings, TextsAreStoredExactly)
{
    // For commands, MFC takes the part before the line break as the status bar prompt and the part
    // after it as the tool tip, so the break is part of the expected text. The list is not const
    // because the recent-file entries are appended below.
    std::vector<std::pair<UINT, std::wstring>> cases = {
        {ID_INDICATOR_LIFETIME, L"Максимальное время возбуждения клетки"},
        {ID_INDICATOR_YEARS, L"Прошло лет"},
        {AFX_IDS_APP_TITLE, L"Kestovar"},
        {AFX_IDS_IDLEMESSAGE, L"For Help, press F1"},
        {AFX_IDS_HELPMODEMESSAGE, L"Select an object on which to get Help"},
        {ID_FILE_NEW, L"Create a new document\nNew"},
        {ID_FILE_OPEN, L"Open an existing document\nOpen"},
        {ID_FILE_SAVE, L"Save the active document\nSave"},
        {ID_FILE_SAVE_AS, L"Save the active document with a new name\nSave As"},
        {ID_FILE_PRINT_SETUP, L"Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, L"Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, L"Display full pages\nPrint Preview"},
        {ID_WINDOW_SPLIT, L"Split the active window into panes\nSplit"},
        {ID_APP_ABOUT, L"Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, L"Quit the application; prompts to save documents\nExit"},
        {ID_HELP_FINDER, L"List Help topics\nHelp Topics"},
        {ID_CONTEXT_HELP, L"Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_INDICATOR_CAPS, L"CAP"},
        {ID_INDICATOR_NUM, L"NUM"},
        {ID_INDICATOR_SCRL, L"SCRL"},
        {ID_VIEW_TOOLBAR, L"Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, L"Show or hide the status bar\nToggle StatusBar"},
        {AFX_IDS_SCSIZE, L"Change the window size"},
        {AFX_IDS_SCMOVE, L"Change the window position"},
        {AFX_IDS_SCMINIMIZE, L"Reduce the window to an icon"},
        {AFX_IDS_SCMAXIMIZE, L"Enlarge the window to full size"},
        {AFX_IDS_SCCLOSE, L"Close the active window and prompts to save the documents"},
        {AFX_IDS_SCRESTORE, L"Restore the window to normal size"},
        {AFX_IDS_PREVIEW_CLOSE, L"Close print preview mode\nCancel Preview"},
    };
    // The ids of the recent files are consecutive and share one prompt, so they are generated and
    // not written out.
    for (UINT id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE16; ++id)
        cases.push_back({id, L"Open this document"});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "string " << c.first);
        std::wstring text;
        ASSERT_TRUE(loadString(c.first, text));
        EXPECT_EQ(text, c.second);
    }
}

TEST(Strings, DocumentStringHasItsSevenFields)
{
    std::wstring text;
    ASSERT_TRUE(loadString(IDR_MAINFRAME, text));
    std::vector<std::wstring> fields;
    std::size_t start = 0;
    // Splits at each line break and keeps empty fields, which count by position: the second field
    // is expected to be empty. The last field has no break after it and is added when the loop has
    // ended.
    for (std::size_t end; (end = text.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        fields.push_back(text.substr(start, end - start));
    fields.push_back(text.substr(start));
    const std::vector<std::wstring> expected = {
        L"Kestovar", L"", L"Kestovar", L"Kestovar Files (*.kvr)", L".kvr", L"Kestovar.Document", L"Kestovar.Document",
    };
    EXPECT_EQ(fields, expected);
}

TEST(Strings, ProgramCommandsHaveNoPrompt)
{
    for (UINT id = 32771; id <= 32789; ++id) {
        std::wstring text;
        // An id whose block is missing and one whose slot in a stored block is empty both give
        // false, so either way of having no prompt passes.
        EXPECT_FALSE(loadString(id, text)) << "string " << id << " exists: " << testing::PrintToString(text);
    }
}

// ---------------------------------------------------------------------------
// Version record

TEST(Version, NumbersAndStrings)
{
    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
    DWORD ignored = 0;
    // The version functions read from a file and not from a loaded module, so the test program
    // asks for its own path first.
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    ASSERT_GT(size, 0u);
    // The pointers returned by VerQueryValueW below point into this buffer, so it must stay alive
    // and unchanged while they are in use.
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // Four bytes are exactly one pair of language and code page, so the record declares a single
    // translation.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04E4);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileVersion", L"1.0.0.1"},
        {L"ProductVersion", L"1.0.0.1"},
        {L"InternalName", L"Kestovar.exe"},
        {L"OriginalFilename", L"Kestovar.exe"},
    };
    for (const auto& s : strings) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(s.first)));
        // The block name is the translation pair above in hexadecimal, 0409 and 04E4. It is
        // separate from the language under which the resource itself is filed, which is Russian.
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904E4\\") + s.first;
        wchar_t* value = nullptr;
        ASSERT_TRUE(VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length));
        EXPECT_EQ(std::wstring(value), s.second);
    }
}

} // namespace
