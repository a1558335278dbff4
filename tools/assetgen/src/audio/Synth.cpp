/*
 * Builds sound by adding decaying sine partials into a buffer the caller owns. The instrument
 * functions fill a table of partials and envelope times, and AddNote and AddGlide turn such a
 * table into samples. Both add to what is already there, so voices layer in any order, and neither
 * limits the sum. LoopReverb and LowPass rewrite a whole buffer, so they belong after the notes
 * they should affect.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Small deterministic noise source: the same seed gives the same strike.
struct Noise {
  uint32_t state;
  // Xorshift maps zero to zero for ever, so a zero seed is swapped for a fixed non-zero one.
  explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The state is never zero, so the result lies strictly between -1 and 1.
    return (state / 4294967296.0) * 2.0 - 1.0;
  }
};

// 1200 cents make an octave, so 1200 gives 2.0 and 100, one semitone, about 1.0595.
double CentsToRatio(double cents) { return std::pow(2.0, cents / 1200.0); }

}  // namespace

// Note 69 is the 440 Hz reference and each 12 steps double it; note 60 gives about 261.63 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

Instrument PianoInstrument(double freq) {
  Instrument p;
  // Higher strings ring shorter; the hammer strikes at about an eighth of the
  // string, which thins the partials near multiples of eight.
  double scale = std::clamp(261.63 / freq, 0.45, 1.6);
  for (int n = 1; n <= 12; ++n) {
    // Dividing by 0.40 brings the first partial to about 1, as sin(0.13 pi) is about 0.397. At n =
    // 8 the sine falls to about 0.125, which is the thinning described above.
    double amp = std::pow(n, -1.25) * std::fabs(std::sin(std::numbers::pi * n * 0.13)) / 0.40;
    // At 523.25 Hz the scale is about 0.5, so partial 1 decays in 0.75 s and partial 2 in about
    // 0.48 s.
    double decay = 1.5 * scale / (1.0 + 0.55 * (n - 1));
    p.partials.push_back({static_cast<double>(n), amp, decay});
  }
  p.attack = 0.003;
  p.release = 0.12;
  p.detuneCents = 0.9;
  p.inharmonicity = 0.00035;
  p.noise = 0.05;
  p.noiseDecay = 0.005;
  return p;
}

Instrument MalletInstrument() {
  Instrument m;
  m.partials = {{1.0, 1.0, 0.42}, {3.0, 0.42, 0.10}, {6.1, 0.12, 0.035}, {9.9, 0.05, 0.015}};
  m.attack = 0.0015;
  m.release = 0.05;
  m.noise = 0.12;
  m.noiseDecay = 0.003;
  return m;
}

Instrument MusicBoxInstrument() {
  Instrument m;
  m.partials = {{1.0, 1.0, 0.9}, {2.0, 0.28, 0.5}, {3.0, 0.12, 0.3}, {4.16, 0.08, 0.16}};
  m.attack = 0.002;
  m.release = 0.15;
  m.detuneCents = 2.0;
  return m;
}

Instrument MarimbaInstrument() {
  Instrument m;
  m.partials = {{1.0, 1.0, 0.55}, {4.0, 0.22, 0.07}, {9.9, 0.05, 0.02}};
  m.attack = 0.002;
  m.release = 0.08;
  m.noise = 0.04;
  return m;
}

Instrument SoftBassInstrument() {
  Instrument b;
  b.partials = {{1.0, 1.0, 0.7}, {2.0, 0.25, 0.35}, {3.0, 0.06, 0.2}};
  b.attack = 0.012;
  b.release = 0.1;
  return b;
}

Instrument PadInstrument() {
  Instrument p;
  p.partials = {{1.0, 1.0, 6.0}, {2.0, 0.3, 4.0}, {3.0, 0.1, 3.0}};
  p.attack = 0.12;
  p.release = 0.35;
  // The sharp copy beats slowly against the first: at 440 Hz, 4 cents are about 1 Hz, or one swell
  // a second.
  p.detuneCents = 4.0;
  return p;
}

Instrument FluteInstrument() {
  Instrument f;
  // With a 30 s decay a one-second note loses only about 3 percent, so attack and release alone
  // shape the level.
  f.partials = {{1.0, 1.0, 30.0}, {2.0, 0.18, 30.0}, {3.0, 0.06, 30.0}};
  f.attack = 0.05;
  f.release = 0.12;
  f.vibratoHz = 5.0;
  f.vibratoCents = 10.0;
  return f;
}

// Works in two steps: first a list of oscillators and their total level, then one pass over the
// frames that sums them under the envelope. The same arguments give the same samples, since the
// seed is the only source of noise.
void AddNote(std::vector<float>& out, int rate, long start, const Instrument& inst, double freq,
             double held, double velocity, bool wrap, uint32_t seed) {
  const long n = static_cast<long>(out.size());
  if (n == 0) return;
  const double total = held + inst.release;
  const long frames = static_cast<long>(total * rate);
  const double dt = 1.0 / rate;

  struct Osc {
    double freq, amp, decay, phase;
  };
  std::vector<Osc> osc;
  double norm = 0.0;
  for (const auto& p : inst.partials) {
    // With the piano's 0.00035, partial 12 is stretched by about 1.025 and sounds at 12.3 times
    // the fundamental.
    double stretch = std::sqrt(1.0 + inst.inharmonicity * p.ratio * p.ratio);
    double f = freq * p.ratio * stretch;
    // The test comes before detune and vibrato raise the pitch, and the margin below half the rate
    // leaves them room: at 44100 Hz the limit is 19845 Hz against 22050.
    if (f >= rate * 0.45) continue;  // no partials above what the rate can hold
    osc.push_back({f, p.amp, p.decay, 0.0});
    if (inst.detuneCents > 0) osc.push_back({f * CentsToRatio(inst.detuneCents), p.amp * 0.7, p.decay, 0.5});
    // Only partials that are kept count, the detuned copy at 0.7 of its partner, so a high note
    // that loses partials is not quieter for it.
    norm += p.amp * (inst.detuneCents > 0 ? 1.7 : 1.0);
  }
  // Nothing is added when no partial fits under the limit; going on would divide by zero.
  if (norm <= 0) return;
  const double gain = velocity / norm;
  Noise noise(seed);
  double lowState = 0.0;

  for (long i = 0; i < frames; ++i) {
    long at = start + i;
    if (wrap) {
      at %= n;
      // The remainder keeps the sign of a negative start: with 100 frames, -30 stays -30 and
      // becomes 70 here. A note longer than the loop goes round again and adds to itself.
      if (at < 0) at += n;
    } else if (at < 0 || at >= n) {
      if (at >= n) break;
      // Frames before the buffer are skipped but still count as time, so envelope and decay are
      // already under way at frame 0.
      continue;
    }
    double t = i * dt;
    double env = t < inst.attack ? t / inst.attack : 1.0;
    // Multiplying, not replacing, keeps the level continuous when a note is released during its
    // attack.
    if (t > held) env *= std::max(0.0, 1.0 - (t - held) / inst.release);
    double vib = 1.0;
    if (inst.vibratoHz > 0) {
      // Vibrato deepens over the first 0.3 s: a 10-cent setting reaches 5 cents at 0.15 s.
      double depth = std::min(1.0, t / 0.3) * inst.vibratoCents;
      vib = CentsToRatio(depth * std::sin(kTwoPi * inst.vibratoHz * t));
    }
    double s = 0.0;
    for (auto& o : osc) {
      s += o.amp * std::exp(-t / o.decay) * std::sin(o.phase);
      // Summing phase step by step lets the pitch waver without clicks, which computing it from t
      // and the current frequency would not. Frequencies stay below 0.45 of the rate, so a step is
      // about 0.9 pi at most and one subtraction is enough to wrap it.
      o.phase += kTwoPi * o.freq * vib * dt;
      if (o.phase > kTwoPi) o.phase -= kTwoPi;
    }
    // After eight decay times the noise is down to about 0.0003 of its start, so the rest is not
    // computed.
    if (inst.noise > 0 && t < inst.noiseDecay * 8) {
      // Strike noise, low-passed so it reads as a soft knock, not a hiss.
      lowState += 0.35 * (noise.Next() - lowState);
      // The factor norm cancels the division inside gain, so the noise level depends on velocity
      // and not on the number of partials.
      s += inst.noise * norm * lowState * std::exp(-t / inst.noiseDecay);
    }
    out[static_cast<size_t>(at)] += static_cast<float>(s * env * gain);
  }
}

void AddGlide(std::vector<float>& out, int rate, long start, const Instrument& inst, double fromHz,
              double toHz, double seconds, double velocity) {
  const long frames = static_cast<long>(seconds * rate);
  double norm = 0.0;
  for (const auto& p : inst.partials) norm += p.amp;
  if (norm <= 0) return;
  std::vector<double> phase(inst.partials.size(), 0.0);
  const double dt = 1.0 / rate;
  for (long i = 0; i < frames; ++i) {
    long at = start + i;
    if (at < 0) continue;
    if (at >= static_cast<long>(out.size())) break;
    double t = i * dt;
    double u = static_cast<double>(i) / frames;
    // Equal times cover equal musical intervals: from 400 to 800 Hz the midpoint is about 566 Hz,
    // not 600. Both ends must be above zero.
    double f = fromHz * std::pow(toHz / fromHz, u);
    double vib = 1.0;
    if (inst.vibratoHz > 0) vib = CentsToRatio(inst.vibratoCents * std::sin(kTwoPi * inst.vibratoHz * t));
    // Here the release lies inside the given length, whereas AddNote puts it after the held time.
    // The small minimum avoids dividing by a zero attack or release.
    double env = std::min(1.0, t / std::max(inst.attack, 1e-4)) * std::min(1.0, (seconds - t) / std::max(inst.release, 1e-4));
    double s = 0.0;
    for (size_t k = 0; k < inst.partials.size(); ++k) {
      const auto& p = inst.partials[k];
      s += p.amp * std::exp(-t / p.decay) * std::sin(phase[k]);
      phase[k] += kTwoPi * f * p.ratio * vib * dt;
      if (phase[k] > kTwoPi) phase[k] -= kTwoPi;
    }
    out[static_cast<size_t>(at)] += static_cast<float>(s * env * velocity / norm);
  }
}

namespace {

// A delay line feeding back through a low-pass, so high frequencies die away sooner than low ones.
// The buffer length is the delay in frames and must not be zero, because the index wraps by it.
struct Comb {
  std::vector<float> buf;
  size_t at = 0;
  float feedback;
  float damp;
  float low = 0.f;
  float Process(float x) {
    float y = buf[at];
    low = y * (1.f - damp) + low * damp;
    buf[at] = x + low * feedback;
    at = (at + 1) % buf.size();
    return y;
  }
};

struct AllPass {
  std::vector<float> buf;
  size_t at = 0;
  float Process(float x) {
    float b = buf[at];
    float y = -x + b;
    buf[at] = x + b * 0.5f;
    at = (at + 1) % buf.size();
    return y;
  }
};

}  // namespace

void LoopReverb(std::vector<float>& loop, int rate, double wet, double roomSeconds) {
  if (loop.empty()) return;
  const double combTimes[] = {0.0297, 0.0371, 0.0411, 0.0437};
  std::vector<Comb> combs;
  for (double ct : combTimes) {
    size_t len = std::max<size_t>(1, static_cast<size_t>(ct * rate));
    // Chosen so that the echo falls to a thousandth, 60 dB down, after roomSeconds, which must be
    // above zero. For one second and 0.0297 s per trip the factor is about 0.81.
    float fb = static_cast<float>(std::pow(0.001, ct / roomSeconds));
    combs.push_back({std::vector<float>(len, 0.f), 0, fb, 0.3f});
  }
  std::vector<AllPass> passes = {{std::vector<float>(static_cast<size_t>(0.005 * rate) + 1, 0.f)},
                                 {std::vector<float>(static_cast<size_t>(0.0017 * rate) + 1, 0.f)}};
  std::vector<float> result(loop.size());
  // The first pass only fills the delay lines. The input stays unchanged until the final swap, so
  // both passes hear the same loop.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < loop.size(); ++i) {
      float x = loop[i];
      float s = 0.f;
      for (auto& c : combs) s += c.Process(x);
      s *= 0.25f;
      for (auto& a : passes) s = a.Process(s);
      // The dry part gives way by half the wet amount: wet 0.3 mixes 0.85 dry with 0.3 reverb.
      if (pass == 1) result[i] = static_cast<float>(x * (1.0 - wet * 0.5) + s * wet);
    }
  }
  loop.swap(result);
}

void LowPass(std::vector<float>& buf, int rate, double cutoffHz) {
  // The share of the gap to the input closed at each frame: 1000 Hz at 44100 gives about 0.13. A
  // lower cutoff gives a smaller share and a duller sound.
  double a = 1.0 - std::exp(-kTwoPi * cutoffHz / rate);
  double y = 0.0;
  for (float& s : buf) {
    y += a * (s - y);
    s = static_cast<float>(y);
  }
}

}  // namespace assetgen
