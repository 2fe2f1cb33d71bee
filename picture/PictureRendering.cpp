/*
 * Turns cell bytes into coloured pixels, treating zero as empty and anything else as living.
 * RenderPixels keeps the cells' order and writes 32-bit values, while RenderCanvasPixels turns the
 * rows upside down and writes separate bytes. Both fill buffers that the caller provides and must
 * size.
 */
#include "picture/PictureRendering.h"

#include <cstring>

#include "world/WorldGeometry.h"

#if defined(__SSE2__) || defined(__x86_64__)
#include <emmintrin.h>
#define KV_RENDER_SSE2 1
#endif

void RenderPixels(const std::uint8_t* cells, std::uint32_t* pixels, int count)
{
    int i = 0;
#ifdef KV_RENDER_SSE2
    // Sixteen cells at a time: a byte mask of the living cells, widened to
    // 32 bits, chooses between the two colours.
    const __m128i zero = _mm_setzero_si128();
    const __m128i empty = _mm_set1_epi32(static_cast<int>(kEmptyPixel));
    const __m128i flip = _mm_set1_epi32(static_cast<int>(kLivingPixel ^ kEmptyPixel));
    for (; i + 16 <= count; i += 16)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i));
        // Comparing with zero marks the empty cells; the XOR with all ones inverts that, giving
        // 0xFF for any nonzero cell.
        const __m128i alive = _mm_xor_si128(_mm_cmpeq_epi8(v, zero), _mm_cmpeq_epi8(zero, zero));
        // Each unpack pairs a mask element with itself, so after two steps 0xFF has become
        // 0xFFFFFFFF, still in cell order.
        const __m128i lo = _mm_unpacklo_epi8(alive, alive);
        const __m128i hi = _mm_unpackhi_epi8(alive, alive);
        const __m128i m0 = _mm_unpacklo_epi16(lo, lo);
        const __m128i m1 = _mm_unpackhi_epi16(lo, lo);
        const __m128i m2 = _mm_unpacklo_epi16(hi, hi);
        const __m128i m3 = _mm_unpackhi_epi16(hi, hi);
        auto* out = reinterpret_cast<__m128i*>(pixels + i);
        // A full mask gives empty ^ (living ^ empty) = living; a zero mask leaves empty.
        _mm_storeu_si128(out + 0, _mm_xor_si128(empty, _mm_and_si128(flip, m0)));
        _mm_storeu_si128(out + 1, _mm_xor_si128(empty, _mm_and_si128(flip, m1)));
        _mm_storeu_si128(out + 2, _mm_xor_si128(empty, _mm_and_si128(flip, m2)));
        _mm_storeu_si128(out + 3, _mm_xor_si128(empty, _mm_and_si128(flip, m3)));
    }
#endif
    // Takes what is left, or everything without SSE2: of 20 cells, the last 4.
    for (; i < count; ++i)
        pixels[i] = cells[i] != 0 ? kLivingPixel : kEmptyPixel;
}

namespace {

struct CanvasColour
{
    std::uint8_t rgba[4];
};

constexpr CanvasColour CanvasColourOf(std::uint32_t pixel)
{
    // 0x00FFFF00 becomes the bytes FF, FF, 00, FF, whatever the machine's byte order.
    return {{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
             static_cast<std::uint8_t>(pixel), 0xFF}};
}

}  // namespace

void RenderCanvasPixels(const std::uint8_t* cells, std::uint8_t* rgba)
{
    static constexpr CanvasColour kColours[2] = {CanvasColourOf(kEmptyPixel), CanvasColourOf(kLivingPixel)};
    for (int line = 0; line < kWorldSize; ++line)
    {
        const std::uint8_t* row = cells + (kWorldSize - 1 - line) * kWorldSize;
        std::uint8_t* out = rgba + line * kWorldSize * 4;
        for (int c = 0; c < kWorldSize; ++c)
            std::memcpy(out + c * 4, kColours[row[c] != 0].rgba, 4);
    }
}
