// The functions the page's script calls. Bytes move through two buffers: the
// script writes a file's bytes into the input buffer, and each function that
// makes bytes or a message leaves them in the output buffer and returns their
// length.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/support/ReferenceGeneration.h"
#include "web/PageWorld.h"
#include "world/Generation.h"

namespace {

CPageWorld& World()
{
    static CPageWorld* world = new CPageWorld;
    return *world;
}

std::vector<std::uint8_t>& Input()
{
    static std::vector<std::uint8_t> input;
    return input;
}

std::vector<std::uint8_t>& Output()
{
    static std::vector<std::uint8_t> output;
    return output;
}

int Put(std::string_view bytes)
{
    Output().assign(bytes.begin(), bytes.end());
    return static_cast<int>(bytes.size());
}

int Put(std::vector<std::uint8_t> bytes)
{
    Output() = std::move(bytes);
    return static_cast<int>(Output().size());
}

std::string_view InputText()
{
    return std::string_view(reinterpret_cast<const char*>(Input().data()), Input().size());
}

// The fields and masks the benchmark and the self-check step, apart from the page's world.
struct BenchWorld
{
    std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(kCellCount);
    std::vector<std::uint8_t> birth = std::vector<std::uint8_t>(kCellCount);
    std::vector<std::uint8_t> death = std::vector<std::uint8_t>(kCellCount);
};

void FillSoup(BenchWorld& w, std::uint32_t seed, std::uint8_t lifetime)
{
    std::mt19937 rng(seed);
    for (std::uint8_t& cell : w.cells)
        cell = (rng() & 1) != 0 ? static_cast<std::uint8_t>(1 + rng() % lifetime) : 0;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* kv_input(int length)
{
    Input().assign(static_cast<size_t>(length), 0);
    return Input().data();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* kv_output()
{
    return Output().data();
}

EMSCRIPTEN_KEEPALIVE void kv_new()
{
    World().NewWorld();
}

EMSCRIPTEN_KEEPALIVE void kv_step(int generations)
{
    World().Step(generations);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* kv_render()
{
    return World().Render();
}

EMSCRIPTEN_KEEPALIVE int kv_years()
{
    return World().Doc().m_nYears;
}

EMSCRIPTEN_KEEPALIVE int kv_lifetime()
{
    return World().Doc().m_nLifetime;
}

EMSCRIPTEN_KEEPALIVE int kv_infinite()
{
    return World().Doc().m_bInfinite ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kv_zoom()
{
    return World().Doc().m_nZoom;
}

EMSCRIPTEN_KEEPALIVE void kv_set_zoom(int zoom)
{
    World().SetZoom(zoom);
}

EMSCRIPTEN_KEEPALIVE int kv_can_lifetime_up()
{
    return World().CanLifetimeUp() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kv_can_lifetime_down()
{
    return World().CanLifetimeDown() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kv_lifetime_up()
{
    World().LifetimeUp();
}

EMSCRIPTEN_KEEPALIVE void kv_lifetime_down()
{
    World().LifetimeDown();
}

EMSCRIPTEN_KEEPALIVE void kv_toggle_infinite()
{
    World().ToggleInfinite();
}

EMSCRIPTEN_KEEPALIVE void kv_excite_row()
{
    World().ExciteRow();
}

// The world file in the input buffer; the message of a refused file in the
// output buffer, its length the result (0 for a file that opened).
EMSCRIPTEN_KEEPALIVE int kv_open()
{
    return Put(World().Open(InputText()));
}

EMSCRIPTEN_KEEPALIVE int kv_save()
{
    return Put(World().Save());
}

// The pattern file in the input buffer, its name as UTF-8 at name; centred or
// with its top-left cell at column left, row top. The reader's message, if
// any, in the output buffer.
EMSCRIPTEN_KEEPALIVE int kv_import(const char* name, int centred, int left, int top)
{
    return Put(World().Import(InputText(), name, centred != 0, left, top));
}

EMSCRIPTEN_KEEPALIVE int kv_export_png(int zoom)
{
    return Put(World().ExportPng(zoom));
}

EMSCRIPTEN_KEEPALIVE int kv_export_rle()
{
    return Put(World().ExportRle());
}

// The RLE of the living cells' box; its top-left cell's column and row at at[0] and at[1].
EMSCRIPTEN_KEEPALIVE int kv_link_rle(int* at)
{
    return Put(World().LinkRle(at[0], at[1]));
}

// Whether this module has the SIMD kernel (the page's other module does not).
EMSCRIPTEN_KEEPALIVE int kv_has_simd()
{
    return IsGenerationPathAvailable(GenerationPath::WasmSimd) ? 1 : 0;
}

// The benchmark: milliseconds for the given generations of a dense soup, with
// the shipped step (reference 0) or the literal per-cell reference (1).
EMSCRIPTEN_KEEPALIVE double kv_bench(int reference, int generations)
{
    static BenchWorld w;
    FillSoup(w, 2024, 32);
    const double start = emscripten_get_now();
    for (int i = 0; i < generations; ++i)
    {
        if (reference != 0)
            ReferenceGeneration(w.cells.data(), w.birth.data(), w.death.data(), 32, false);
        else
            ComputeNextGeneration(w.cells.data(), w.birth.data(), w.death.data(), 32, false);
    }
    return emscripten_get_now() - start;
}

// The shipped step against the reference on soups of several lifetimes, both
// with and without ageing, field and masks: the number of bytes that differ.
EMSCRIPTEN_KEEPALIVE int kv_check_kernel(int generations)
{
    static BenchWorld a, b;
    int differing = 0;
    std::uint32_t seed = 1;
    for (std::uint8_t lifetime : {std::uint8_t{1}, std::uint8_t{32}, std::uint8_t{255}})
        for (bool infinite : {false, true})
        {
            FillSoup(a, seed++, lifetime);
            b.cells = a.cells;
            for (int i = 0; i < generations; ++i)
            {
                ComputeNextGeneration(a.cells.data(), a.birth.data(), a.death.data(), lifetime, infinite);
                ReferenceGeneration(b.cells.data(), b.birth.data(), b.death.data(), lifetime, infinite);
                for (int k = 0; k < kCellCount; ++k)
                    differing += (a.cells[k] != b.cells[k]) + (a.birth[k] != b.birth[k]) + (a.death[k] != b.death[k]);
            }
        }
    return differing;
}

}  // extern "C"
