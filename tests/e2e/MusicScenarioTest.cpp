// The instruments played through the real input path: the scripts of
// scripts/ that the shipped program also runs, checked here from inside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "AppRun.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "games/music/PianoWindow.h"
#include "games/music/XyPianoWindow.h"
#include "shell/result/EndWindow.h"
#include "sound/SoundManager.h"
#include "support/TempDir.h"
#include "ui/window/WindowManager.h"

namespace {

class MusicScenarioTest : public ::testing::Test {
protected:
    MusicScenarioTest() { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    testsupport::TempDir data{"acorn-e2e-music"};
};

// Effect sources playing the piano note `note` (1 to 8).
int PianoNotesPlaying(int note) {
    auto clip = SoundManager::inst().VoiceForAssetId(40100907 + note).sound;
    int n = 0;
    for (auto* s : SoundManager::inst().EffectSources()) n += s->isPlaying() && s->clip() == clip;
    return n;
}

TEST_F(MusicScenarioTest, PianoKeysAChordAndASlide) {
    e2e::AppRun run(data.path());
    ASSERT_EQ(run.Run("piano_keys"), 0);
    // The slide (keys 4 to 7) sounded just before the window closed; the chord
    // and the single keys have rung out by then.
    for (int note = 4; note <= 7; ++note) EXPECT_EQ(PianoNotesPlaying(note), 1) << "note " << note;
    for (int note : {1, 2, 3, 8}) EXPECT_EQ(PianoNotesPlaying(note), 0) << "note " << note;
    EXPECT_TRUE(SoundManager::inst().BGM()->isPlaying()) << "the music is back after closing";
}

TEST_F(MusicScenarioTest, TheXylophonePlaysASongToTheResultWindow) {
    e2e::AppRun run(data.path());
    ASSERT_EQ(run.Run("xylophone_song"), 0);
    EndWindow* end = dynamic_cast<EndWindow*>(WindowManager::inst().top());
    ASSERT_NE(end, nullptr);
    EXPECT_NE(dynamic_cast<XyPianoWindow*>(end->CurWin.Get()), nullptr);
    EXPECT_EQ(end->sp_star->spriteName(), "RatingStars5");
    EXPECT_FALSE(SoundManager::inst().BGM()->isPlaying()) << "no music while the instrument is open";
}

// The pictures of scripts/screens for the instruments.
TEST(Screens, ShootMusic) {
    const std::filesystem::path out = e2e::EnterScreensDir();
    if (out.empty()) GTEST_SKIP() << "set ACORN_SCREENS_DIR to write the screens";
    testsupport::TempDir data{"acorn-screens-music"};
    e2e::AppRun run(data.path());
    EXPECT_EQ(run.RunFile(std::filesystem::path(ACORN_SOURCE_DIR) / "tests/e2e/screens/music.txt"), 0);
    for (const char* name : {"piano_song", "xylophone_song"})
        EXPECT_TRUE(std::filesystem::exists(std::string(name) + ".png")) << name;
}

}  // namespace
