/*
 * Checks a document's state after construction and after it is told to start a new world.
 * Documents come from the runtime class through a helper, except in one test that builds the
 * object in prepared memory. The new-world tests first dirty the fields, then call OnNewDocument
 * and read the cell array directly, indexed as row times kWorldSize plus column.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <vector>

#include "world/KestovarDoc.h"

namespace {

std::unique_ptr<CKestovarDoc> MakeDoc()
{
    // CreateObject returns a base class pointer that the caller owns, so it is cast down and
    // handed straight to the unique_ptr.
    return std::unique_ptr<CKestovarDoc>(static_cast<CKestovarDoc*>(RUNTIME_CLASS(CKestovarDoc)->CreateObject()));
}

// Both bounds are inclusive: 339 - 170 + 1 = 170 rows and as many columns, or 28,900 cells.
bool InSquare(int r, int c)
{
    return r >= 170 && r <= 339 && c >= 170 && c <= 339;
}

TEST(KestovarDoc, IsCreatedFromItsRuntimeClassWithDefaultSettings)
{
    const CRuntimeClass* rc = RUNTIME_CLASS(CKestovarDoc);
    EXPECT_STREQ("CKestovarDoc", rc->m_lpszClassName);
    EXPECT_TRUE(rc->IsDerivedFrom(RUNTIME_CLASS(CDocument)));
    auto doc = MakeDoc();
    ASSERT_NE(nullptr, doc);
    EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(CKestovarDoc)));
    EXPECT_EQ(1, doc->m_nZoom);
    EXPECT_EQ(32, doc->m_nLifetime);
    EXPECT_FALSE(doc->m_bInfinite);
    EXPECT_FALSE(doc->IsModified());
}

TEST(KestovarDoc, StartsAsAnEmptyWorldOfYearZeroWhateverTheMemoryHeld)
{
    // The record is made where other data lay (volatile: the filling may not be optimised away).
    const std::align_val_t alignment{alignof(CKestovarDoc)};
    void* raw = ::operator new(sizeof(CKestovarDoc), alignment);
    // Filling with 0xA5 makes a field the constructor forgets show up as a wrong value instead of
    // passing as a lucky zero.
    auto* bytes = static_cast<volatile unsigned char*>(raw);
    for (size_t i = 0; i < sizeof(CKestovarDoc); ++i)
        bytes[i] = 0xA5;
    auto* doc = new (raw) CKestovarDoc;
    EXPECT_EQ(0, doc->m_nYears);
    int nonZero = 0;
    for (int i = 0; i < kCellCount; ++i)
        nonZero += doc->m_cells[i] != 0 ? 1 : 0;
    EXPECT_EQ(0, nonZero);
    EXPECT_EQ(1, doc->m_nZoom);
    EXPECT_EQ(32, doc->m_nLifetime);
    EXPECT_FALSE(doc->m_bInfinite);
    // Placement new needs the destructor called by hand, and the storage then goes back with the
    // same alignment it was requested with.
    doc->~CKestovarDoc();
    ::operator delete(raw, alignment);
}

TEST(KestovarDoc, NewWorldIsARandomSquareOfLifetimeValues)
{
    auto doc = MakeDoc();
    // Years, cells, path and modified flag all get leftovers first, so that a reset that skips one
    // of them is noticed.
    doc->m_nYears = 1234;
    std::memset(doc->m_cells, 0x5A, sizeof(doc->m_cells));
    doc->SetPathName(_T("old.kvr"), FALSE);
    doc->SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(0, doc->m_nYears);
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_FALSE(doc->IsModified());
    int alive = 0;
    for (int r = 0; r < kWorldSize; ++r)
        for (int c = 0; c < kWorldSize; ++c)
        {
            const int v = doc->m_cells[r * kWorldSize + c];
            if (!InSquare(r, c))
                ASSERT_EQ(0, v) << "row " << r << " column " << c;
            else
                ASSERT_TRUE(v == 0 || v == 32) << "row " << r << " column " << c;
            alive += v != 0 ? 1 : 0;
        }
    // 28,900 fair draws: about half alive.
    EXPECT_GT(alive, 13000);
    // The mean is 14,450 with a standard deviation of 85, so both limits lie about 17 deviations
    // away and chance will not fail the test.
    EXPECT_LT(alive, 15900);
    // Each of the square's four edge lines holds living cells.
    int edges[4] = {};
    for (int i = 170; i <= 339; ++i)
    {
        edges[0] += doc->m_cells[170 * kWorldSize + i];
        edges[1] += doc->m_cells[339 * kWorldSize + i];
        edges[2] += doc->m_cells[i * kWorldSize + 170];
        edges[3] += doc->m_cells[i * kWorldSize + 339];
    }
    for (int e : edges)
        EXPECT_GT(e, 0);
}

TEST(KestovarDoc, NewWorldKeepsTheSettingsOfTheWorldBefore)
{
    auto doc = MakeDoc();
    doc->m_nLifetime = 7;
    doc->m_bInfinite = true;
    doc->m_nZoom = 3;
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(7, doc->m_nLifetime);
    EXPECT_TRUE(doc->m_bInfinite);
    EXPECT_EQ(3, doc->m_nZoom);
    for (std::uint8_t v : doc->m_cells)
        ASSERT_TRUE(v == 0 || v == 7);

    // Living cells hold the lifetime itself, so a lifetime of 0 leaves no cell that differs from
    // an empty one.
    doc->m_nLifetime = 0;
    ASSERT_TRUE(doc->OnNewDocument());
    for (std::uint8_t v : doc->m_cells)
        ASSERT_EQ(0, v);
}

TEST(KestovarDoc, WorldsMadeInTheSameSecondAreEqual)
{
    auto a = MakeDoc();
    auto b = MakeDoc();
    // Retry if the clock ticks over between the two.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        const std::time_t before = std::time(nullptr);
        a->OnNewDocument();
        b->OnNewDocument();
        // The clock is read again after both calls; if it still shows the first value, both worlds
        // were made within that second and may be compared.
        if (std::time(nullptr) == before)
        {
            EXPECT_EQ(0, std::memcmp(a->m_cells, b->m_cells, sizeof(a->m_cells)));
            return;
        }
    }
    FAIL() << "the clock never held still for two new worlds";
}

}  // namespace
