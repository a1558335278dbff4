/*
 * Blends pixel rows over a target in place, using integer sums only. With SSE2, four pixels are
 * loaded at once, widened to 16-bit channels in two pairs, blended and packed back; a scalar loop
 * finishes the remaining pixels, or does them all without SSE2. Both paths must keep identical
 * arithmetic, or a pixel's colour would depend on its position in the row.
 */
#include "engine/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr std::uint32_t kTop = 0xff000000u;

// (s·a + d·(255 − a)) / 255 for one channel, rounded as the vector code does.
inline std::uint32_t Channel(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    // The weights add up to 255, so t is at most 255 * 255 + 128 = 65153 and the vector code can
    // hold it in an unsigned 16-bit lane.
    const std::uint32_t t = s * a + d * (255 - a) + 128;
    // Divides by 255 without a division. For s = 200, d = 100, a = 128: t = 38428, t >> 8 = 150,
    // and 38578 >> 8 = 150, the rounded value of 38300 / 255.
    return (t + (t >> 8)) >> 8;
}

inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    return kTop | Channel((s >> 16) & 255, (d >> 16) & 255, a) << 16 | Channel((s >> 8) & 255, (d >> 8) & 255, a) << 8 |
           Channel(s & 255, d & 255, a);
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit channels: the same sums as Channel().
inline __m128i Blend2(__m128i s, __m128i d, __m128i a) {
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a)));
    t = _mm_add_epi16(t, c128);
    // The shifts must be logical: sums above 32767 would count as negative in an arithmetic shift.
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha (16-bit lane 3 of 4) in all four of its lanes.
inline __m128i SpreadAlpha(__m128i wide) {
    // Each shuffle rearranges one half of the register, so both pixels need their own.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

}  // namespace

void BlendPixels(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi32(static_cast<int>(kTop));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
        const __m128i lo = Blend2(sl, _mm_unpacklo_epi8(d, zero), SpreadAlpha(sl));
        const __m128i hi = Blend2(sh, _mm_unpackhi_epi8(d, zero), SpreadAlpha(sh));
        // Each lane is at most 255, so packing clips nothing, and low before high restores the
        // pixel order.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_packus_epi16(lo, hi), top));
    }
#endif
    // Takes the last zero to three pixels after the vector loop.
    for (; i < n; ++i) dst[i] = Blend(src[i], dst[i], src[i] >> 24);
}

void BlendColour(std::uint32_t* dst, std::uint32_t pixel, std::uint8_t alpha, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi32(static_cast<int>(kTop));
    // The source is the same for the whole row, so it is widened once, before the loop.
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(pixel)), zero);
    const __m128i a = _mm_set1_epi16(alpha);
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = Blend2(s, _mm_unpacklo_epi8(d, zero), a);
        const __m128i hi = Blend2(s, _mm_unpackhi_epi8(d, zero), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_packus_epi16(lo, hi), top));
    }
#endif
    for (; i < n; ++i) dst[i] = Blend(pixel, dst[i], alpha);
}

}  // namespace engine
