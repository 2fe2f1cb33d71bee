#include "world/GenerationPaths.h"

#ifdef KV_GENERATION_X86

// Everything this file compiles after the pragma may use AVX2, and runs only
// where the processor has it; the headers come first so that none of their
// code is compiled for AVX2.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "world/WorldGeometry.h"

#ifdef __clang__
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

#include "world/GenerationKernel.h"

namespace {

// Thirty-two cells at a time.
struct Avx2Lanes
{
    using Vec = __m256i;
    static constexpr int kWidth = 32;

    static Vec Load(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(std::uint8_t* p, Vec v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static Vec Splat(std::uint8_t b) { return _mm256_set1_epi8(static_cast<char>(b)); }
    static Vec Add(Vec a, Vec b) { return _mm256_add_epi8(a, b); }
    static Vec SubSat(Vec a, Vec b) { return _mm256_subs_epu8(a, b); }
    static Vec Min(Vec a, Vec b) { return _mm256_min_epu8(a, b); }
    static Vec Equal(Vec a, Vec b) { return _mm256_cmpeq_epi8(a, b); }
    static Vec And(Vec a, Vec b) { return _mm256_and_si256(a, b); }
    static Vec AndNot(Vec a, Vec b) { return _mm256_andnot_si256(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm256_or_si256(a, b); }
    static Vec ShiftUp(Vec v, std::uint8_t b)
    {
        // [0, low half] then a byte across: lane 16 takes lane 15.
        const Vec carried = _mm256_alignr_epi8(v, _mm256_permute2x128_si256(v, v, 0x08), 15);
        return _mm256_or_si256(carried, _mm256_zextsi128_si256(_mm_cvtsi32_si128(b)));
    }
    static Vec ShiftDown(Vec v, std::uint8_t b)
    {
        // [high half, 0] then a byte across: lane 15 takes lane 16.
        const Vec carried = _mm256_alignr_epi8(_mm256_permute2x128_si256(v, v, 0x81), v, 1);
        const __m128i top = _mm_slli_si128(_mm_cvtsi32_si128(b), 15);
        return _mm256_or_si256(carried, _mm256_inserti128_si256(_mm256_setzero_si256(), top, 1));
    }
    template <const RuleTable& T>
    static Vec Lookup(Vec i)
    {
        return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(T.at))),
                                   i);
    }
};

}  // namespace

void ComputeNextGenerationAvx2(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                               bool infinite)
{
    GenerationKernel<Avx2Lanes>::Step(cells, birth, death, lifetime, infinite);
}

#ifdef __clang__
#pragma clang attribute pop
#endif

#endif
