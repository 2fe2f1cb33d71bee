/*
 * Keeps one world document for the page and carries out its commands on it. Stepping advances the
 * cells in place and refills the birth and death masks, and rendering draws the cells into a
 * picture buffer that the object owns. World files pass through a temporary path, since the
 * document's open and save calls take paths, while patterns come in and exports go out as bytes in
 * memory. Opening and importing return a message on failure; on success they return an empty
 * string and clear the masks, which would otherwise describe a step of the replaced cells.
 */
#include "web/PageWorld.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>

#include "framework/core/AppServices.h"
#include "framework/core/FrameworkStrings.h"
#include "picture/PictureRendering.h"
#include "tools/kvrtool/FieldPattern.h"
#include "tools/kvrtool/PatternReader.h"
#include "tools/kvrtool/PatternWriter.h"
#include "tools/kvrtool/PicturePng.h"
#include "world/Generation.h"

namespace {

// Where the page's files live while they are read or written: the module's
// in-memory file system.
constexpr const char* kWorldPath = "/tmp/world.kvr";
constexpr std::int32_t kMaxZoom = 4;
// The lifetime reaches the step as a std::uint8_t, so 256 would turn into 0.
constexpr std::uint8_t kMaxLifetime = 255;

// Keeps the framework's last message instead of showing it.
class CPageServices : public CAppServices
{
public:
    // The object is installed for as long as it lives and the destructor puts the previous
    // services back, so instances must end in the reverse order of their creation.
    CPageServices() : m_pPrevious(AfxSetAppServices(this)) {}
    ~CPageServices() override { AfxSetAppServices(m_pPrevious); }
    // A copy would restore the previous services a second time, at a moment of its own.
    CPageServices(const CPageServices&) = delete;
    CPageServices& operator=(const CPageServices&) = delete;

