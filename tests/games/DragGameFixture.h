#pragma once
// The app as the program starts it, with drags, taps and keys through the
// real input path (SDL events), for the drag games.
#include <SDL.h>

#include <optional>

#include "ShellFixture.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "sound/SoundManager.h"
#include "toolkit/Automation.h"

namespace dragtest {

class DragGameTest : public shelltest::ShellTest {
protected:
    static void Push(Uint32 type, glm::vec2 p) {
        engine::PushMouseEvent(type, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    glm::vec2 At(engine::GameObject* go) {
        auto p = go ? toolkit::ScreenCenterOf(*go) : std::nullopt;
        EXPECT_TRUE(p.has_value()) << (go ? go->name() : std::string("(none)")) << " is not on screen";
        return p.value_or(glm::vec2(-1));
    }
    void Down(glm::vec2 p) {
        Push(SDL_MOUSEMOTION, p);
        Push(SDL_MOUSEBUTTONDOWN, p);
        e.RunFrames(1);
    }
    void MoveTo(glm::vec2 p) {
        Push(SDL_MOUSEMOTION, p);
        e.RunFrames(1);
    }
    void Up(glm::vec2 p) {
        Push(SDL_MOUSEBUTTONUP, p);
        e.RunFrames(1);
    }
    // Grabs `piece` at its centre and drags it so that its centre ends at
    // `to` (the drag starts after a first step of 20 pixels, where the piece
    // begins to follow), then releases and lets the glide end.
    void DragCentreTo(engine::GameObject* piece, glm::vec2 to) {
        const glm::vec2 c = At(piece);
        Down(c);
        const glm::vec2 first = c + glm::vec2(20, 0);
        MoveTo(first);
        const glm::vec2 end = first + (to - c);
        MoveTo((first + end) * 0.5f);
        MoveTo(end);
        Up(end);
        e.RunSeconds(0.4);
    }
    // Presses the back key (Escape) for one frame.
    void Escape() {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&ev);
        e.RunFrames(1);
        ev.type = SDL_KEYUP;
        SDL_PushEvent(&ev);
        e.RunFrames(1);
    }
    // True when an effect source is playing the clip of catalogue id `id`.
    bool EffectPlaying(std::int64_t id) {
        auto clip = SoundManager::inst().VoiceForAssetId(id).sound;
        for (auto* s : SoundManager::inst().EffectSources())
            if (s->isPlaying() && clip && s->clip() == clip) return true;
        return false;
    }
};

}  // namespace dragtest
