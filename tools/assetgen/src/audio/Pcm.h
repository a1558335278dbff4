#pragma once
// A clip of sound as float samples in -1..1, interleaved by channel.
#include <cstddef>
#include <vector>

namespace assetgen {

struct Pcm {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // frames * channels values

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
};

// Linear fades at both ends, so a clip never starts or stops with a step.
void FadeEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds);

// Cuts leading and trailing parts quieter than `threshold`, keeping the
// given pads of the quiet part on each side.
void TrimSilence(Pcm& pcm, float threshold, double padStart, double padEnd);

}  // namespace assetgen
