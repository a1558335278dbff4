// The notes of the piano and the xylophone, heard as far as a machine can:
// each key at its pitch, the eight keys of an instrument equally loud, no
// click at either end, a decay that only falls, and two instruments that do
// not sound alike (a piano string has a strong second partial, a
// xylophone bar is tuned to its first and third).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ResourceRoot.h"

namespace content {
namespace {

const double kScale[] = {0, 2, 4, 5, 7, 9, 11, 12};  // semitones of Do ... Do

double NoteHz(int firstMidi, int key) { return 440.0 * std::pow(2.0, (firstMidi + kScale[key] - 69) / 12.0); }

// The first channel of a clip, from `from` seconds for `seconds`.
std::vector<double> Mono(const Clip& c, double from, double seconds) {
  std::vector<double> out;
  const size_t ch = static_cast<size_t>(std::max(1, c.channels));
  const size_t frames = c.samples.size() / ch;
  const size_t a = std::min(frames, static_cast<size_t>(from * c.rate));
  const size_t b = std::min(frames, a + static_cast<size_t>(seconds * c.rate));
  for (size_t f = a; f < b; ++f) out.push_back(c.samples[f * ch]);
  return out;
}

// Power at one frequency (Goertzel, Hann-windowed).
double PowerAt(const std::vector<double>& x, int rate, double hz) {
  const double w = 2.0 * std::numbers::pi * hz / rate, k = 2.0 * std::cos(w);
  double s1 = 0, s2 = 0;
  const size_t n = x.size();
  for (size_t i = 0; i < n; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1));
    const double s = x[i] * hann + k * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The strongest frequency within a fifth of `hz`, in 0.5 Hz steps.
double PeakNear(const std::vector<double>& x, int rate, double hz) {
  double best = hz, bestPower = -1;
  for (double f = hz / 1.5; f <= hz * 1.5; f += 0.5) {
    const double p = PowerAt(x, rate, f);
    if (p > bestPower) bestPower = p, best = f;
  }
  return best;
}

double Rms(const std::vector<double>& x) {
  double s = 0;
  for (double v : x) s += v * v;
  return x.empty() ? 0 : std::sqrt(s / static_cast<double>(x.size()));
}

double Db(double ratio) { return 20.0 * std::log10(std::max(ratio, 1e-9)); }

struct Instrument {
  const char* name;
  const char* path;  // + key number
  int firstMidi;
};
const Instrument kInstruments[] = {{"piano", "sound/piano/", 60}, {"xylophone", "xyPiano/se/", 72}};

class Notes : public ::testing::TestWithParam<Instrument> {
 protected:
  Clip Load(int key) {
    std::string why;
    auto clip = DecodeAudio(ResourceRoot::Get().Dir() / (std::string(GetParam().path) + std::to_string(key + 1) + ".wav"), &why);
    EXPECT_TRUE(clip.has_value()) << why;
    return clip.value_or(Clip{});
  }
};

TEST_P(Notes, EachKeySoundsItsPitch) {
  for (int key = 0; key < 8; ++key) {
    Clip c = Load(key);
    if (c.samples.empty()) continue;
    const double want = NoteHz(GetParam().firstMidi, key);
    const double got = PeakNear(Mono(c, 0.02, 0.3), c.rate, want);
    EXPECT_NEAR(got / want, 1.0, 0.01) << GetParam().name << " key " << key + 1 << ": " << got << " Hz, want " << want;
  }
}

TEST_P(Notes, TheEightKeysAreEquallyLoud) {
  double quietest = 1e9, loudest = 0;
  for (int key = 0; key < 8; ++key) {
    Clip c = Load(key);
    const double rms = Rms(Mono(c, 0.0, 0.4));
    quietest = std::min(quietest, rms);
    loudest = std::max(loudest, rms);
  }
  EXPECT_LT(Db(loudest / quietest), 2.0) << GetParam().name << ": " << Db(loudest / quietest) << " dB apart";
}

TEST_P(Notes, NoClickAtEitherEndAndADecayThatOnlyFalls) {
  for (int key = 0; key < 8; ++key) {
    SCOPED_TRACE(key + 1);
    Clip c = Load(key);
    std::vector<double> all = Mono(c, 0.0, c.seconds);
    ASSERT_GT(all.size(), 4410u);
    EXPECT_LT(std::fabs(all.front()), 0.01) << "starts on a step";
    // The strike rises over a few milliseconds rather than stepping in.
    const double first = Rms(std::vector<double>(all.begin(), all.begin() + 22));   // 0.5 ms
    const double next = Rms(std::vector<double>(all.begin() + 22, all.begin() + 242));  // the 5 ms after
    EXPECT_LT(first, 0.35 * next) << "the first half millisecond is already loud";
    EXPECT_LT(std::fabs(all.back()), 0.002) << "ends on a step";
    // 50 ms windows after the strike: each no louder than the one before.
    double last = 1e9;
    for (double t = 0.05; t + 0.05 <= c.seconds; t += 0.05) {
      const double rms = Rms(Mono(c, t, 0.05));
      EXPECT_LE(rms, last * 1.05 + 1e-4) << "swells at " << t << " s";
      last = rms;
    }
  }
}

// The second partial against the first, over the note's first 300 ms.
double SecondPartialDb(const Clip& c, double f0) {
  auto x = Mono(c, 0.02, 0.3);
  return 10.0 * std::log10(PowerAt(x, c.rate, 2 * f0) / PowerAt(x, c.rate, f0));
}

TEST(NotesTimbre, ThePianoAndTheXylophoneSoundDifferent) {
  for (int key = 0; key < 8; ++key) {
    std::string why;
    auto piano = DecodeAudio(ResourceRoot::Get().Dir() / ("sound/piano/" + std::to_string(key + 1) + ".wav"), &why);
    auto xylo = DecodeAudio(ResourceRoot::Get().Dir() / ("xyPiano/se/" + std::to_string(key + 1) + ".wav"), &why);
    ASSERT_TRUE(piano && xylo) << why;
    EXPECT_GT(SecondPartialDb(*piano, NoteHz(60, key)), -12.0) << "piano key " << key + 1;
    EXPECT_LT(SecondPartialDb(*xylo, NoteHz(72, key)), -25.0) << "xylophone key " << key + 1;
    EXPECT_GT(piano->seconds, xylo->seconds + 0.5) << "a string rings longer than a bar";
  }
}

INSTANTIATE_TEST_SUITE_P(Instruments, Notes, ::testing::ValuesIn(kInstruments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
