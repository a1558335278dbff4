/*
 * Converts samples to 16 bits and shapes the ends of a clip in place, working on whole frames so
 * that channels stay aligned.
 */
#include "audio/Pcm.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Scaling by 32767 keeps both signs even: 1 gives 32767 and -1 gives -32767, and the clamp keeps
// louder input from overflowing the cast.
int16_t Sample16(float sample) {
  return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * 32767.f));
}

// The first and last frames become exactly 0. In a clip shorter than both fades together they
// overlap and multiply; a fade of zero length does nothing.
void FadeEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds) {
  const size_t frames = pcm.Frames();
  const size_t ch = static_cast<size_t>(pcm.channels);
  size_t in = std::min(frames, static_cast<size_t>(fadeInSeconds * pcm.rate));
  size_t out = std::min(frames, static_cast<size_t>(fadeOutSeconds * pcm.rate));
  for (size_t f = 0; f < in; ++f)
    for (size_t c = 0; c < ch; ++c) pcm.samples[f * ch + c] *= static_cast<float>(f) / in;
  for (size_t f = 0; f < out; ++f) {
    size_t at = frames - 1 - f;
    for (size_t c = 0; c < ch; ++c) pcm.samples[at * ch + c] *= static_cast<float>(f) / out;
  }
}

// A frame counts as loud if one channel passes the threshold. Pads stop at the clip's ends, so no
// silence is added.
void TrimSilence(Pcm& pcm, float threshold, double padStart, double padEnd) {
  const size_t frames = pcm.Frames();
  const size_t ch = static_cast<size_t>(pcm.channels);
  auto loud = [&](size_t f) {
    for (size_t c = 0; c < ch; ++c)
      if (std::fabs(pcm.samples[f * ch + c]) > threshold) return true;
    return false;
  };
  size_t first = 0;
  while (first < frames && !loud(first)) ++first;
  if (first == frames) return;  // all quiet: leave it for the caller to judge
  size_t last = frames - 1;
  while (last > first && !loud(last)) --last;
  size_t padA = static_cast<size_t>(padStart * pcm.rate);
  size_t padB = static_cast<size_t>(padEnd * pcm.rate);
  size_t from = first > padA ? first - padA : 0;
  size_t to = std::min(frames, last + 1 + padB);
  pcm.samples = std::vector<float>(pcm.samples.begin() + static_cast<long>(from * ch),
                                   pcm.samples.begin() + static_cast<long>(to * ch));
}

}  // namespace assetgen
