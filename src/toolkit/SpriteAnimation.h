#pragma once
// Plays the sprites of its sprite's atlas whose names start with
// `namePrefix`, in natural order ("run_2" before "run_10"), at
// `framesPerSecond`; loops, or stops on the last frame and raises
// `onFinished`. `snap` sizes the sprite to each frame. `speed` scales the
// playback; `events` are raised through `onEvent` as playback passes their
// time (seconds into one run through the frames).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "toolkit/Notification.h"

namespace toolkit {

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

class SpriteAnimation : public engine::Component {
public:
    SpriteAnimation();

    int framesPerSecond = 30;
    bool loop = true;
    bool snap = true;
    bool ignoreTimeScale = true;
    float speed = 1;
    Notification<> onFinished;
    std::vector<AnimationEvent> events;
    Notification<const AnimationEvent&> onEvent;

    // Seconds of one run through the frames at speed 1; 0 without frames.
    float length();
    // Seconds into the current run.
    float time() const;

    const std::string& namePrefix() const { return prefix_; }
    void SetNamePrefix(std::string prefix);
    const std::vector<std::string>& frames();
    int frameIndex() const { return index_; }
    bool isPlaying() const { return playing_ && isActiveAndEnabled(); }

    void Play();
    void Pause();
    // The first frame, shown at once; playing again from there.
    void ResetToBeginning();
    void RebuildSpriteList();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFrame();
    // Raises the events whose time lies in (from, to].
    void RaiseEvents(float from, float to);

    std::string prefix_;
    std::vector<std::string> frames_;
    bool built_ = false;
    bool playing_ = true;
    int index_ = 0;
    float elapsed_ = 0;
};

// "a2" < "a10": digit runs compare by value.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace toolkit
