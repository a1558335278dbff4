/*
 * Turns scores written as text into stereo loops. RenderMusic looks up the score, parses melody
 * and chords into events timed in beats, and takes the loop length from the chords. It adds the
 * tune to a lead buffer and bass and chords to an accompaniment buffer, then puts reverb on each,
 * mixes them to stereo and sets the loudness last. The score's style picks the instruments and the
 * chord pattern. Seeds and accents come from fixed numbers and note positions, not from a clock or
 * a shared generator.
 */
#include "audio/Music.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "audio/Loudness.h"
#include "audio/MixLevels.h"
#include "audio/Synth.h"

namespace assetgen {

namespace {

constexpr int kRate = 44100;

// Times stay in beats, so that the tempo enters only when notes are placed in the buffer.
struct Event {
  double beat;    // start, in beats from the loop start
  double beats;   // length
  int midi;       // -1 for a rest
};

// "C4:1 D4:0.5 R:1 | ..." into timed events; bar lines are decoration.
std::string WithoutBars(std::string text) {
  for (char& c : text)
    if (c == '|') c = ' ';
  return text;
}

// Each note starts where the one before it ended: "C4:1 D4:0.5 R:1" gives starts 0, 1 and 1.5 and
// a total of 2.5. A rest stays in the list as an event, so it still moves the time on and counts
// in the index that sets accents and seeds.
std::vector<Event> ParseLine(const std::string& text, double* totalBeats) {
  std::vector<Event> events;
  std::istringstream in(WithoutBars(text));
  std::string tok;
  double beat = 0;
  while (in >> tok) {
    auto colon = tok.find(':');
    if (colon == std::string::npos) throw std::runtime_error("note without length: " + tok);
    std::string name = tok.substr(0, colon);
    double len = std::stod(tok.substr(colon + 1));
    events.push_back({beat, len, name == "R" ? -1 : ParseNoteName(name)});
    beat += len;
  }
  if (totalBeats) *totalBeats = beat;
  return events;
}

// Tones are offsets, so a pattern moves a chord by octaves by adding to the root: G7 is 55 with 0,
// 4, 7, 10, which is 55, 59, 62 and 65.
struct Chord {
  int root;                 // MIDI of the root in octave 3
  std::vector<int> tones;   // semitones above the root
};

// Only the chords in this table can be used in a score; another name throws.
Chord ParseChord(const std::string& name) {
  static const std::map<std::string, Chord> chords = {
      {"C", {48, {0, 4, 7}}},  {"Dm", {50, {0, 3, 7}}}, {"D", {50, {0, 4, 7}}},
      {"Em", {52, {0, 3, 7}}}, {"F", {53, {0, 4, 7}}},  {"G", {55, {0, 4, 7}}},
      {"G7", {55, {0, 4, 7, 10}}}, {"Am", {57, {0, 3, 7}}},
  };
  auto it = chords.find(name);
  if (it == chords.end()) throw std::runtime_error("unknown chord " + name);
  return it->second;
}

struct ChordEvent {
  double beat, beats;
  Chord chord;
};

// Chords run end to end from beat 0, so the sum of their lengths is the length of the loop.
std::vector<ChordEvent> ParseChords(const std::string& text) {
  std::vector<ChordEvent> out;
  std::istringstream in(WithoutBars(text));
  std::string tok;
  double beat = 0;
  while (in >> tok) {
    auto colon = tok.find(':');
    if (colon == std::string::npos) throw std::runtime_error("chord without length: " + tok);
    double len = std::stod(tok.substr(colon + 1));
    out.push_back({beat, len, ParseChord(tok.substr(0, colon))});
    beat += len;
  }
  return out;
}

enum class Style { Bouncy, MusicBox, Round, Lullaby };

struct Score {
  double bpm;
  int beatsPerBar;
  Style style;
  std::string melody;
  std::string chords;
};

// Keys must match the ids in MusicTracks, as a track without a score throws when rendered. Melody
// and chords must both be written out in full bars, because RenderMusic checks that a whole number
// of melodies fills the chord chart.
const Score& ScoreFor(int assetId) {
  static const std::map<int, Score> scores = {
      {40100000,
       {112, 4, Style::Bouncy,
        // A farm song: "Old MacDonald had a farm".
        "C4:1 C4:1 C4:1 G3:1 | A3:1 A3:1 G3:2 | E4:1 E4:1 D4:1 D4:1 | C4:3 G3:1 |"
        "C4:1 C4:1 C4:1 G3:1 | A3:1 A3:1 G3:2 | E4:1 E4:1 D4:1 D4:1 | C4:3 G3:0.5 G3:0.5 |"
        "C4:1 C4:1 C4:1 G3:0.5 G3:0.5 | C4:1 C4:1 C4:1 R:1 |"
        "C4:0.5 C4:0.5 C4:1 C4:0.5 C4:0.5 C4:1 | C4:0.5 C4:0.5 C4:0.5 C4:0.5 C4:1 C4:1 |"
        "C4:1 C4:1 C4:1 G3:1 | A3:1 A3:1 G3:2 | E4:1 E4:1 D4:1 D4:1 | C4:3 R:1",
        "C:4 | F:2 C:2 | C:2 G:2 | C:4 | C:4 | F:2 C:2 | C:2 G:2 | C:4 |"
        "C:4 | C:4 | C:4 | C:2 G:2 | C:4 | F:2 C:2 | C:2 G:2 | C:4"}},
      {40100201,
       {96, 4, Style::MusicBox,
        // "Au clair de la lune".
        "C4:1 C4:1 C4:1 D4:1 | E4:2 D4:2 | C4:1 E4:1 D4:1 D4:1 | C4:4 |"
        "C4:1 C4:1 C4:1 D4:1 | E4:2 D4:2 | C4:1 E4:1 D4:1 D4:1 | C4:4 |"
        "D4:1 D4:1 D4:1 D4:1 | A3:2 A3:2 | D4:1 C4:1 B3:1 A3:1 | G3:4 |"
        "C4:1 C4:1 C4:1 D4:1 | E4:2 D4:2 | C4:1 E4:1 D4:1 D4:1 | C4:4",
        "C:4 | C:2 G:2 | C:2 G:2 | C:4 | C:4 | C:2 G:2 | C:2 G:2 | C:4 |"
        "G:4 | Dm:4 | G:4 | G:4 | C:4 | C:2 G:2 | C:2 G:2 | C:4"}},
      {40100202,
       {100, 4, Style::Round,
        // The tune of "Two tigers" / "Frere Jacques", sung as a round.
        "C4:1 D4:1 E4:1 C4:1 | C4:1 D4:1 E4:1 C4:1 | E4:1 F4:1 G4:2 | E4:1 F4:1 G4:2 |"
        "G4:0.5 A4:0.5 G4:0.5 F4:0.5 E4:1 C4:1 | G4:0.5 A4:0.5 G4:0.5 F4:0.5 E4:1 C4:1 |"
        "C4:1 G3:1 C4:2 | C4:1 G3:1 C4:2",
        "C:4 | C:4 | C:4 | C:4 | C:4 | C:4 | C:2 G:2 | C:4 |"
        "C:4 | C:4 | C:4 | C:4 | C:4 | C:4 | C:2 G:2 | C:4"}},
      {40100203,
       {72, 3, Style::Lullaby,
        // A cradle song ("Lullaby and good night"); the last bar holds the
        // pick-up notes that lead back into the first.
        "G4:1.5 E4:0.5 E4:1 | G4:2 E4:0.5 G4:0.5 | C5:1 B4:1.5 A4:0.5 | A4:1 G4:1 D4:0.5 E4:0.5 |"
        "F4:1 D4:1 D4:0.5 E4:0.5 | F4:2 D4:0.5 F4:0.5 | B4:0.5 A4:0.5 G4:1 B4:1 | C5:2 C4:0.5 C4:0.5 |"
        "C5:2 A4:0.5 F4:0.5 | G4:2 E4:0.5 C4:0.5 | F4:1 G4:1 A4:1 | G4:2 C4:0.5 C4:0.5 |"
        "C5:2 A4:0.5 F4:0.5 | G4:2 E4:0.5 C4:0.5 | F4:1 E4:1 D4:1 | C4:2 E4:0.5 E4:0.5",
        "C:3 | C:3 | G:3 | G:3 | G7:3 | G7:3 | G:3 | C:3 |"
        "F:3 | C:3 | F:3 | C:3 | F:3 | C:3 | G:3 | C:3"}},
  };
  auto it = scores.find(assetId);
  if (it == scores.end()) throw std::invalid_argument("no music with id " + std::to_string(assetId));
  return it->second;
}

// A gentle, repeatable variation of loudness so the notes do not sound
// like a machine, derived from the note's position alone.
double Humanise(size_t index) { return 0.9 + 0.1 * std::sin(index * 2.399); }

// Adds the notes on top of what `out` already holds. `holdShare` is the part of its written length
// a note is held: one beat at 112 bpm lasts 0.536 s, and a share of 0.9 holds it for 0.482 s. With
// an offset, a start may lie past the end of the loop.
void AddLine(std::vector<float>& out, const std::vector<Event>& events, double secPerBeat,
             double beatOffset, const Instrument& inst, int transpose, double velocity,
             double holdShare, uint32_t seed) {
  for (size_t i = 0; i < events.size(); ++i) {
    const auto& e = events[i];
    if (e.midi < 0) continue;
    long start = static_cast<long>((e.beat + beatOffset) * secPerBeat * kRate);
    double held = e.beats * secPerBeat * holdShare;
    AddNote(out, kRate, start, inst, MidiToHz(e.midi + transpose), held, velocity * Humanise(i), true,
            seed + static_cast<uint32_t>(i));
  }
}

}  // namespace

// Octaves follow the convention where C4 is 60: 12 * (4 + 1) + 0. "Bb4" is 60 + 11 - 1 = 70 and
// "F#3" is 48 + 6 = 54. Names are case-sensitive, and a missing octave throws from std::stoi.
int ParseNoteName(const std::string& name) {
  static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.size() < 2 || !base.count(name[0])) throw std::runtime_error("bad note " + name);
  int semi = base.at(name[0]);
  size_t at = 1;
  if (name[at] == '#') { ++semi; ++at; }
  else if (name[at] == 'b') { --semi; ++at; }
  int octave = std::stoi(name.substr(at));
  return 12 * (octave + 1) + semi;
}

