/*
 * Steps the field sixteen cells at a time in a WebAssembly module built with SIMD, by mapping the
 * shared kernel's operations onto the 128-bit intrinsics. In other builds the macro is not defined
 * and no code is left here.
 */
#include "world/GenerationPaths.h"

#ifdef KV_GENERATION_WASM_SIMD

#include <wasm_simd128.h>

#include "world/GenerationKernel.h"

namespace {

// Sixteen cells at a time with WebAssembly's 128-bit SIMD.
struct WasmSimdLanes
{
    using Vec = v128_t;
    static constexpr int kWidth = 16;

    static Vec Load(const std::uint8_t* p) { return wasm_v128_load(p); }
    static void Store(std::uint8_t* p, Vec v) { wasm_v128_store(p, v); }
    static Vec Splat(std::uint8_t b) { return wasm_u8x16_splat(b); }
    // The signed name makes no difference, since a wrapping add gives the same bits for signed and
    // unsigned bytes.
    static Vec Add(Vec a, Vec b) { return wasm_i8x16_add(a, b); }
    static Vec SubSat(Vec a, Vec b) { return wasm_u8x16_sub_sat(a, b); }
    static Vec Min(Vec a, Vec b) { return wasm_u8x16_min(a, b); }
    static Vec Equal(Vec a, Vec b) { return wasm_i8x16_eq(a, b); }
    static Vec And(Vec a, Vec b) { return wasm_v128_and(a, b); }
    // wasm_v128_andnot(x, y) is x & ~y.
    static Vec AndNot(Vec a, Vec b) { return wasm_v128_andnot(b, a); }
    static Vec Or(Vec a, Vec b) { return wasm_v128_or(a, b); }
    // Lanes 16 to 31 of a shuffle come from its second operand, here b in every lane.
    static Vec ShiftUp(Vec v, std::uint8_t b)
    {
        // Index 16 puts b in lane 0, and 0 to 14 move the old lanes up by one, so old lane 15
        // falls out.
        return wasm_i8x16_shuffle(v, Splat(b), 16, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    }
    // Here old lane 0 falls out, and the closing index 16 puts b in lane 15.
    static Vec ShiftDown(Vec v, std::uint8_t b)
    {
        return wasm_i8x16_shuffle(v, Splat(b), 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    }
    template <const RuleTable& T>
    static Vec Lookup(Vec i)
    {
        // The swizzle uses each lane of i as an index into the table: with kBornWhere a count of 3
        // reads 0xFF and a count of 4 reads 0. An index above 15 would give 0, but block counts
        // end at 9.
        return wasm_i8x16_swizzle(wasm_v128_load(T.at), i);
    }
};

}  // namespace

void ComputeNextGenerationWasmSimd(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death,
                                   std::uint8_t lifetime, bool infinite)
{
    GenerationKernel<WasmSimdLanes>::Step(cells, birth, death, lifetime, infinite);
}

#endif
