// The notes of the two music games: eight piano notes (C4 to C5) and eight
// xylophone bars (C5 to C6). Each key sounds as loud as the others: the
// notes are matched in K-weighted loudness over their first 400 ms (what the
// ear judges a struck note by), with a peak low enough that several keys
// struck together still fit in the mixer.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/Effects.h"
#include "audio/Loudness.h"
#include "audio/Synth.h"

namespace assetgen {

namespace {

constexpr int kRate = 44100;
constexpr double kJudgeSeconds = 0.4;
constexpr double kPianoLufs = -17.0;
constexpr double kXylophoneLufs = -17.0;
constexpr float kNotePeak = 0.5f;

Pcm Blank(double seconds) {
  Pcm p;
  p.rate = kRate;
  p.channels = 1;
  p.samples.assign(static_cast<size_t>(seconds * kRate), 0.f);
  return p;
}

// A smooth (raised-cosine) fade over the last `seconds`, like a damper
// settling on the string, so no note ends on a step.
void FadeTail(Pcm& p, double seconds) {
  const size_t n = p.samples.size();
  const size_t fade = std::min(n, static_cast<size_t>(seconds * p.rate));
  for (size_t i = 0; i < fade; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(fade);  // 0 at the end
    p.samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * u));
  }
}

}  // namespace

Pcm RenderPianoNote(int note) {
  const double freq = MidiToHz(60 + ScaleSemitone(note));
  // The strings ring on; the clip lets them ring 1.7 s, then the damper.
  Pcm p = Blank(2.2);
  AddNote(p.samples, kRate, 0, PianoInstrument(freq), freq, 2.1, 1.0, false, 100 + static_cast<uint32_t>(note));
  FadeTail(p, 0.5);
  MatchLoudness(p, kPianoLufs, kJudgeSeconds, kNotePeak);
  return p;
}

Pcm RenderXylophoneNote(int key) {
  const double freq = MidiToHz(72 + ScaleSemitone(key));
  // Shorter bars ring shorter.
  Instrument mallet = MalletInstrument();
  const double shorten = std::clamp(std::sqrt(MidiToHz(72) / freq), 0.7, 1.0);
  for (auto& partial : mallet.partials) partial.decay *= shorten;
  Pcm p = Blank(1.0);
  AddNote(p.samples, kRate, 0, mallet, freq, 0.95, 1.0, false, 200 + static_cast<uint32_t>(key));
  FadeTail(p, 0.3);
  MatchLoudness(p, kXylophoneLufs, kJudgeSeconds, kNotePeak);
  return p;
}

}  // namespace assetgen
