// The world file: any bytes are opened as a world. The open either fails with
// one message, or gives the record the bytes spell out (the magnification
// bounded to 1..4); that record saves to exactly one world file's bytes, which
// open again to the same record. A reader that gets the bytes in short pieces
// comes to the same result.

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/core/Archive.h"
#include "framework/core/Exception.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServices.h"
#include "tests/support/TrickleFile.h"
#include "world/KestovarDoc.h"

namespace {

constexpr std::size_t kHeaderSize = 10;
constexpr std::size_t kFileSize = kHeaderSize + kCellCount;

struct Record
{
    std::int32_t zoom = 1;
    std::int32_t years = 0;
    std::uint8_t lifetime = 32;
    bool infinite = false;
    std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(kCellCount, 0);  // row after row

    bool operator==(const Record&) const = default;
};

std::int32_t Int32At(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

// The record a whole world file gives: header, then the cells column by column.
Record Decode(const std::uint8_t* p)
{
    Record r;
    const std::int32_t zoom = Int32At(p);
    r.zoom = zoom < 1 ? 1 : (zoom > 4 ? 4 : zoom);
    r.years = Int32At(p + 4);
    r.lifetime = p[8];
    r.infinite = p[9] != 0;
    std::size_t k = kHeaderSize;
    for (int c = 0; c < kWorldSize; ++c)
        for (int row = 0; row < kWorldSize; ++row)
            r.cells[static_cast<std::size_t>(row * kWorldSize + c)] = p[k++];
    return r;
}

std::vector<std::uint8_t> Encode(const Record& r)
{
    std::vector<std::uint8_t> b;
    b.reserve(kFileSize);
    for (std::int32_t v : {r.zoom, r.years})
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    b.push_back(r.lifetime);
    b.push_back(r.infinite ? 1 : 0);
    for (int c = 0; c < kWorldSize; ++c)
        for (int row = 0; row < kWorldSize; ++row)
            b.push_back(r.cells[static_cast<std::size_t>(row * kWorldSize + c)]);
    return b;
}

Record Of(const CKestovarDoc& doc)
{
    Record r;
    r.zoom = doc.m_nZoom;
    r.years = doc.m_nYears;
    r.lifetime = doc.m_nLifetime;
    r.infinite = doc.m_bInfinite;
    std::memcpy(r.cells.data(), doc.m_cells, kCellCount);
    return r;
}

std::vector<std::uint8_t> FileBytes(const CString& path)
{
    std::vector<std::uint8_t> bytes;
    if (std::FILE* f = std::fopen(ToPath(path).c_str(), "rb"))
    {
        std::uint8_t buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), f)) > 0;)
            bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(f);
    }
    return bytes;
}

std::unique_ptr<CKestovarDoc> NewDoc()
{
    return std::unique_ptr<CKestovarDoc>(static_cast<CKestovarDoc*>(RUNTIME_CLASS(CKestovarDoc)->CreateObject()));
}

// Reads the bytes through an archive whose file hands them out in short
// pieces; false when the read fails.
bool ReadInPieces(const std::uint8_t* data, std::size_t size, CKestovarDoc& doc)
{
    // Piece sizes that differ from input to input: short ones between reads that fill the buffer.
    std::vector<UINT> pieces;
    for (std::size_t i = 0; i < 4 && i < size; ++i)
        pieces.push_back(i % 2 == 0 ? 1u + data[size - 1 - i] % 64u : 1000u);
    TrickleFile file(std::vector<std::uint8_t>(data, data + size), pieces);
    try
    {
        CArchive ar(&file, CArchive::load, 1000);
        doc.Serialize(ar);
        ar.Close();
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempFolder folder;
    static const CString input = folder.File("input.kvr");
    static const CString saved = folder.File("saved.kvr");

    WriteBytes(input, std::vector<std::uint8_t>(data, data + size));
    RecordingServices services;
    auto doc = NewDoc();
    const BOOL opened = doc->OnOpenDocument(input);

    // An empty file is an empty world; anything shorter than a world file is cut short.
    const bool whole = size == 0 || size >= kFileSize;
    FUZZ_CHECK((opened != FALSE) == whole);
    auto pieces = NewDoc();
    FUZZ_CHECK(ReadInPieces(data, size, *pieces) == (size >= kFileSize));
    if (!opened)
    {
        FUZZ_CHECK(services.messages.size() == 1);
        FUZZ_CHECK(doc->ReadBegan());
        FUZZ_CHECK(doc->IsModified());
        return 0;
    }
    FUZZ_CHECK(services.messages.empty());
    FUZZ_CHECK(!doc->IsModified());
    const Record record = Of(*doc);
    FUZZ_CHECK(record.zoom >= 1 && record.zoom <= 4);
    FUZZ_CHECK(record == (size == 0 ? Record() : Decode(data)));
    if (size != 0)
        FUZZ_CHECK(Of(*pieces) == record);

    FUZZ_CHECK(doc->OnSaveDocument(saved));
    FUZZ_CHECK(services.messages.empty());
    const std::vector<std::uint8_t> bytes = FileBytes(saved);
    FUZZ_CHECK(bytes.size() == kFileSize);
    FUZZ_CHECK(bytes == Encode(record));

    auto back = NewDoc();
    FUZZ_CHECK(back->OnOpenDocument(saved));
    FUZZ_CHECK(services.messages.empty());
    FUZZ_CHECK(Of(*back) == record);
    return 0;
}
