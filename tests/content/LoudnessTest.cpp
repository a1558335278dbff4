// Loudness as EBU R128 measures it (libebur128), on the clips as the mixer
// decodes them: every voice as loud as every other, whatever its language;
// music as loud as the voices, so the app's music gain alone puts it below
// them; effects between the two.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include "ResourceRoot.h"

namespace content {
namespace {

constexpr double kVoiceSpreadLu = 1.5;

// Integrated loudness; a clip shorter than the 400 ms block is measured as
// that block (the clip, then silence).
double Lufs(const Clip& c) {
  ebur128_state* st = ebur128_init(static_cast<unsigned>(c.channels), static_cast<unsigned long>(c.rate), EBUR128_MODE_I);
  const size_t frames = c.samples.size() / static_cast<size_t>(c.channels);
  ebur128_add_frames_float(st, c.samples.data(), frames);
  const size_t block = static_cast<size_t>(0.4 * c.rate);
  if (frames < block) {
    std::vector<float> silence((block - frames) * static_cast<size_t>(c.channels), 0.f);
    ebur128_add_frames_float(st, silence.data(), block - frames);
  }
  double lufs = -70;
  ebur128_loudness_global(st, &lufs);
  ebur128_destroy(&st);
  return std::isfinite(lufs) ? lufs : -70;
}

std::string Num(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2) << v;
  return s.str();
}

struct Measured {
  std::string path;
  double lufs;
};

// The clips of a catalogue category whose path passes `keep`.
template <typename Keep>
std::vector<Measured> Measure(const std::string& category, Keep keep) {
  std::vector<Measured> out;
  for (const auto& [id, e] : ResourceRoot::Get().Entries()) {
    if (e.category != category || !keep(e.path)) continue;
    std::string why;
    auto clip = DecodeAudio(ResourceRoot::Get().Dir() / e.path, &why);
    EXPECT_TRUE(clip.has_value()) << e.path << ": " << why;
    if (clip) out.push_back({e.path, Lufs(*clip)});
  }
  return out;
}

std::pair<const Measured*, const Measured*> Extremes(const std::vector<Measured>& m) {
  auto [lo, hi] = std::minmax_element(m.begin(), m.end(), [](auto& a, auto& b) { return a.lufs < b.lufs; });
  return {&*lo, &*hi};
}

double Median(std::vector<Measured> m) {
  std::sort(m.begin(), m.end(), [](auto& a, auto& b) { return a.lufs < b.lufs; });
  return m[m.size() / 2].lufs;
}

const std::vector<Measured>& Voices() {
  static const auto voices = Measure("voice", [](const std::string&) { return true; });
  return voices;
}

std::string LanguageOf(const std::string& path) {
  for (const char* lang : {"yue", "en", "cn"})
    if (path.find(std::string("/") + lang + "/") != std::string::npos ||
        path.find(std::string("_") + lang + ".") != std::string::npos)
      return lang;
  return "cn";  // the Mandarin praise files carry no language mark
}

TEST(Loudness, EveryVoiceOfEveryLanguageIsEquallyLoud) {
  const auto& voices = Voices();
  ASSERT_GE(voices.size(), 3u * 65u + 3u * 15u);
  auto [quietest, loudest] = Extremes(voices);
  std::map<std::string, std::pair<double, int>> byLanguage;
  for (const auto& v : voices) {
    auto& [sum, n] = byLanguage[LanguageOf(v.path)];
    sum += v.lufs;
    ++n;
  }
  std::string means;
  for (auto& [lang, sn] : byLanguage) means += " " + lang + " " + Num(sn.first / sn.second);
  std::cout << voices.size() << " voices from " << Num(quietest->lufs) << " LUFS (" << quietest->path << ") to "
            << Num(loudest->lufs) << " LUFS (" << loudest->path << "); mean by language:" << means << "\n";
  EXPECT_LE(loudest->lufs - quietest->lufs, kVoiceSpreadLu)
      << quietest->path << " at " << Num(quietest->lufs) << " LUFS against " << loudest->path << " at "
      << Num(loudest->lufs);
}

TEST(Loudness, MusicIsAsLoudAsTheVoicesAndEffectsSitBelowThem) {
  const double voices = Median(Voices());
  const auto music = Measure("music", [](const std::string&) { return true; });
  // The piano and xylophone notes are matched among themselves (NotesTest).
  const auto effects = Measure("sound", [](const std::string& p) {
    return p.starts_with("sound/") && !p.starts_with("sound/piano/");
  });
  ASSERT_EQ(music.size(), 4u);
  ASSERT_GE(effects.size(), 13u);
  std::vector<std::string> bad;
  for (const auto& m : music)
    if (std::fabs(m.lufs - voices) > 1.0)
      bad.push_back(m.path + " at " + Num(m.lufs) + " LUFS, voices at " + Num(voices));
  // Under the words, over the music as the app plays it (12 dB down).
  for (const auto& e : effects)
    if (e.lufs > voices - 3.0 || e.lufs < voices - 10.0)
      bad.push_back(e.path + " at " + Num(e.lufs) + " LUFS, voices at " + Num(voices));
  EXPECT_TRUE(bad.empty()) << "out of place in the mix:" << Listed(bad);
}

}  // namespace
}  // namespace content
