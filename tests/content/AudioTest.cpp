// Voices are short and audible, effects are audible, music loops cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "ResourceRoot.h"

namespace content {
namespace {

namespace fs = std::filesystem;

std::string Num(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(3) << v;
  return s.str();
}

std::vector<const Entry*> InCategory(const std::string& category) {
  std::vector<const Entry*> out;
  for (const auto& [id, e] : ResourceRoot::Get().Entries())
    if (e.category == category) out.push_back(&e);
  return out;
}

// Words last up to three seconds; sentences (the games' prompts, the rest
// warning) up to five.
bool IsSentence(const std::string& path) { return path.starts_with("voice/prompt/") || path.starts_with("voice/parent/"); }

TEST(Audio, VoicesLastFromAFifthOfASecondToThreeSecondsAndAreNotSilent) {
  auto voices = InCategory("voice");
  ASSERT_GE(voices.size(), 60u + 135u + 1u);
  std::vector<std::string> bad;
  double shortest = 1e9, longest = 0;
  for (const Entry* e : voices) {
    std::string why;
    auto clip = DecodeAudio(ResourceRoot::Get().Dir() / e->path, &why);
    if (!clip) {
      bad.push_back(e->path + " " + why);
      continue;
    }
    shortest = std::min(shortest, clip->seconds);
    longest = std::max(longest, clip->seconds);
    const double most = IsSentence(e->path) ? 5.0 : 3.0;
    if (clip->seconds < 0.2 || clip->seconds > most) bad.push_back(e->path + " lasts " + Num(clip->seconds) + " s");
    if (clip->Rms() < 0.02) bad.push_back(e->path + " is nearly silent (rms " + Num(clip->Rms()) + ")");
  }
  EXPECT_TRUE(bad.empty()) << "voices out of bounds:" << Listed(bad);
  std::cout << voices.size() << " voices from " << Num(shortest) << " s to " << Num(longest) << " s\n";
}

TEST(Audio, EffectsAndNotesAreShortAndAudible) {
  std::vector<std::string> bad;
  for (const Entry* e : InCategory("sound")) {
    std::string why;
    auto clip = DecodeAudio(ResourceRoot::Get().Dir() / e->path, &why);
    if (!clip) {
      bad.push_back(e->path + " " + why);
      continue;
    }
    if (clip->seconds < 0.05 || clip->seconds > 5.0) bad.push_back(e->path + " lasts " + Num(clip->seconds) + " s");
    if (clip->Rms() < 0.01) bad.push_back(e->path + " is nearly silent");
    // A clip that ends loud would click when it stops.
    float tail = 0;
    for (size_t i = clip->samples.size() > 64 ? clip->samples.size() - 64 : 0; i < clip->samples.size(); ++i)
      tail = std::max(tail, std::fabs(clip->samples[i]));
    if (tail > 0.02f) bad.push_back(e->path + " ends at level " + Num(tail));
  }
  EXPECT_TRUE(bad.empty()) << "sounds out of bounds:" << Listed(bad);
}

// The step from the last sample back to the first must be no bigger than
// the steps the music makes anyway: then the loop has no click.
TEST(Audio, MusicLoopsWithoutAClickAtTheSeam) {
  auto tracks = InCategory("music");
  ASSERT_EQ(tracks.size(), 4u);
  std::vector<std::string> bad;
  for (const Entry* e : tracks) {
    std::string why;
    auto clip = DecodeAudio(ResourceRoot::Get().Dir() / e->path, &why);
    if (!clip) {
      bad.push_back(e->path + " " + why);
      continue;
    }
    if (clip->seconds < 30 || clip->seconds > 60) bad.push_back(e->path + " lasts " + Num(clip->seconds) + " s");
    if (clip->Rms() < 0.02) bad.push_back(e->path + " is nearly silent");
    const size_t ch = static_cast<size_t>(clip->channels);
    const size_t frames = clip->samples.size() / ch;
    for (size_t c = 0; c < ch; ++c) {
      std::vector<float> steps;
      steps.reserve(frames);
      for (size_t f = 1; f < frames; ++f)
        steps.push_back(std::fabs(clip->samples[f * ch + c] - clip->samples[(f - 1) * ch + c]));
      std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
      float usual = steps[steps.size() * 99 / 100];
      float seam = std::fabs(clip->samples[c] - clip->samples[(frames - 1) * ch + c]);
      if (seam > 1.5f * usual + 1e-4f)
        bad.push_back(e->path + " channel " + std::to_string(c) + ": seam step " + Num(seam) + " against usual " + Num(usual));
    }
  }
  EXPECT_TRUE(bad.empty()) << "music that clicks or is out of bounds:" << Listed(bad);
}

}  // namespace
}  // namespace content
