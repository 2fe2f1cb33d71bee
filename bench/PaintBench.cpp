#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "tests/support/WorldFixtures.h"
#include "picture/PictureRendering.h"

namespace {

// Turning the whole field into pixels, as every paint does before the copy.
void BM_RenderCells(benchmark::State& state)
{
    std::mt19937 rng(3);
    const std::vector<std::uint8_t> cells = RandomSoup(rng).cells;
    std::vector<std::uint32_t> pixels(kCellCount);
    for (auto _ : state)
    {
        RenderPixels(cells.data(), pixels.data(), kCellCount);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 5 * kCellCount);
}
BENCHMARK(BM_RenderCells)->Unit(benchmark::kMicrosecond);

}  // namespace
