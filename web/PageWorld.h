#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/KestovarDoc.h"
#include "world/WorldGeometry.h"

// The world of the web page: the program's world record with the masks and
// the picture of its one view, and the commands of the program's view and
// document. Files go through the framework's own document handling on the
// page's in-memory file system, so what is read and written is what the
// program reads and writes.
class CPageWorld
{
public:
    CPageWorld();
    CPageWorld(const CPageWorld&) = delete;
    CPageWorld& operator=(const CPageWorld&) = delete;

    CKestovarDoc& Doc() { return m_doc; }

    // File New: a fresh random square; magnification, lifetime and the
    // infinite switch carry over.
    void NewWorld();
    // One generation each: the year counter counts it, as the view's NextGeneration does.
    void Step(int generations);
    // The picture of the world as it stands, for the canvas (RenderCanvasPixels).
    const std::uint8_t* Render();

    void SetZoom(std::int32_t zoom);
    // The commands keep the lifetime within 0 to 255 and are refused, as the
    // program's update handlers disable them, with the infinite switch on.
    bool CanLifetimeUp() const;
    bool CanLifetimeDown() const;
    void LifetimeUp();
    void LifetimeDown();
    void ToggleInfinite();
    void ExciteRow();

    // Opens a world file's bytes as the program opens a file. On success the
    // world is the file's; on failure the world stays as it was and the
    // framework's message is returned (for instance "Unexpected file format.").
    // An empty string means success.
    std::string Open(std::string_view bytes);
    // The bytes of the world file the program writes for this world.
    std::vector<std::uint8_t> Save();

    // A new world (year 0, the settings kept) with the pattern file's cells,
    // holding the lifetime, its top-left cell at (left, top) or, with
    // centred, in the middle of the field. On failure the world stays as it
    // was and the reader's message is returned, "name:line:column: message".
    std::string Import(std::string_view text, const std::string& name, bool centred, int left, int top);
    // kvrtool's exports: the picture as PNG at the magnification, the whole
    // field as RLE on the torus.
    std::vector<std::uint8_t> ExportPng(int zoom) const;
    std::string ExportRle() const;
    // The smallest RLE of the living cells, for a link, and the column and
    // row of its top-left cell; empty when nothing lives.
    std::string LinkRle(int& left, int& top) const;

private:
    CKestovarDoc m_doc;
    alignas(32) std::uint8_t m_birth[kCellCount];
    alignas(32) std::uint8_t m_death[kCellCount];
    std::vector<std::uint8_t> m_picture;
};
