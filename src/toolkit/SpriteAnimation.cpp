/*
 * Steps a sprite through the atlas names that match a prefix. The sorted list is built on first
 * use and kept until the prefix changes or RebuildSpriteList runs. Update adds scaled time to
 * elapsed_, the seconds spent in the current frame; once a period has passed it moves index_,
 * raises the events crossed and calls ShowFrame.
 */
#include "toolkit/SpriteAnimation.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "toolkit/Atlas.h"
#include "toolkit/Sprite.h"

namespace toolkit {

bool NaturalLess(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])) != 0;
        const bool db = std::isdigit(static_cast<unsigned char>(b[j])) != 0;
        if (da && db) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Compare digit runs by value: strip leading zeros, then length, then digits.
            std::size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            // Without leading zeros the longer run is the larger number: "007" becomes one digit
            // and sorts before "12".
            if (ei - si != ej - sj) return ei - si < ej - sj;
            int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0) return c < 0;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name has run out: "run" sorts before "run2", and equal names give false, as std::sort
    // requires.
    return a.size() - i < b.size() - j;
}

SpriteAnimation::SpriteAnimation() { WantHooks(kUpdate); }

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    if (prefix == prefix_) return;
    prefix_ = std::move(prefix);
    built_ = false;
    index_ = 0;
}

const std::vector<std::string>& SpriteAnimation::frames() {
    if (!built_) RebuildSpriteList();
    return frames_;
}

void SpriteAnimation::RebuildSpriteList() {
    // Set even when no sprite or atlas is found, so the empty list is kept too; after a change of
    // atlas this must be called again.
    built_ = true;
    frames_.clear();
    auto* sprite = gameObject().GetComponent<Sprite>();
    if (!sprite || !sprite->atlas()) return;
    for (const std::string& name : sprite->atlas()->GetListOfSprites())
        if (prefix_.empty() || name.rfind(prefix_, 0) == 0) frames_.push_back(name);
    std::sort(frames_.begin(), frames_.end(), NaturalLess);
}

void SpriteAnimation::Start() {
    frames();
    ShowFrame();
}

void SpriteAnimation::Play() {
    playing_ = true;
    SetEnabled(true);
}

void SpriteAnimation::Pause() { playing_ = false; }

void SpriteAnimation::ResetToBeginning() {
    playing_ = true;
    index_ = 0;
    elapsed_ = 0;
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    const auto& list = frames();
    auto* sprite = gameObject().GetComponent<Sprite>();
    if (!sprite || list.empty()) return;
    // A rebuilt list may be shorter than the one index_ was counted in.
    index_ = std::clamp(index_, 0, static_cast<int>(list.size()) - 1);
    sprite->SetSpriteName(list[static_cast<std::size_t>(index_)]);
    if (snap) sprite->MakePixelPerfect();
}

float SpriteAnimation::length() {
    if (framesPerSecond <= 0) return 0;
    return static_cast<float>(frames().size()) / static_cast<float>(framesPerSecond);
}

float SpriteAnimation::time() const {
    if (framesPerSecond <= 0) return 0;
    // Frame 3 at 10 frames per second with 0.05 elapsed gives 0.35.
    return static_cast<float>(index_) / static_cast<float>(framesPerSecond) + elapsed_;
}

void SpriteAnimation::RaiseEvents(float from, float to) {
    if (events.empty()) return;
    // A copy: a handler may add or remove events.
    const std::vector<AnimationEvent> now = events;
    for (const AnimationEvent& ev : now)
        if (ev.time > from && ev.time <= to) onEvent.Invoke(ev);
}

void SpriteAnimation::Update() {
    if (!playing_ || framesPerSecond <= 0) return;
    const auto& list = frames();
    if (list.size() < 2) return;
    const float before = time();
    elapsed_ += (ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) * speed;
    const float period = 1.0f / static_cast<float>(framesPerSecond);
    if (elapsed_ < period) {
        RaiseEvents(before, time());
        return;
    }
    // The remainder carries over to keep the pace: with a period of 0.1, 0.13 leaves 0.03. An
    // update advances one frame at most.
    elapsed_ -= period;
    if (elapsed_ > period) elapsed_ = 0;  // a long stall does not replay every frame
    if (index_ + 1 >= static_cast<int>(list.size())) {
        if (!loop) {
            // Cleared before the handlers run, so one that calls ResetToBeginning keeps the
            // animation playing. index_ stays on the last frame.
            playing_ = false;
            RaiseEvents(before, length());
            onFinished.Invoke();
            return;
        }
        index_ = 0;
        RaiseEvents(before, length());
        // The range excludes its lower end, so starting from -1 lets an event at time 0 fire on
        // each new loop.
        RaiseEvents(-1, time());
    } else {
        ++index_;
        RaiseEvents(before, time());
    }
    ShowFrame();
}

}  // namespace toolkit
