#include "engine/OutputLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;
const int kCeiling = static_cast<int>(32768.0 * std::pow(10.0, -1.0 / 20.0));  // -1 dBFS

// Stereo sine frames at `level` of full scale (may pass full scale: clamped).
std::vector<std::int16_t> Sine(double level, double seconds, double hz = 220.0) {
    std::vector<std::int16_t> out;
    const int frames = static_cast<int>(seconds * kRate);
    for (int f = 0; f < frames; ++f) {
        const double v = std::clamp(level * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * f / kRate), -32768.0, 32767.0);
        out.push_back(static_cast<std::int16_t>(v));
        out.push_back(static_cast<std::int16_t>(-v));
    }
    return out;
}

int Loudest(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

TEST(OutputLimiter, NoSampleLeavesAboveTheCeilingWhateverComesIn) {
    for (double level : {0.9, 1.0, 1.5, 4.0}) {
        SCOPED_TRACE(level);
        engine::OutputLimiter limiter(kRate, 2, -1.0);
        auto s = Sine(level, 0.5);
        // Fed in device-sized pieces, as the mixer hands them over.
        for (std::size_t at = 0; at < s.size(); at += 1024) limiter.Process(s.data() + at, std::min<std::size_t>(1024, s.size() - at));
        EXPECT_LE(Loudest(s), kCeiling);
        EXPECT_LE(limiter.LoudestOut(), kCeiling);
        EXPECT_LT(limiter.DeepestDb(), 0.0);
    }
}

TEST(OutputLimiter, QuietSoundPassesUntouched) {
    engine::OutputLimiter limiter(kRate, 2, -1.0);
    auto s = Sine(0.5, 0.3);
    const auto before = s;
    limiter.Process(s.data(), s.size());
    EXPECT_EQ(s, before);
    EXPECT_DOUBLE_EQ(limiter.DeepestDb(), 0.0);
}

TEST(OutputLimiter, TheGainComesBackAfterALoudMoment) {
    engine::OutputLimiter limiter(kRate, 2, -1.0);
    auto loud = Sine(2.0, 0.1);  // clipped at full scale, 1 dB over the ceiling
    limiter.Process(loud.data(), loud.size());
    EXPECT_LT(limiter.GainDb(), -0.9);
    auto quiet = Sine(0.4, 0.6);
    limiter.Process(quiet.data(), quiet.size());
    EXPECT_GT(limiter.GainDb(), -0.05) << "half a second later the sound is back to full level";
    // And the last tenth of a second is as it came in.
    EXPECT_NEAR(Loudest(quiet, quiet.size() - 2 * kRate / 10), 0.4 * 32767, 40);
}

// Quiet blocks take a short way through; it must hand over to the limiting
// one the moment a block is too loud, and be back once the gain is.
TEST(OutputLimiter, AfterRecoveringQuietBlocksPassAsTheyAreAndLoudOnesAreStillCaught) {
    engine::OutputLimiter limiter(kRate, 2, -1.0);
    auto quiet = Sine(0.4, 0.2);
    auto loud = Sine(3.0, 0.05);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto l = loud;
        for (std::size_t at = 0; at < l.size(); at += 1024) limiter.Process(l.data() + at, std::min<std::size_t>(1024, l.size() - at));
        EXPECT_LE(Loudest(l), kCeiling);
        auto recover = Sine(0.4, 1.0);
        limiter.Process(recover.data(), recover.size());
        EXPECT_EQ(limiter.GainDb(), 0.0) << "back to unity exactly, not a float's step short";
        auto q = quiet;
        limiter.Process(q.data(), q.size());
        EXPECT_EQ(q, quiet);
    }
}

}  // namespace
