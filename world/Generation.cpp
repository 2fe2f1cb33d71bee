/*
 * Decides at run time which instance of the generation kernel steps the field, and supplies the
 * portable instance itself. StepOn turns a path into a function pointer, or null if it cannot be
 * used; BestStep keeps the first usable one, and the public functions call through these two.
 * Paths whose macro is not defined are compiled out and count as unavailable.
 */
#include "world/Generation.h"

#include "world/GenerationKernel.h"
#include "world/GenerationPaths.h"

namespace {

// One cell at a time, in plain code: the path for processors without SSE2.
struct PortableLanes
{
    using Vec = std::uint8_t;
    static constexpr int kWidth = 1;

    static Vec Load(const std::uint8_t* p) { return *p; }
    static void Store(std::uint8_t* p, Vec v) { *p = v; }
    static Vec Splat(std::uint8_t b) { return b; }
    // The operands are promoted to int, so the cast brings the wrap back: 200 + 100 gives 44, as
    // in a byte lane of a vector.
    static Vec Add(Vec a, Vec b) { return static_cast<Vec>(a + b); }
    static Vec SubSat(Vec a, Vec b) { return static_cast<Vec>(a > b ? a - b : 0); }
    static Vec Min(Vec a, Vec b) { return a < b ? a : b; }
    static Vec Equal(Vec a, Vec b) { return a == b ? 0xFF : 0; }
    static Vec And(Vec a, Vec b) { return a & b; }
    // ~a is an int with its high bits set; the cast keeps the low byte, so a = 0xFF and b = 1 give
    // 0.
    static Vec AndNot(Vec a, Vec b) { return static_cast<Vec>(~a & b); }
    static Vec Or(Vec a, Vec b) { return a | b; }
    // A single lane is both the first and the last, so the byte coming in is the whole result and
    // the old vector drops out.
    static Vec ShiftUp(Vec, std::uint8_t b) { return b; }
    static Vec ShiftDown(Vec, std::uint8_t b) { return b; }
    template <const RuleTable& T>
    static Vec Lookup(Vec i)
    {
        // The mask keeps the index inside the sixteen entries. The kernel's block counts reach 9
        // at most, so it changes none of them.
        return T.at[i & 15];
    }
};

using StepFunction = void (*)(std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint8_t, bool);

#ifdef KV_GENERATION_X86
bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// The step on the given path, or nullptr where the processor lacks it.
StepFunction StepOn(GenerationPath path)
{
    switch (path)
    {
    case GenerationPath::Portable:
        return ComputeNextGenerationPortable;
#ifdef KV_GENERATION_X86
    case GenerationPath::Sse2:
        return ComputeNextGenerationSse2;
    case GenerationPath::Avx2:
        return HasAvx2() ? ComputeNextGenerationAvx2 : nullptr;
#endif
#ifdef KV_GENERATION_WASM_SIMD
    case GenerationPath::WasmSimd:
        return ComputeNextGenerationWasmSimd;
#endif
    // Also reached by a path that this build leaves out, such as WasmSimd on x86.
    default:
        return nullptr;
    }
}

StepFunction BestStep()
{
    // The search runs on the first call only, and later steps reuse the pointer.
    static const StepFunction step = [] {
        // Widest first, so the order matters: Sse2 ahead of Avx2 would win on every x86 build.
        for (GenerationPath path : {GenerationPath::Avx2, GenerationPath::Sse2, GenerationPath::WasmSimd})
            if (StepFunction s = StepOn(path))
                return s;
        // Portable is compiled without conditions, so the result is never null and
        // ComputeNextGeneration can call it unchecked.
        return StepOn(GenerationPath::Portable);
    }();
    return step;
}

}  // namespace

void ComputeNextGenerationPortable(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death,
                                   std::uint8_t lifetime, bool infinite)
{
    GenerationKernel<PortableLanes>::Step(cells, birth, death, lifetime, infinite);
}

void ComputeNextGeneration(std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death, std::uint8_t lifetime,
                           bool infinite)
{
    BestStep()(cells, birth, death, lifetime, infinite);
}

bool IsGenerationPathAvailable(GenerationPath path)
{
    return StepOn(path) != nullptr;
}

bool ComputeNextGenerationOn(GenerationPath path, std::uint8_t* cells, std::uint8_t* birth, std::uint8_t* death,
                             std::uint8_t lifetime, bool infinite)
{
    const StepFunction step = StepOn(path);
    if (step == nullptr)
        return false;
    step(cells, birth, death, lifetime, infinite);
    return true;
}
