#pragma once
// A clip of sound as float samples in -1..1, interleaved by channel.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assetgen {

struct Pcm {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // frames * channels values

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
};

// A sample as 16-bit PCM: clamped, rounded to nearest. Every 16-bit
// encoder uses this, so WAV and FLAC of one clip hold the same samples.
int16_t Sample16(float sample);

// Linear fades at both ends, so a clip never starts or stops with a step.
void FadeEdges(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds);

// Cuts leading and trailing parts quieter than `threshold`, keeping the
// given pads of the quiet part on each side.
void TrimSilence(Pcm& pcm, float threshold, double padStart, double padEnd);

}  // namespace assetgen
