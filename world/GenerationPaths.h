#pragma once

#include <cstdint>

// The instances of the generation kernel, one for each instruction set, each
// in its own file. The SSE2 and AVX2 ones exist on x86 only; the AVX2 one may
// be called only where the processor has AVX2. The WebAssembly SIMD one exists
// only in a module built with SIMD, which loads only where the browser has it.
#if defined(__SSE2__) && defined(__GNUC__) && !defined(__wasm__)
#define KV_GENERATION_X86 1
#endif
#if defined(__wasm_simd128__)
#define KV_GENERATION_WASM_SIMD 1
#endif

void ComputeNextGenerationPortable(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death,
                                   std::uint8_t lifetime, bool infinite);
#ifdef KV_GENERATION_X86
void ComputeNextGenerationSse2(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                               bool infinite);
void ComputeNextGenerationAvx2(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                               bool infinite);
#endif
#ifdef KV_GENERATION_WASM_SIMD
void ComputeNextGenerationWasmSimd(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death,
                                   std::uint8_t lifetime, bool infinite);
#endif
