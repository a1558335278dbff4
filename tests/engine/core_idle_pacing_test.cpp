// Idle pacing of a windowed run on the real clock: after a stretch of
// frames that changed nothing it runs fewer frames, and whatever happens
// (an event, a draw, a sound playing, a keyboard that must answer presses)
// brings the full rate back. A virtual clock never idles.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "support/AudioFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Counts below are given in terms of the engine's own threshold, so they follow it when it
// changes.
constexpr int kQuiet = engine::Engine::kQuietFramesBeforeIdle;

class IdlePacing : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. Both must be set
        // before an engine starts SDL.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    std::unique_ptr<engine::Engine> Windowed(bool virtualTime) {
        engine::EngineOptions o;
        o.virtualTime = virtualTime;
        o.dataDir = data.path();
        o.resourcesDir = data.path();
        o.width = 320;
        o.height = 240;
        auto e = std::make_unique<engine::Engine>(o);
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value.
        EXPECT_TRUE(e->Start());
        EXPECT_NE(e->window(), nullptr);
        return e;
    }
    // Frames until the run idles, at most `limit`; the count run.
    static int FramesUntilIdle(engine::Engine& e, int limit) {
        int n = 0;
        // Gives 0 when the run already idles. A result equal to `limit` doesn't tell whether the
        // last frame brought idling, so callers check idling() too.
        while (!e.idling() && n < limit) {
            e.RunFrame();
            ++n;
        }
        return n;
    }
    testsupport::LogCapture log{engine::LogLevel::Error};
    testsupport::TempDir data{"acorn-idle"};
};

TEST_F(IdlePacing, QuietFramesIdleAndAnyChangeBringsTheFullRateBack) {
    auto e = Windowed(false);
    const int first = FramesUntilIdle(*e, 4 * kQuiet);
    ASSERT_TRUE(e->idling()) << "never idled in " << first << " frames";

    SDL_Event user{};
    user.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&user), 1) << SDL_GetError();
    e->RunFrame();
    EXPECT_FALSE(e->idling()) << "an event";
    // The frame that took the event isn't counted; the full quiet stretch has to follow it.
    EXPECT_EQ(FramesUntilIdle(*e, 4 * kQuiet), kQuiet);

    // The pass draws nothing, yet having it run is enough to count as a frame drawn.
    const int pass = e->AddDrawPass(0, [](SDL_Renderer*) {});
    e->RunFrame();
    EXPECT_FALSE(e->idling()) << "a frame drawn";
    e->RemoveDrawPass(pass);
    EXPECT_LE(FramesUntilIdle(*e, 4 * kQuiet), kQuiet + 1);

    // No frame runs between these checks, so holding and releasing must each show in idling() at
    // once, and the quiet stretch already reached must survive the hold.
    e->HoldWakeOnPress();
    EXPECT_FALSE(e->idling()) << "a keyboard waiting for presses";
    e->ReleaseWakeOnPress();
    EXPECT_TRUE(e->idling());
}

TEST_F(IdlePacing, ASoundPlayingKeepsTheFullRateButTheMusicDoesNot) {
    auto e = Windowed(false);
    ASSERT_TRUE(FramesUntilIdle(*e, 4 * kQuiet) <= 4 * kQuiet && e->idling());
    ASSERT_FALSE(e->audio().IsSilent()) << log.All();
    testsupport::WriteWav(data.path() / "tone.wav", 0.5);
    // One second past the streaming threshold, so that Load gives a streamed clip, as asserted
    // below.
    testsupport::WriteFlac(data.path() / "music.flac", engine::AudioClip::kStreamFromSeconds + 1.0, 44100, 2);
    // Declared after the engine, so both players are destroyed before the audio they use.
    engine::AudioPlayer effect(e->audio()), music(e->audio());
    effect.SetClip(engine::AudioClip::Load(e->audio(), data.path() / "tone.wav"));
    music.SetClip(engine::AudioClip::Load(e->audio(), data.path() / "music.flac"));
    ASSERT_TRUE(effect.Clip() && music.Clip() && music.Clip()->Streamed());

    // Looped so that the half-second tone can't run out during the frames below.
    effect.SetLoop(true);
    effect.Play();
    // Twice the quiet stretch, well past the point where a run without the effect would idle.
    for (int i = 0; i < 2 * kQuiet; ++i) {
        e->RunFrame();
        ASSERT_FALSE(e->idling()) << "frame " << i << " with an effect playing";
    }
    effect.Stop();
    music.SetLoop(true);
    music.Play();
    EXPECT_EQ(FramesUntilIdle(*e, 4 * kQuiet), kQuiet);
}

TEST_F(IdlePacing, AVirtualClockNeverIdles) {
    auto e = Windowed(true);
    // Both checks are needed: idling on the very last frame would give the same count.
    EXPECT_EQ(FramesUntilIdle(*e, 4 * kQuiet), 4 * kQuiet);
    EXPECT_FALSE(e->idling());
}

}  // namespace
