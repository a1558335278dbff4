#pragma once
// Additive instruments: every note is a sum of decaying partials, so notes,
// effects and music come out of one small set of building blocks and need
// no recorded samples.
#include <cstdint>
#include <vector>

namespace assetgen {

struct Partial {
  double ratio;  // frequency as a multiple of the note's fundamental
  double amp;    // relative amplitude
  double decay;  // seconds for the partial to fall to 1/e
};

struct Instrument {
  std::vector<Partial> partials;
  double attack = 0.004;      // seconds of linear rise
  double release = 0.08;      // seconds of fade after the held time
  double detuneCents = 0.0;   // a second copy this far sharp, for a warm beat
  double inharmonicity = 0.0; // stiff-string stretch of the upper partials
  double noise = 0.0;         // level of a short strike noise
  double noiseDecay = 0.006;  // seconds
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
};

// The instruments of the app.
Instrument PianoInstrument(double freq);
Instrument MalletInstrument();
Instrument MusicBoxInstrument();
Instrument MarimbaInstrument();
Instrument SoftBassInstrument();
Instrument PadInstrument();
Instrument FluteInstrument();

double MidiToHz(double midi);

// Adds one note to `out` (mono, `rate` frames a second) starting at frame
// `start`. The note sounds for `held` seconds, then releases. With `wrap`
// the part that runs past the end continues at the start of the buffer, so
// a loop rendered this way has no seam.
void AddNote(std::vector<float>& out, int rate, long start, const Instrument& inst, double freq,
             double held, double velocity, bool wrap, uint32_t seed);

// Adds a tone whose pitch glides from `fromHz` to `toHz` over its length.
void AddGlide(std::vector<float>& out, int rate, long start, const Instrument& inst, double fromHz,
              double toHz, double seconds, double velocity);

// Schroeder reverb applied to a loop: the loop is run through twice and
// the second pass kept, so the tail of the end flows into the start.
void LoopReverb(std::vector<float>& loop, int rate, double wet, double roomSeconds);

// One-pole low-pass in place, to soften bright synthetic sounds.
void LowPass(std::vector<float>& buf, int rate, double cutoffHz);

}  // namespace assetgen
