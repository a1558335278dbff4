/*
 * Measures clips with libebur128 and rescales them in place. MatchLoudness judges a clip by one
 * window at its start and applies a single gain, held back by the peak; NormaliseToLoudness judges
 * the whole clip and alternates scaling with LimitPeaks for up to three rounds. Each measurement
 * opens its own library state and frees it on return, so calls share nothing. A clip measured as
 * silent is left as it was by both.
 */
#include "audio/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

// Floor of every result, equal to the absolute gate of R128; callers test with <= to spot a clip
// that has nothing to measure.
constexpr double kSilence = -70.0;
constexpr double kBlockSeconds = 0.4;

struct StateDeleter {
  void operator()(ebur128_state* st) const { ebur128_destroy(&st); }
};
using State = std::unique_ptr<ebur128_state, StateDeleter>;

State Open(const Pcm& pcm, int mode) {
  State st(ebur128_init(static_cast<unsigned>(std::max(1, pcm.channels)), static_cast<unsigned long>(pcm.rate), mode));
  if (!st) throw std::runtime_error("libebur128 cannot measure this clip");
  return st;
}

// A clip wholly under the gate measures as minus infinity, which would become an infinite gain
// further on.
double Finite(double lufs) { return std::isfinite(lufs) && lufs > kSilence ? lufs : kSilence; }

float Peak(const Pcm& pcm) {
  float peak = 0.f;
  for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Scale(Pcm& pcm, double gain) {
  for (float& s : pcm.samples) s = static_cast<float>(s * gain);
}

}  // namespace

double IntegratedLoudness(const Pcm& pcm) {
  if (pcm.Frames() == 0) return kSilence;
  State st = Open(pcm, EBUR128_MODE_I);
  ebur128_add_frames_float(st.get(), pcm.samples.data(), pcm.Frames());
  const size_t block = static_cast<size_t>(kBlockSeconds * pcm.rate);
  // Without one full block the library finds no loudness at all. At 44.1 kHz a 100 ms clip is 4410
  // frames, so 13230 silent ones bring it to 17640.
  if (pcm.Frames() < block) {
    std::vector<float> silence((block - pcm.Frames()) * static_cast<size_t>(std::max(1, pcm.channels)), 0.f);
    ebur128_add_frames_float(st.get(), silence.data(), block - pcm.Frames());
  }
  double lufs = kSilence;
  if (ebur128_loudness_global(st.get(), &lufs) != EBUR128_SUCCESS) return kSilence;
  return Finite(lufs);
}

double KWeightedLoudness(const Pcm& pcm, double from, double seconds) {
  const size_t frames = pcm.Frames();
  const size_t begin = std::min(frames, static_cast<size_t>(std::max(0.0, from) * pcm.rate));
  const size_t end = std::min(frames, begin + static_cast<size_t>(std::clamp(seconds, 0.0, 3.0) * pcm.rate));
  if (end <= begin) return kSilence;
  State st = Open(pcm, EBUR128_MODE_S);  // short-term mode keeps a 3 s window
  // The window below is counted back from the last frame fed, so feeding must stop at `end`. At
  // 44.1 kHz, from 0.5 and seconds 0.4 feed 39690 frames and measure the last 17640.
  ebur128_add_frames_float(st.get(), pcm.samples.data(), end);
  const size_t window = end - begin;
  double lufs = kSilence;
  const auto ms = static_cast<unsigned long>(std::lround(1000.0 * static_cast<double>(window) / pcm.rate));
  if (ebur128_loudness_window(st.get(), std::max(1ul, ms), &lufs) != EBUR128_SUCCESS) return kSilence;
  return Finite(lufs);
}

double MatchLoudness(Pcm& pcm, double targetLufs, double seconds, float maxPeak) {
  const double now = KWeightedLoudness(pcm, 0.0, seconds);
  const float peak = Peak(pcm);
  if (now <= kSilence || peak < 1e-6f) return 1.0;
  // The smaller gain wins. Going from -23 to -17 LUFS asks for about 2.0, but a peak of 0.4 under
  // a maxPeak of 0.5 allows 1.25, so the clip stays below the target.
  const double gain = std::min(std::pow(10.0, (targetLufs - now) / 20.0), static_cast<double>(maxPeak / peak));
  Scale(pcm, gain);
  return gain;
}

void LimitPeaks(Pcm& pcm, float ceiling) {
  const size_t frames = pcm.Frames();
  const size_t ch = static_cast<size_t>(std::max(1, pcm.channels));
  if (frames == 0 || Peak(pcm) <= ceiling) return;
  // The gain each frame needs on its own...
  std::vector<float> need(frames, 1.f);
  for (size_t f = 0; f < frames; ++f) {
    float peak = 0.f;
    for (size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(pcm.samples[f * ch + c]));
    if (peak > ceiling) need[f] = ceiling / peak;
  }
  // ...the least of it within 1.5 ms either side, then the mean of that over
  // the same width: every window that averages over a loud frame holds its
  // need, so the mean never lets it through, and the gain glides rather
  // than steps.
  const size_t half = std::max<size_t>(1, static_cast<size_t>(0.0015 * pcm.rate));
  std::vector<float> least(frames, 1.f);
  // Needs rise from front to back, so the front is the least in the window and each frame enters
  // and leaves at most once.
  std::deque<size_t> window;  // indices of increasing need
  for (size_t f = 0; f < frames + half; ++f) {
    if (f < frames) {
      while (!window.empty() && need[window.back()] >= need[f]) window.pop_back();
      window.push_back(f);
    }
    if (f < half) continue;
    // The window reaches `half` frames past its centre, so results lag the input and the loop runs
    // on beyond the last frame.
    const size_t centre = f - half;
    while (window.front() + 2 * half < f) window.pop_front();
    least[centre] = need[window.front()];
  }
  double sum = 0.0;
  std::vector<float> gain(frames, 1.f);
  // A running mean over [f - half, f + half], short windows at the ends.
  for (size_t f = 0; f < std::min(frames, half); ++f) sum += least[f];
  for (size_t f = 0; f < frames; ++f) {
    if (f + half < frames) sum += least[f + half];
    if (f > half) sum -= least[f - half - 1];
    const size_t lo = f > half ? f - half : 0, hi = std::min(frames - 1, f + half);
    gain[f] = static_cast<float>(sum / static_cast<double>(hi - lo + 1));
  }
  for (size_t f = 0; f < frames; ++f)
    for (size_t c = 0; c < ch; ++c) {
      float& s = pcm.samples[f * ch + c];
      // The mean already keeps to the ceiling; the clamp catches what float rounding adds.
      s = std::clamp(s * gain[f], -ceiling, ceiling);
    }
}

double NormaliseToLoudness(Pcm& pcm, double targetLufs, float ceiling) {
  double now = IntegratedLoudness(pcm);
  if (now <= kSilence) return kSilence;
  // Limiting takes a little loudness away; two more rounds win it back.
  for (int round = 0; round < 3; ++round) {
    Scale(pcm, std::pow(10.0, (targetLufs - now) / 20.0));
    LimitPeaks(pcm, ceiling);
    now = IntegratedLoudness(pcm);
    // Within 0.05 LU counts as reached. The value returned is the last measurement, not the
    // target.
    if (std::fabs(now - targetLufs) < 0.05) break;
  }
  return now;
}

}  // namespace assetgen
