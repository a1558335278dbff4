#include "engine/OutputLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Long enough that the gain does not pump within one cycle of a low note,
// short enough that a single loud moment does not dull what follows.
constexpr double kHoldSeconds = 0.005;
constexpr double kRecoverSeconds = 0.08;
constexpr float kNearUnity = 0.9997f;  // -0.0026 dB

}  // namespace

OutputLimiter::OutputLimiter(int rate, int channels, double ceilingDb)
    : channels_(std::max(1, channels)),
      ceiling_(static_cast<float>(32768.0 * std::pow(10.0, ceilingDb / 20.0))),
      recover_(static_cast<float>(1.0 - std::exp(-1.0 / (kRecoverSeconds * std::max(1, rate))))),
      holdFrames_(static_cast<int>(kHoldSeconds * std::max(1, rate))) {}

void OutputLimiter::Process(std::int16_t* samples, std::size_t sampleCount) {
    const std::size_t ch = static_cast<std::size_t>(channels_);
    const std::size_t whole = sampleCount - sampleCount % ch;
    if (gain_ == 1.0f && holdLeft_ == 0) {
        // Most blocks are under the ceiling with nothing to recover from:
        // one pass for the peak, and the samples go out as they are.
        int peak = 0;
        for (std::size_t i = 0; i < whole; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        if (static_cast<float>(peak) <= ceiling_) {
            loudestOut_ = std::max(loudestOut_, peak);
            return;
        }
    }
    for (std::size_t at = 0; at + ch <= sampleCount; at += ch) {
        int peak = 0;
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::abs(static_cast<int>(samples[at + c])));
        if (holdLeft_ > 0) {
            --holdLeft_;
        } else {
            gain_ += (1.0f - gain_) * recover_;
            // A float's step near 1 outgrows the easing's about 1e-4 short
            // of unity, where the gain would stay for good: taken at once.
            if (gain_ > kNearUnity) gain_ = 1.0f;
        }
        if (static_cast<float>(peak) * gain_ > ceiling_) {
            gain_ = ceiling_ / static_cast<float>(peak);
            holdLeft_ = holdFrames_;
            deepest_ = std::min(deepest_, gain_);
        }
        if (gain_ >= 0.99999f) {
            loudestOut_ = std::max(loudestOut_, peak);
            continue;
        }
        for (std::size_t c = 0; c < ch; ++c) {
            // Truncation rounds towards zero, so the result stays under the ceiling.
            const int out = static_cast<int>(static_cast<float>(samples[at + c]) * gain_);
            samples[at + c] = static_cast<std::int16_t>(out);
            loudestOut_ = std::max(loudestOut_, std::abs(out));
        }
    }
}

double OutputLimiter::GainDb() const { return 20.0 * std::log10(std::max(gain_, 1e-6f)); }
double OutputLimiter::DeepestDb() const { return 20.0 * std::log10(std::max(deepest_, 1e-6f)); }

}  // namespace engine
