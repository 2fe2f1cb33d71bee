/*
 * Steps the field sixteen cells at a time on x86, by giving the shared kernel a set of SSE2
 * operations. The kernel holds the rule and the order of the rows; the lanes type here only says
 * how to do each operation on a vector.
 */
#include "world/GenerationPaths.h"

#ifdef KV_GENERATION_X86

#include <emmintrin.h>

#include "world/GenerationKernel.h"

namespace {

// Sixteen cells at a time, SSE2 only: the baseline of every build.
struct Sse2Lanes
{
    using Vec = __m128i;
    static constexpr int kWidth = 16;

    // Must accept any address: the kernel also loads at one column left and right of a vector's
    // place to get the neighbours.
    static Vec Load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void Store(std::uint8_t* p, Vec v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static Vec Splat(std::uint8_t b) { return _mm_set1_epi8(static_cast<char>(b)); }
    static Vec Add(Vec a, Vec b) { return _mm_add_epi8(a, b); }
    // Stopping at 0 keeps empty cells empty when the age is taken off; a wrapping subtract would
    // make them 255.
    static Vec SubSat(Vec a, Vec b) { return _mm_subs_epu8(a, b); }
    static Vec Min(Vec a, Vec b) { return _mm_min_epu8(a, b); }
    static Vec Equal(Vec a, Vec b) { return _mm_cmpeq_epi8(a, b); }
    static Vec And(Vec a, Vec b) { return _mm_and_si128(a, b); }
    static Vec AndNot(Vec a, Vec b) { return _mm_andnot_si128(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm_or_si128(a, b); }
    // The byte shift leaves lane 0 zero, and b arrives with zeros in its other lanes, so the OR
    // joins them without a clash.
    static Vec ShiftUp(Vec v, std::uint8_t b) { return _mm_or_si128(_mm_slli_si128(v, 1), _mm_cvtsi32_si128(b)); }
    static Vec ShiftDown(Vec v, std::uint8_t b)
    {
        // The mirror case: lane 15 is emptied, and b is moved up fifteen bytes to fill it.
        return _mm_or_si128(_mm_srli_si128(v, 1), _mm_slli_si128(_mm_cvtsi32_si128(b), 15));
    }

    // Without a byte shuffle: one comparison for each non-zero entry of the
    // table, which the compiler sees whole.
    template <const RuleTable& T>
    static Vec Lookup(Vec i)
    {
        return LookupEntries<T>(i, std::make_index_sequence<16>());
    }
    template <const RuleTable& T, std::size_t... E>
    static Vec LookupEntries(Vec i, std::index_sequence<E...>)
    {
        // A lane matches at most one E, so the matches can be ORed together. For kStaysWhere, a
        // count of 4 picks 0xFF from entry 4, while 5 matches no non-zero entry and stays 0.
        Vec r = _mm_setzero_si128();
        ((r = T.at[E] == 0 ? r : Or(r, And(Equal(i, Splat(E)), Splat(T.at[E])))), ...);
        return r;
    }
};

}  // namespace

void ComputeNextGenerationSse2(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                               bool infinite)
{
    GenerationKernel<Sse2Lanes>::Step(cells, birth, death, lifetime, infinite);
}

#endif
