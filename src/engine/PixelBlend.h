#pragma once
// Blending rows of 32-bit pixels whose top byte is alpha (source) or free
// (target), four at a time where the processor allows: out = (s·a +
// d·(255 − a)) / 255, rounded, per channel, and the top byte set to 255.
// The same sums with any vector width, so every path gives equal pixels.
#include <cstdint>

namespace engine {

// `n` pixels of `src`, each with its own alpha, over `dst`.
void BlendPixels(std::uint32_t* dst, const std::uint32_t* src, int n);

// One colour `pixel` (its top byte ignored) at `alpha` over `n` pixels of `dst`.
void BlendColour(std::uint32_t* dst, std::uint32_t pixel, std::uint8_t alpha, int n);

}  // namespace engine
