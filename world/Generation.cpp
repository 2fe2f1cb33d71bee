#include "world/Generation.h"

#include <cstring>

#include "world/WorldGeometry.h"

#if defined(__SSE2__) || defined(__x86_64__) || defined(_M_X64)
#define KV_HAVE_SSE2 1
#include <immintrin.h>
#endif

// One fused pass over the rows, in place. Before row r is rewritten its
// neighbours' old states must still be known: rows r + 1 and up are untouched,
// row r - 1 lives on in a small ring of "alive" rows (0 or 1 per cell), and
// the old row 0, needed again by row 511, is kept aside. For each row the
// vertical sums of three alive rows are formed once; the horizontal sum of
// three of them, less the cell itself, is the neighbour count.

namespace {

constexpr int N = kWorldSize;
constexpr int kPad = 32;  // room before and after a row of sums for the wrapped neighbours

struct RowScratch
{
    alignas(32) std::uint8_t alive[3][N];
    alignas(32) std::uint8_t row0[N];
    alignas(32) std::uint8_t sums[kPad + N + kPad];
};

struct RowOps
{
    // out[c] = 1 where cells[c] is not 0, else 0.
    void (*alive)(const std::uint8_t* cells, std::uint8_t* out);
    // next[c] = 1 where nextCells[c] is not 0, and sums[kPad + c] = prev[c] +
    // cur[c] + next[c], with the row's last and first sums repeated just before
    // and after it.
    void (*columnSums)(const std::uint8_t* prev, const std::uint8_t* cur, const std::uint8_t* nextCells,
                       std::uint8_t* next, std::uint8_t* sums);
    // Census and update of one row from its alive row and the sums around it.
    void (*apply)(std::uint8_t* cells, const std::uint8_t* cur, const std::uint8_t* sums, std::uint8_t* birth,
                  std::uint8_t* death, std::uint8_t lifetime, bool infinite);
};

void WrapSums(std::uint8_t* sums)
{
    sums[kPad - 1] = sums[kPad + N - 1];
    sums[kPad + N] = sums[kPad];
}

void Run(const RowOps& ops, std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
         bool infinite)
{
    RowScratch s;
    ops.alive(cells, s.row0);
    std::uint8_t* prev = s.alive[0];
    std::uint8_t* cur = s.alive[1];
    std::uint8_t* next = s.alive[2];
    ops.alive(cells + (N - 1) * N, prev);
    std::memcpy(cur, s.row0, N);
    for (int r = 0; r < N; ++r)
    {
        // Row 511's upper neighbour is the old row 0, kept aside as 0 and 1.
        const std::uint8_t* nextCells = r + 1 < N ? cells + (r + 1) * N : s.row0;
        ops.columnSums(prev, cur, nextCells, next, s.sums);
        ops.apply(cells + r * N, cur, s.sums, birth + r * N, death + r * N, lifetime, infinite);
        std::uint8_t* const done = prev;
        prev = cur;
        cur = next;
        next = done;
    }
}

// Plain code, one cell at a time.

void AlivePortable(const std::uint8_t* cells, std::uint8_t* out)
{
    for (int c = 0; c < N; ++c)
        out[c] = cells[c] != 0 ? 1 : 0;
}

void ColumnSumsPortable(const std::uint8_t* prev, const std::uint8_t* cur, const std::uint8_t* nextCells,
                        std::uint8_t* next, std::uint8_t* sums)
{
    for (int c = 0; c < N; ++c)
    {
        next[c] = nextCells[c] != 0 ? 1 : 0;
        sums[kPad + c] = static_cast<std::uint8_t>(prev[c] + cur[c] + next[c]);
    }
    WrapSums(sums);
}

void ApplyPortable(std::uint8_t* cells, const std::uint8_t* cur, const std::uint8_t* sums, std::uint8_t* birth,
                   std::uint8_t* death, std::uint8_t lifetime, bool infinite)
{
    for (int c = 0; c < N; ++c)
    {
        const int n = sums[kPad + c - 1] + sums[kPad + c] + sums[kPad + c + 1] - cur[c];
        const std::uint8_t cell = cells[c];
        const bool born = cell == 0 && n == 3;
        const bool dies = cell != 0 && (n < 2 || n > 3);
        birth[c] = born ? 1 : 0;
        death[c] = dies ? 1 : 0;
        std::uint8_t v = born ? lifetime : cell;
        if (dies)
            v = 0;
        else if (v != 0 && !infinite)
            --v;
        cells[c] = v;
    }
}

constexpr RowOps kPortableOps = {AlivePortable, ColumnSumsPortable, ApplyPortable};

#ifdef KV_HAVE_SSE2

// SSE2: sixteen cells at a time.

void AliveSse2(const std::uint8_t* cells, std::uint8_t* out)
{
    const __m128i one = _mm_set1_epi8(1);
    for (int c = 0; c < N; c += 16)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + c));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + c), _mm_min_epu8(v, one));
    }
}

void ColumnSumsSse2(const std::uint8_t* prev, const std::uint8_t* cur, const std::uint8_t* nextCells,
                    std::uint8_t* next, std::uint8_t* sums)
{
    const __m128i one = _mm_set1_epi8(1);
    for (int c = 0; c < N; c += 16)
    {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + c));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + c));
        const __m128i d = _mm_min_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(nextCells + c)), one);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(next + c), d);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + kPad + c), _mm_add_epi8(_mm_add_epi8(a, b), d));
    }
    WrapSums(sums);
}

