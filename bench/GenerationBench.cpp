/*
 * Times one step of the world's generation as a reference version, as the normal version, on each
 * named path and over worlds of different live share. The benchmarks hand their world and step to
 * one shared loop, which owns the buffers, puts the starting world back at intervals and keeps the
 * results from being optimized away. Since the loop is the same for all of them, differences in
 * the figures come from the step or the world.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "tests/support/ReferenceGeneration.h"
#include "tests/support/WorldFixtures.h"
#include "world/Generation.h"

namespace {

// The same random half-full world for every benchmark of the step.
const std::vector<std::uint8_t>& HalfFullWorld()
{
    // Built on the first call and shared after that. RunSteps takes its world by value, so no
    // benchmark changes this one.
    static const std::vector<std::uint8_t> cells = [] {
        std::mt19937 rng(42);
        return RandomSoup(rng).cells;
    }();
    return cells;
}

// A world whose live share is about percent / 100, for showing that the cost
// does not depend on it.
std::vector<std::uint8_t> WorldWithDensity(int percent)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> d(0, 99);
    std::vector<std::uint8_t> cells(kCellCount);
    // Draws run from 0 to 99, so percent 10 makes the draws 0 to 9 live, and percent 0 makes no
    // cell live.
    for (std::uint8_t& v : cells)
        v = d(rng) < percent ? 200 : 0;
    return cells;
}

template <class Step>
void RunSteps(benchmark::State& state, std::vector<std::uint8_t> cells, Step step)
{
    std::vector<std::uint8_t> birth(kCellCount), death(kCellCount);
    const std::vector<std::uint8_t> start = cells;
    int n = 0;
    for (auto _ : state)
    {
        // Keep the world from dying out or settling during long runs.
        if (++n % 64 == 0)
        {
            // The copy is kept out of the timing. It happens before steps 64, 128 and so on.
            state.PauseTiming();
            cells = start;
            state.ResumeTiming();
        }
        step(cells.data(), birth.data(), death.data());
        // Without these two the compiler could drop a step whose results nothing reads.
        benchmark::DoNotOptimize(cells.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4 * kCellCount);
}

void BM_NextGenerationReference(benchmark::State& state)
{
    RunSteps(state, HalfFullWorld(), [](std::uint8_t* c, std::uint8_t* b, std::uint8_t* d) {
        ReferenceGeneration(c, b, d, 32, false);
    });
}
BENCHMARK(BM_NextGenerationReference)->Unit(benchmark::kMicrosecond);

void BM_NextGeneration(benchmark::State& state)
{
    RunSteps(state, HalfFullWorld(), [](std::uint8_t* c, std::uint8_t* b, std::uint8_t* d) {
        ComputeNextGeneration(c, b, d, 32, false);
    });
}
BENCHMARK(BM_NextGeneration)->Unit(benchmark::kMicrosecond);

void BM_NextGenerationOnPath(benchmark::State& state)
{
    const auto path = static_cast<GenerationPath>(state.range(0));
    // The check must come before RunSteps: a skipped benchmark has to return without entering its
    // timing loop.
    if (!IsGenerationPathAvailable(path))
    {
        state.SkipWithError("not available on this processor");
        return;
    }
    RunSteps(state, HalfFullWorld(), [path](std::uint8_t* c, std::uint8_t* b, std::uint8_t* d) {
        ComputeNextGenerationOn(path, c, b, d, 32, false);
    });
}
BENCHMARK(BM_NextGenerationOnPath)
    ->ArgName("path")
    ->Arg(static_cast<int>(GenerationPath::Portable))
    ->Arg(static_cast<int>(GenerationPath::Sse2))
    ->Arg(static_cast<int>(GenerationPath::Avx2))
    ->Unit(benchmark::kMicrosecond);

void BM_NextGenerationByDensity(benchmark::State& state)
{
    // The world is built before the timing loop starts, so its cost is not measured.
    RunSteps(state, WorldWithDensity(static_cast<int>(state.range(0))),
             [](std::uint8_t* c, std::uint8_t* b, std::uint8_t* d) { ComputeNextGeneration(c, b, d, 32, false); });
}
BENCHMARK(BM_NextGenerationByDensity)->ArgName("percent")->Arg(0)->Arg(10)->Arg(50)->Arg(90)->Unit(
    benchmark::kMicrosecond);

}  // namespace