    // A later message replaces an earlier one. IDOK is returned at once, because nobody is there
    // to answer.
    int ShowMessage(LPCTSTR pszText, UINT) override
    {
        m_message = CString(pszText).ToUtf8();
        return IDOK;
    }
    void AddToRecentFileList(LPCTSTR) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    const std::string& Message() const { return m_message; }

private:
    CAppServices* m_pPrevious;
    std::string m_message;
};

// Used in both directions by Open, so a setting left out here would not come over from an opened
// file.
void CopySettingsAndCells(const CKestovarDoc& from, CKestovarDoc& to)
{
    std::memcpy(to.m_cells, from.m_cells, sizeof(to.m_cells));
    to.m_nYears = from.m_nYears;
    to.m_nLifetime = from.m_nLifetime;
    to.m_bInfinite = from.m_bInfinite;
    to.m_nZoom = from.m_nZoom;
}

bool WriteWholeFile(const char* path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush pushes buffered bytes out before the state is read, so a late write error counts
    // as a failure too, as does a file that never opened.
    return static_cast<bool>(out.flush());
}

// Stream buffer iterators take the bytes raw, white space included. A file that cannot be opened
// gives an empty vector.
std::vector<std::uint8_t> ReadWholeFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Four bytes for each cell. The vector is never resized afterwards, so the pointer from Render
// stays good for the object's life, with its contents replaced at the next call.
CPageWorld::CPageWorld() : m_birth{}, m_death{}, m_picture(4 * kCellCount)
{
    NewWorld();
}

void CPageWorld::NewWorld()
{
    m_doc.OnNewDocument();
}

// Each pass overwrites the masks, so after several generations they hold the census of the last
// one only. A count of zero or less changes nothing.
void CPageWorld::Step(int generations)
{
    for (int i = 0; i < generations; ++i)
    {
        m_doc.m_nYears = NextYear(m_doc.m_nYears);
        ComputeNextGeneration(m_doc.m_cells, m_birth, m_death, m_doc.m_nLifetime, m_doc.m_bInfinite);
    }
}

const std::uint8_t* CPageWorld::Render()
{
    RenderCanvasPixels(m_doc.m_cells, m_picture.data());
    return m_picture.data();
}

void CPageWorld::SetZoom(std::int32_t zoom)
{
    if (zoom >= 1 && zoom <= kMaxZoom)
        m_doc.m_nZoom = zoom;
}

bool CPageWorld::CanLifetimeUp() const
{
    return m_doc.m_nLifetime < kMaxLifetime && !m_doc.m_bInfinite;
}

bool CPageWorld::CanLifetimeDown() const
{
    // Zero can be reached: a newborn then takes the value 0, so the step records a birth in the
    // mask but leaves the cell empty.
    return m_doc.m_nLifetime > 0 && !m_doc.m_bInfinite;
}

void CPageWorld::LifetimeUp()
{
    if (CanLifetimeUp())
        ++m_doc.m_nLifetime;
}

void CPageWorld::LifetimeDown()
{
    if (CanLifetimeDown())
        --m_doc.m_nLifetime;
}

void CPageWorld::ToggleInfinite()
{
    m_doc.m_bInfinite = !m_doc.m_bInfinite;
}

// Overwrites the row whatever it held; with a lifetime of 0 it empties the row.
void CPageWorld::ExciteRow()
{
    std::memset(m_doc.m_cells, m_doc.m_nLifetime, kWorldSize);  // row 0 is the first kWorldSize cells
}

std::string CPageWorld::Open(std::string_view bytes)
{
    // The file is read into a copy of the world, so that a failed read leaves
    // the running world as it was, and an empty file, which the program
    // accepts without reading, changes nothing.
    auto read = std::make_unique<CKestovarDoc>();
    CopySettingsAndCells(m_doc, *read);
    if (!WriteWholeFile(kWorldPath, bytes))
        return CString(AfxStrings::kFailedToOpenDoc).ToUtf8();
    // Created just before the read, to catch what the framework reports during it; each return
    // below puts the previous services back.
    CPageServices services;
    const BOOL opened = read->OnOpenDocument(CString::FromUtf8(kWorldPath));
    // Removed before the result is looked at, so the temporary file goes after a refused open as
    // well.
    std::remove(kWorldPath);
    // A failure without a message gets the general one, since an empty string would tell the
    // caller that the open succeeded.
    if (!opened)
        return services.Message().empty() ? CString(AfxStrings::kFailedToOpenDoc).ToUtf8() : services.Message();
    CopySettingsAndCells(*read, m_doc);
    // What the view's initial update does after an open.
    std::memset(m_birth, 0, sizeof(m_birth));
    std::memset(m_death, 0, sizeof(m_death));
    return {};
}

std::vector<std::uint8_t> CPageWorld::Save()
{
    CPageServices services;
    // A failed save is reported only by the empty vector; the message caught by services is
    // dropped.
    if (!m_doc.OnSaveDocument(CString::FromUtf8(kWorldPath)))
        return {};
    std::vector<std::uint8_t> bytes = ReadWholeFile(kWorldPath);
    std::remove(kWorldPath);
    return bytes;
}

std::string CPageWorld::Import(std::string_view text, const std::string& name, bool centred, int left, int top)
{
    Pattern pattern;
    try
    {
        // The whole pattern is parsed before the world is touched, so a PatternError leaves the
        // cells and the year as they were.
        pattern = ReadPattern(text, name);
    }
    catch (const PatternError& e)
    {
        return e.what();
    }
    // The computed place replaces the left and top passed in, which therefore do not matter when
    // centred is set.
    if (centred)
        std::tie(left, top) = CentredPlace(pattern);
    m_doc.m_nYears = 0;
    std::memset(m_doc.m_cells, 0, sizeof(m_doc.m_cells));
    PlacePattern(pattern, left, top, m_doc.m_nLifetime, m_doc.m_cells);
    std::memset(m_birth, 0, sizeof(m_birth));
    std::memset(m_death, 0, sizeof(m_death));
    return {};
}

std::vector<std::uint8_t> CPageWorld::ExportPng(int zoom) const
{
    return PicturePng(m_doc.m_cells, zoom);
}

std::string CPageWorld::ExportRle() const
{
    return WriteRle(FieldPattern(m_doc.m_cells),
                    {"Kestovar world, year " + std::to_string(m_doc.m_nYears) + ", lifetime " +
                     std::to_string(m_doc.m_nLifetime) + ", infinite " + (m_doc.m_bInfinite ? "on" : "off")});
}

std::string CPageWorld::LinkRle(int& left, int& top) const
{
    const std::optional<CellBox> box = LivingBox(m_doc.m_cells);
    // With nothing alive, left and top keep the caller's values, so they mean something only
    // beside a non-empty result.
    if (!box)
        return {};
    left = box->left;
    top = box->Top();
    return WriteRle(BoxPattern(m_doc.m_cells, *box), {});
}
