#pragma once
// How far the music is turned down under the voices: the whole depth at
// once when a voice starts (the first word is never masked), and back to
// full level evenly in decibels over kReturnSeconds after the last voice
// ends. Plain code, stepped by frame time.
class MusicDucker {
public:
    static constexpr float kDepthDb = -6.0f;
    static constexpr float kReturnSeconds = 0.3f;

    void VoiceStarted() { gainDb_ = kDepthDb; }
    // Once a frame: `dt` unscaled seconds, `voicePlaying` whether any voice
    // sounds now.
    void Update(float dt, bool voicePlaying) {
        if (voicePlaying) {
            gainDb_ = kDepthDb;
            return;
        }
        if (dt > 0.0f) gainDb_ += -kDepthDb * dt / kReturnSeconds;
        if (gainDb_ > 0.0f) gainDb_ = 0.0f;
    }
    // 0 (not ducked) down to kDepthDb.
    float GainDb() const { return gainDb_; }

private:
    float gainDb_ = 0.0f;
};
