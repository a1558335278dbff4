// Voices are short and audible, effects are audible, music loops cleanly
// and is lossless FLAC the mixer streams without resampling.
#include <FLAC/metadata.h>
#include <FLAC/stream_decoder.h>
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

// Decodes the whole stream with libFLAC's MD5 check on: false when a frame
// is broken or the samples differ from the MD5 in STREAMINFO.
bool FlacDecodesToItsMd5(const fs::path& file) {
  FLAC__StreamDecoder* decoder = FLAC__stream_decoder_new();
  if (!decoder) return false;
  FLAC__stream_decoder_set_md5_checking(decoder, true);
  bool broken = false;
  auto write = [](const FLAC__StreamDecoder*, const FLAC__Frame*, const FLAC__int32* const[], void*) {
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
  };
  auto error = [](const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data) {
    *static_cast<bool*>(data) = true;
  };
  bool ok = FLAC__stream_decoder_init_file(decoder, file.c_str(), write, nullptr, error, &broken) ==
                FLAC__STREAM_DECODER_INIT_STATUS_OK &&
            FLAC__stream_decoder_process_until_end_of_stream(decoder);
  ok = FLAC__stream_decoder_finish(decoder) && ok && !broken;  // finish compares the MD5
  FLAC__stream_decoder_delete(decoder);
  return ok;
}

// The music is streamed all the time the menu is open; FLAC costs the
// sound thread far less to decode than Vorbis. STREAMINFO must be complete:
// the app reads the length from it before it chooses to stream.
TEST(Audio, MusicIsCompleteFlacAtTheMixersRateAndNoOlderFormatIsLeft) {
  const auto& root = ResourceRoot::Get();
  auto tracks = InCategory("music");
  ASSERT_EQ(tracks.size(), 4u);
  std::vector<std::string> bad;
  for (const Entry* e : tracks) {
    const fs::path file = root.Dir() / e->path;
    if (file.extension() != ".flac") {
      bad.push_back(e->path + ": the catalogue does not name a .flac file");
      continue;
    }
    FLAC__StreamMetadata info;
    if (!FLAC__metadata_get_streaminfo(file.c_str(), &info)) {
      bad.push_back(e->path + ": no STREAMINFO");
      continue;
    }
    const auto& si = info.data.stream_info;
    if (si.sample_rate != 44100 || si.channels != 2 || si.bits_per_sample != 16)
      bad.push_back(e->path + ": " + std::to_string(si.sample_rate) + " Hz, " + std::to_string(si.channels) +
                    " channels, " + std::to_string(si.bits_per_sample) + " bits");
    if (std::all_of(std::begin(si.md5sum), std::end(si.md5sum), [](FLAC__byte b) { return b == 0; }))
      bad.push_back(e->path + ": no MD5 in STREAMINFO");
    std::string why;
    auto clip = DecodeAudio(file, &why);
    if (!clip) bad.push_back(e->path + " " + why);
    else if (si.total_samples != clip->samples.size() / 2)
      bad.push_back(e->path + ": STREAMINFO says " + std::to_string(si.total_samples) + " frames, the mixer decodes " +
                    std::to_string(clip->samples.size() / 2));
    if (!FlacDecodesToItsMd5(file)) bad.push_back(e->path + ": does not decode to its MD5");
    if (fs::file_size(file) > 2'000'000) bad.push_back(e->path + ": " + std::to_string(fs::file_size(file)) + " bytes");
    for (const char* older : {".ogg", ".wav"}) {
      fs::path stale = file;
      if (fs::exists(stale.replace_extension(older))) bad.push_back(e->path + ": an older " + older + " lies beside it");
    }
  }
  EXPECT_TRUE(bad.empty()) << "music that is not complete 44.1 kHz stereo FLAC:" << Listed(bad);
}

}  // namespace
}  // namespace content