void ApplySse2(std::uint8_t* cells, const std::uint8_t* cur, const std::uint8_t* sums, std::uint8_t* birth,
               std::uint8_t* death, std::uint8_t lifetime, bool infinite)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    const __m128i three = _mm_set1_epi8(3);
    const __m128i life = _mm_set1_epi8(static_cast<char>(lifetime));
    const __m128i age = infinite ? zero : one;
    for (int c = 0; c < N; c += 16)
    {
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + kPad + c - 1));
        const __m128i mid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + kPad + c));
        const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + kPad + c + 1));
        const __m128i self = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur + c));
        const __m128i n = _mm_sub_epi8(_mm_add_epi8(_mm_add_epi8(left, mid), right), self);
        const __m128i cell = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + c));

        // self is 1 for a living cell. Two or three neighbours: n | 1 == 3.
        const __m128i keeps = _mm_cmpeq_epi8(_mm_or_si128(n, one), three);
        const __m128i born01 = _mm_andnot_si128(self, _mm_and_si128(_mm_cmpeq_epi8(n, three), one));
        const __m128i dies01 = _mm_andnot_si128(keeps, self);
        // A survivor keeps its value, a newborn takes the lifetime; then all age.
        const __m128i next = _mm_or_si128(_mm_and_si128(cell, keeps), _mm_and_si128(_mm_sub_epi8(zero, born01), life));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(birth + c), born01);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(death + c), dies01);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cells + c), _mm_subs_epu8(next, age));
    }
}

constexpr RowOps kSse2Ops = {AliveSse2, ColumnSumsSse2, ApplySse2};

// AVX2: thirty-two cells at a time, chosen at run time where the processor has it.

#define KV_AVX2 __attribute__((target("avx2")))

KV_AVX2 void AliveAvx2(const std::uint8_t* cells, std::uint8_t* out)
{
    const __m256i one = _mm256_set1_epi8(1);
    for (int c = 0; c < N; c += 32)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + c));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + c), _mm256_min_epu8(v, one));
    }
}

KV_AVX2 void ColumnSumsAvx2(const std::uint8_t* prev, const std::uint8_t* cur, const std::uint8_t* nextCells,
                            std::uint8_t* next, std::uint8_t* sums)
{
    const __m256i one = _mm256_set1_epi8(1);
    for (int c = 0; c < N; c += 32)
    {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prev + c));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cur + c));
        const __m256i d = _mm256_min_epu8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(nextCells + c)), one);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(next + c), d);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(sums + kPad + c), _mm256_add_epi8(_mm256_add_epi8(a, b), d));
    }
    WrapSums(sums);
}

KV_AVX2 void ApplyAvx2(std::uint8_t* cells, const std::uint8_t* cur, const std::uint8_t* sums, std::uint8_t* birth,
                       std::uint8_t* death, std::uint8_t lifetime, bool infinite)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi8(1);
    const __m256i three = _mm256_set1_epi8(3);
    const __m256i life = _mm256_set1_epi8(static_cast<char>(lifetime));
    const __m256i age = infinite ? zero : one;
    for (int c = 0; c < N; c += 32)
    {
        const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + kPad + c - 1));
        const __m256i mid = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + kPad + c));
        const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + kPad + c + 1));
        const __m256i self = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cur + c));
        const __m256i n = _mm256_sub_epi8(_mm256_add_epi8(_mm256_add_epi8(left, mid), right), self);
        const __m256i cell = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + c));

        const __m256i keeps = _mm256_cmpeq_epi8(_mm256_or_si256(n, one), three);
        const __m256i born01 = _mm256_andnot_si256(self, _mm256_and_si256(_mm256_cmpeq_epi8(n, three), one));
        const __m256i dies01 = _mm256_andnot_si256(keeps, self);
        const __m256i next =
            _mm256_or_si256(_mm256_and_si256(cell, keeps), _mm256_and_si256(_mm256_sub_epi8(zero, born01), life));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(birth + c), born01);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(death + c), dies01);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cells + c), _mm256_subs_epu8(next, age));
    }
}

constexpr RowOps kAvx2Ops = {AliveAvx2, ColumnSumsAvx2, ApplyAvx2};

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

#endif

const RowOps* OpsFor(GenerationPath path)
{
    switch (path)
    {
    case GenerationPath::Portable:
        return &kPortableOps;
#ifdef KV_HAVE_SSE2
    case GenerationPath::Sse2:
        return &kSse2Ops;
    case GenerationPath::Avx2:
        return HasAvx2() ? &kAvx2Ops : nullptr;
#endif
    default:
        return nullptr;
    }
}

const RowOps& BestOps()
{
#ifdef KV_HAVE_SSE2
    static const RowOps& ops = HasAvx2() ? kAvx2Ops : kSse2Ops;
    return ops;
#else
    return kPortableOps;
#endif
}

}  // namespace

void ComputeNextGeneration(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                           bool infinite)
{
    Run(BestOps(), cells, birth, death, lifetime, infinite);
}

bool IsGenerationPathAvailable(GenerationPath path)
{
    return OpsFor(path) != nullptr;
}

bool ComputeNextGenerationOn(GenerationPath path, std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death,
                             std::uint8_t lifetime, bool infinite)
{
    const RowOps* ops = OpsFor(path);
    if (ops == nullptr)
        return false;
    Run(*ops, cells, birth, death, lifetime, infinite);
    return true;
}
