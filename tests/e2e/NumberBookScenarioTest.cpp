// The number book from the menu (scripts/number_book.txt, which the shipped
// program also runs), with what only the process itself can see: the voice
// that plays. The middle number and link the numbers are played from the
// dumps by an outside driver (driver/play_number_games.py).
#include <gtest/gtest.h>

#include "AppRun.h"
#include "assets/AssetManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "games/numbers/book/KownNumberShowWindow.h"
#include "sound/SoundManager.h"
#include "support/TempDir.h"

namespace {

TEST(NumberBookScenarioTest, TheNumberBook) {
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    testsupport::TempDir data{"acorn-e2e"};
    e2e::AppRun run(data.path());
    ASSERT_EQ(run.Run("number_book"), 0);
    KownNumberShowWindow* detail = KownNumberShowWindow::inst();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->numId, 10);
    auto ten = AssetManager::LoadAsset<engine::AudioClip>("number/se/en/10");
    ASSERT_NE(ten, nullptr);
    bool playing = false;
    for (auto* s : SoundManager::inst().EffectSources()) playing |= s->isPlaying() && s->clip() == ten;
    EXPECT_TRUE(playing) << "the English button says ten";
}

}  // namespace
