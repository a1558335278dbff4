/*
 * Synthesises the feedback sounds by sound type as mono clips. RenderEffect picks a recipe, which
 * allocates a silent buffer, mixes notes or glides into it at sample offsets, and hands it to
 * Finish for filtering, levelling and fading. Buffer lengths are fixed up front, so a change in a
 * note's start or length needs a matching look at the clip's length. ScaleSemitone is separate: it
 * maps scale notes to semitones.
 */
#include "audio/Effects.h"

#include <cmath>
#include <stdexcept>

#include "audio/Loudness.h"
#include "audio/MixLevels.h"
#include "audio/Synth.h"

namespace assetgen {

namespace {

constexpr int kRate = 44100;

// The fraction of a sample is cut off, as in At, so 0.08 s gives 3528 samples. The zero fill
// matters because the notes are added on top of what is there.
Pcm Blank(double seconds) {
  Pcm p;
  p.rate = kRate;
  p.channels = 1;
  p.samples.assign(static_cast<size_t>(seconds * kRate), 0.f);
  return p;
}

long At(double seconds) { return static_cast<long>(seconds * kRate); }

double Note(double midi) { return MidiToHz(midi); }

// Bell used by the cheerful sounds.
Instrument Bell() {
  Instrument b;
  b.partials = {{1.0, 1.0, 0.45}, {2.0, 0.35, 0.25}, {3.01, 0.18, 0.12}, {4.2, 0.1, 0.06}};
  b.attack = 0.002;
  b.release = 0.06;
  return b;
}

Instrument SoftSquare() {
  Instrument s;
  // Only odd harmonics, as in a square wave, but the upper ones are weaker than a true square's
  // 1/3, 1/5 and 1/7, which takes off the harshness.
  s.partials = {{1.0, 1.0, 2.0}, {3.0, 0.3, 2.0}, {5.0, 0.12, 2.0}, {7.0, 0.05, 2.0}};
  s.attack = 0.01;
  s.release = 0.05;
  return s;
}

// The order matters. Filtering changes the loudness, so it comes before the levelling; the fades
// come last so that the clip's edges end up quiet at the final gain.
Pcm Finish(Pcm p) {
  LowPass(p.samples, p.rate, 9000.0);
  // Buzzers are held tones and would sound far louder than the chimes at
  // the same peak: every effect is made to one loudness instead.
  NormaliseToLoudness(p, kEffectLufs, kClipCeiling);
  FadeEdges(p, 0.002, 0.02);
  return p;
}

Pcm Arpeggio(const std::vector<double>& midis, double step, double hold, double tail) {
  // For two notes with step 0.09, hold 0.25 and tail 0.3 the clip is 0.73 s. The last note starts
  // at 0.09 and is held to 0.34, which leaves the rest for the ring.
  Pcm p = Blank(step * midis.size() + hold + tail);
  Instrument bell = Bell();
  for (size_t i = 0; i < midis.size(); ++i)
    AddNote(p.samples, kRate, At(step * i), bell, Note(midis[i]), hold, 1.0, false, 11 + static_cast<uint32_t>(i));
  return Finish(std::move(p));
}

Pcm Click(double fromHz, double toHz, double seconds) {
  // The extra 20 ms equals the closing fade in Finish, so the fade falls after the glide instead
  // of eating into it.
  Pcm p = Blank(seconds + 0.02);
  Instrument pop;
  // The last value follows the length, so a longer click dies away in proportion: 0.03 s gives
  // 0.01.
  pop.partials = {{1.0, 1.0, seconds / 3}};
  pop.attack = 0.0008;
  pop.release = 0.004;
  AddGlide(p.samples, kRate, 0, pop, fromHz, toHz, seconds, 1.0);
  return Finish(std::move(p));
}

Pcm WoodTick() {
  Pcm p = Blank(0.08);
  Instrument wood;
  wood.partials = {{1.0, 1.0, 0.012}, {2.7, 0.5, 0.006}};
  wood.attack = 0.0005;
  wood.release = 0.01;
  wood.noise = 0.3;
  wood.noiseDecay = 0.002;
  AddNote(p.samples, kRate, 0, wood, 1400.0, 0.05, 1.0, false, 5);
  return Finish(std::move(p));
}

}  // namespace

const std::vector<EffectInfo>& EffectList() {
  // Built on the first call and kept for the program's life, so callers may hold the reference.
  // Each number here needs its own case in RenderEffect, or rendering that entry throws.
  static const std::vector<EffectInfo> list = {
      {1, "Right1", "right1"},   {2, "Right2", "right2"},   {3, "Right3", "right3"},
      {4, "Right4", "right4"},   {5, "Right5", "right5"},   {11, "Click1", "click1"},
      {12, "Click2", "click2"},  {21, "Error1", "error1"},  {22, "Error2", "error2"},
      {41, "Fail1", "fail1"},    {42, "Fail2", "fail2"},    {51, "Success1", "success1"},
      {101, "Bi", "bi"},
  };
  return list;
}

Pcm RenderEffect(int soundType) {
  switch (soundType) {
    case 1: return Arpeggio({84, 91}, 0.09, 0.25, 0.3);                 // ding-ding
    case 2: return Arpeggio({84, 88, 91}, 0.07, 0.22, 0.3);             // quick rising chord
    case 3: return Arpeggio({84, 86, 88, 91, 96}, 0.05, 0.18, 0.35);    // sparkle run
    case 4: return Arpeggio({88, 100}, 0.03, 0.3, 0.35);                // one bright star ding
    case 5: {                                                           // ta-da strum
      Pcm p = Blank(1.1);
      Instrument bell = Bell();
      double chord[] = {72, 76, 79, 84, 88};
      // Notes enter 25 ms apart, the last at 0.1 s, so they overlap and are heard as one strummed
      // chord.
      for (int i = 0; i < 5; ++i) AddNote(p.samples, kRate, At(0.025 * i), bell, Note(chord[i]), 0.6, 1.0, false, 21 + i);
      return Finish(std::move(p));
    }
    case 11: return Click(1300.0, 500.0, 0.03);
    case 12: return WoodTick();
    case 21: {  // gentle "uh-oh": two falling soft notes
      Pcm p = Blank(0.6);
      Instrument sq = SoftSquare();
      AddNote(p.samples, kRate, 0, sq, Note(67), 0.16, 1.0, false, 1);
      AddNote(p.samples, kRate, At(0.2), sq, Note(62), 0.3, 1.0, false, 2);
      // Darkens the two notes well below the 9000 Hz filter that Finish applies to every effect.
      LowPass(p.samples, kRate, 2500.0);
      return Finish(std::move(p));
    }
    case 22: {  // low bonk
      Pcm p = Blank(0.4);
      Instrument bonk;
      bonk.partials = {{1.0, 1.0, 0.12}, {2.0, 0.3, 0.05}};
      bonk.attack = 0.002;
      bonk.release = 0.03;
      AddGlide(p.samples, kRate, 0, bonk, 220.0, 130.0, 0.35, 1.0);
      return Finish(std::move(p));
    }
    case 41: {  // sad trombone slide
      Pcm p = Blank(1.3);
      // SoftSquare returns a fresh value, so these changes do not reach the "uh-oh" sound.
      Instrument horn = SoftSquare();
      horn.vibratoHz = 6.0;
      horn.vibratoCents = 25.0;
      horn.attack = 0.03;
      horn.release = 0.15;
      // Each glide starts on the pitch where the one before ended, after a 20 ms gap. The last
      // falls three semitones instead of one and ends at 1.24 s, just inside the 1.3 s clip.
      AddGlide(p.samples, kRate, 0, horn, Note(62), Note(61), 0.3, 0.9);
      AddGlide(p.samples, kRate, At(0.32), horn, Note(61), Note(60), 0.3, 0.9);
      AddGlide(p.samples, kRate, At(0.64), horn, Note(60), Note(57), 0.6, 0.9);
      LowPass(p.samples, kRate, 1800.0);
      return Finish(std::move(p));
    }
    case 42: {  // three soft falling notes
      Pcm p = Blank(1.0);
      Instrument m = MarimbaInstrument();
      double notes[] = {67, 63, 60};
      for (int i = 0; i < 3; ++i) AddNote(p.samples, kRate, At(0.22 * i), m, Note(notes[i]), 0.3, 1.0, false, 31 + i);
      return Finish(std::move(p));
    }
    case 51: {  // fanfare
      Pcm p = Blank(1.6);
      Instrument bell = Bell();
      double run[] = {72, 76, 79};
      // The run's last note starts at 0.22 s and is held to 0.34, so the chord at 0.36 enters just
      // after it.
      for (int i = 0; i < 3; ++i) AddNote(p.samples, kRate, At(0.11 * i), bell, Note(run[i]), 0.12, 0.9, false, 41 + i);
      double chord[] = {72, 76, 79, 84};
      for (int i = 0; i < 4; ++i) AddNote(p.samples, kRate, At(0.36), bell, Note(chord[i]), 0.8, 1.0, false, 51 + i);
      return Finish(std::move(p));
    }
    case 101: {  // short beep
      Pcm p = Blank(0.16);
      Instrument beep;
      beep.partials = {{1.0, 1.0, 10.0}};
      beep.attack = 0.005;
      beep.release = 0.02;
      AddNote(p.samples, kRate, 0, beep, 1000.0, 0.12, 1.0, false, 1);
      return Finish(std::move(p));
    }
  }
  // Every case returns, so only a number without a case gets here.
  throw std::invalid_argument("unknown sound type " + std::to_string(soundType));
}

// Major scale steps, counted from 1: note 5 gives 7 semitones, and note 8 gives 12, the full
// octave.
int ScaleSemitone(int note) {
  static const int semis[] = {0, 2, 4, 5, 7, 9, 11, 12};
  if (note < 1 || note > 8) throw std::invalid_argument("scale note out of range");
  return semis[note - 1];
}

}  // namespace assetgen