const std::vector<MusicTrack>& MusicTracks() {
  static const std::vector<MusicTrack> tracks = {
      {40100000, "bgm_farm", "默认背景音乐：开心农场"},
      {40100201, "bgm_moon", "背景音乐1：月光"},
      {40100202, "bgm_tigers", "背景音乐2：两只老虎"},
      {40100203, "bgm_lullaby", "背景音乐3：摇篮曲"},
  };
  return tracks;
}

// Order matters here: all notes must be in the buffers before the reverb, and the loudness is set
// on the finished mix, since each step before it changes the level.
Pcm RenderMusic(int assetId) {
  const Score& score = ScoreFor(assetId);
  double melodyBeats = 0;
  auto melody = ParseLine(score.melody, &melodyBeats);
  auto chords = ParseChords(score.chords);
  const double spb = 60.0 / score.bpm;

  // The loop covers the chord chart; a melody shorter than it repeats.
  double loopBeats = 0;
  for (const auto& c : chords) loopBeats += c.beats;
  // A remainder would cut the last repeat of the tune at the loop point. The round passes with 64
  // beats of chords over a melody of 32, which is played twice.
  if (std::fabs(std::fmod(loopBeats, melodyBeats)) > 1e-6)
    throw std::runtime_error("melody of " + std::to_string(melodyBeats) + " beats does not fill a loop of " +
                             std::to_string(loopBeats));
  // Rounded once for the whole loop, so bar lengths add no error of their own. The farm song has
  // 64 beats of 23625 frames, or 1512000 in all.
  const size_t frames = static_cast<size_t>(std::llround(loopBeats * spb * kRate));
  std::vector<float> lead(frames, 0.f), accomp(frames, 0.f);

  auto repeatMelody = [&](const Instrument& inst, int transpose, double vel, double hold, double offset, uint32_t seed) {
    // The small margin stops a rounding error in `at` from starting one repeat too many. Adding
    // `at` to the seed gives each repeat its own seeds.
    for (double at = 0; at < loopBeats - 1e-9; at += melodyBeats)
      AddLine(lead, melody, spb, at + offset, inst, transpose, vel, hold, seed + static_cast<uint32_t>(at));
  };

  // A transpose of 12 lifts the tune an octave, so a written C4 sounds as 72; the lullaby is
  // written at the pitch it is played.
  switch (score.style) {
    case Style::Bouncy: repeatMelody(MarimbaInstrument(), 12, 0.9, 0.9, 0, 1000); break;
    case Style::MusicBox: repeatMelody(MusicBoxInstrument(), 12, 0.9, 0.95, 0, 2000); break;
    case Style::Round:
      // The lead plays on the marimba an octave above the second voice, which keeps the written
      // pitch. That voice starts at beat 8, so its second pass runs from 40 to 72, eight beats
      // beyond the loop.
      repeatMelody(MarimbaInstrument(), 12, 0.85, 0.9, 0, 3000);
      // The second voice enters two bars later and wraps round the loop end.
      for (double at = 0; at < loopBeats - 1e-9; at += melodyBeats)
        AddLine(accomp, melody, spb, at + 2 * score.beatsPerBar, MusicBoxInstrument(), 0, 0.5, 0.95, 4000);
      break;
    case Style::Lullaby: repeatMelody(FluteInstrument(), 0, 0.7, 0.92, 0, 5000); break;
  }

  const Instrument bass = SoftBassInstrument();
  const Instrument pad = PadInstrument();
  const Instrument stab = MarimbaInstrument();
  const Instrument box = MusicBoxInstrument();
  // One counter runs through all the accompaniment notes, so adding or removing a note shifts the
  // seeds of those after it.
  uint32_t seed = 9000;
  for (const auto& c : chords) {
    long start = static_cast<long>(c.beat * spb * kRate);
    double len = c.beats * spb;
    // Bass: the root on the first beat, the fifth halfway in longer chords.
    AddNote(accomp, kRate, start, bass, MidiToHz(c.chord.root - 12), std::min(len, 2 * spb) * 0.8, 0.55, true, seed++);
    // A chord of two or three beats has the root alone. The fifth is root + 7 taken down an
    // octave, hence root - 5: for C, 36 is followed by 43 two beats later.
    if (c.beats >= 4)
      AddNote(accomp, kRate, start + static_cast<long>(2 * spb * kRate), bass, MidiToHz(c.chord.root - 5), 1.6 * spb, 0.45, true, seed++);
    switch (score.style) {
      case Style::Bouncy:
        // Short chords on the off-beats: four beats give stabs at 0.5, 1.5, 2.5 and 3.5, between
        // the bass notes.
        for (double b = 0.5; b < c.beats; b += 1.0)
          for (int t : c.chord.tones)
            AddNote(accomp, kRate, start + static_cast<long>(b * spb * kRate), stab, MidiToHz(c.chord.root + 12 + t), 0.2 * spb, 0.12, true, seed++);
        break;
      case Style::MusicBox:
      case Style::Round:
        // The whole chord is held, an octave above its root, for nearly its full length.
        for (int t : c.chord.tones)
          AddNote(accomp, kRate, start, pad, MidiToHz(c.chord.root + 12 + t), len * 0.95, 0.14, true, seed++);
        break;
      case Style::Lullaby:
        // A broken chord, one tone a beat, like a rocking cradle.
        for (int b = 0; b < static_cast<int>(c.beats); ++b) {
          // The index wraps when there are more beats than tones. In three beats C gives 72, 76
          // and 79, while G7 stops before its fourth tone.
          int t = c.chord.tones[static_cast<size_t>(b) % c.chord.tones.size()];
          AddNote(accomp, kRate, start + static_cast<long>(b * spb * kRate), box, MidiToHz(c.chord.root + 24 + t), spb, 0.3, true, seed++);
        }
        break;
    }
  }

  // Lead and accompaniment get separate reverbs, so this has to come before they are mixed.
  LoopReverb(lead, kRate, 0.25, 1.4);
  LoopReverb(accomp, kRate, 0.3, 1.6);

  Pcm pcm;
  pcm.rate = kRate;
  pcm.channels = 2;
  pcm.samples.resize(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    // Lead a little left of centre, accompaniment a little right.
    pcm.samples[2 * i] = 0.6f * lead[i] + 0.4f * accomp[i];
    // The weights add up to 1 on each side, so a lead sample of 0.5 alone gives 0.3 left and 0.2
    // right.
    pcm.samples[2 * i + 1] = 0.4f * lead[i] + 0.6f * accomp[i];
  }
  // As loud as the voices; the app's music gain sets it below them.
  NormaliseToLoudness(pcm, kMusicLufs, kClipCeiling);
  return pcm;
}

}  // namespace assetgen
