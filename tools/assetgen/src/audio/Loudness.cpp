#include "audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double Process(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K-weighting filter for any sample rate (the
// published 48 kHz filter, re-derived from its analogue prototype).
Biquad HighShelf(int rate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

}  // namespace

double KWeightedLoudness(const Pcm& pcm, double from, double seconds) {
  const size_t frames = pcm.Frames();
  const size_t ch = static_cast<size_t>(std::max(1, pcm.channels));
  const size_t begin = std::min(frames, static_cast<size_t>(std::max(0.0, from) * pcm.rate));
  const size_t end = std::min(frames, begin + static_cast<size_t>(std::max(0.0, seconds) * pcm.rate));
  if (end <= begin) return -70.0;
  double sum = 0.0;
  for (size_t c = 0; c < ch; ++c) {
    Biquad shelf = HighShelf(pcm.rate), pass = HighPass(pcm.rate);
    // The filters run from the clip's start so the window begins settled.
    for (size_t f = 0; f < end; ++f) {
      const double y = pass.Process(shelf.Process(pcm.samples[f * ch + c]));
      if (f >= begin) sum += y * y;
    }
  }
  const double meanSquare = sum / static_cast<double>(end - begin);
  return meanSquare > 1e-12 ? -0.691 + 10.0 * std::log10(meanSquare) : -70.0;
}

double MatchLoudness(Pcm& pcm, double targetLufs, double seconds, float maxPeak) {
  const double now = KWeightedLoudness(pcm, 0.0, seconds);
  float peak = 0.f;
  for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
  if (now <= -70.0 || peak < 1e-6f) return 1.0;
  const double gain = std::min(std::pow(10.0, (targetLufs - now) / 20.0), static_cast<double>(maxPeak / peak));
  for (float& s : pcm.samples) s = static_cast<float>(s * gain);
  return gain;
}

}  // namespace assetgen
