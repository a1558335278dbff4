#pragma once
// A peak limiter for the mixer's output: no sample leaves it louder than its
// ceiling. The gain drops at once on a sample that would pass the ceiling
// (no look-ahead, so no added latency), holds briefly, then eases back to
// unity. Plain code with no SDL: the device runs it on the audio thread in
// SDL_mixer's post-mix hook; tests drive it directly.
#include <cstddef>
#include <cstdint>

namespace engine {

class OutputLimiter {
public:
    // `ceilingDb` in dBFS (a negative number).
    OutputLimiter(int rate, int channels, double ceilingDb);

    // Limits interleaved 16-bit frames in place.
    void Process(std::int16_t* samples, std::size_t sampleCount);

    // The gain in force after the last sample, dB (0 when not limiting).
    double GainDb() const;
    // The deepest gain reduction so far, dB (0 or negative).
    double DeepestDb() const;
    float DeepestGain() const { return deepest_; }  // the same as a factor, 1 for none
    // The highest sample magnitude the limiter let out, of 32768.
    int LoudestOut() const { return loudestOut_; }

private:
    int channels_;
    float ceiling_;       // in sample units (of 32768)
    float gain_ = 1.0f;
    float deepest_ = 1.0f;
    float recover_;       // share of the way back to unity, per frame
    int holdFrames_;
    int holdLeft_ = 0;
    int loudestOut_ = 0;
};

}  // namespace engine
