#include "world/KestovarDoc.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "framework/core/Archive.h"

IMPLEMENT_DYNCREATE(CKestovarDoc, CDocument)

BEGIN_MESSAGE_MAP(CKestovarDoc, CDocument)
END_MESSAGE_MAP()

namespace {

constexpr int kSquareFirst = 170;
constexpr int kSquareLast = 339;
constexpr std::int32_t kMinZoom = 1;
constexpr std::int32_t kMaxZoom = 4;

}  // namespace

// An empty field at year 0 until OnNewDocument or a read fills it: what shows
// when the file named at start-up is empty.
CKestovarDoc::CKestovarDoc() : m_cells{}, m_nYears(0), m_nLifetime(32), m_bInfinite(false), m_nZoom(1)
{
}

CKestovarDoc::~CKestovarDoc() = default;

BOOL CKestovarDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_nYears = 0;
    std::memset(m_cells, 0, sizeof(m_cells));
    SeedRandomSquare();
    return TRUE;
}

void CKestovarDoc::SeedRandomSquare()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int c = kSquareFirst; c <= kSquareLast; ++c)
        for (int r = kSquareFirst; r <= kSquareLast; ++r)
            m_cells[r * kWorldSize + c] = (std::rand() & 1) != 0 ? m_nLifetime : 0;
}

void CKestovarDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nZoom << m_nYears << m_nLifetime << m_bInfinite;
        for (int c = 0; c < kWorldSize; ++c)
            for (int r = 0; r < kWorldSize; ++r)
                ar << m_cells[r * kWorldSize + c];
    }
    else
    {
        // Each value goes into its field as soon as it is read whole. A
        // magnification outside 1 to 4 is bounded into that range, so a
        // damaged file cannot give an absurd picture or scroll extent.
        ar >> m_nZoom;
        if (m_nZoom < kMinZoom)
            m_nZoom = kMinZoom;
        else if (m_nZoom > kMaxZoom)
            m_nZoom = kMaxZoom;
        ar >> m_nYears >> m_nLifetime >> m_bInfinite;
        for (int c = 0; c < kWorldSize; ++c)
            for (int r = 0; r < kWorldSize; ++r)
                ar >> m_cells[r * kWorldSize + c];
    }
}
