#pragma once

#include <cstdint>

// Advances the field one generation in place: Conway's rule (birth on three
// living neighbours, survival on two or three) on the torus, a newborn taking
// the value lifetime and, unless infinite is set, every cell alive after the
// step losing one. birth and death receive the census of the step: 1 where an
// empty cell had three living neighbours, 1 where a living cell had fewer than
// two or more than three, 0 elsewhere. All three arrays hold kCellCount bytes.
void ComputeNextGeneration(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                           bool infinite);

// The instruction sets the step can use; ComputeNextGeneration takes the
// widest one the processor has.
enum class GenerationPath
{
    Portable,
    Sse2,
    Avx2,
    WasmSimd
};

bool IsGenerationPathAvailable(GenerationPath path);
// The same step on the given path; false (and nothing done) when the
// processor lacks it.
bool ComputeNextGenerationOn(GenerationPath path, std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death,
                             std::uint8_t lifetime, bool infinite);
