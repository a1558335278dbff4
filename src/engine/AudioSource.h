#pragma once
// A component that plays audio clips on its own mixer channel, like an
// engine's audio source. Its play clock runs on unscaled frame time, so a
// voice finishes on time even while the game is paused.
#include <memory>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void SetClip(std::shared_ptr<AudioClip> clip) { player_->SetClip(std::move(clip)); }
    const std::shared_ptr<AudioClip>& clip() const { return player_->Clip(); }
    void Play() { player_->Play(); }
    void Stop() { player_->Stop(); }
    void FadeOut(double seconds) { player_->FadeOut(seconds); }
    bool isFading() const { return player_->IsFading(); }
    void Pause() { player_->Pause(); }
    void UnPause() { player_->UnPause(); }
    bool isPlaying() const { return player_->IsPlaying(); }
    void SetLoop(bool loop) { player_->SetLoop(loop); }
    bool loop() const { return player_->Loop(); }
    void SetVolume(float v) { player_->SetVolume(v); }
    float volume() const { return player_->Volume(); }
    void SetPitch(float p) { player_->SetPitch(p); }
    float pitch() const { return player_->Pitch(); }
    double time() const { return player_->Time(); }
    // Plays a clip once without changing the current one (a one-shot effect).
    void PlayOneShot(std::shared_ptr<AudioClip> clip);

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::unique_ptr<AudioPlayer> player_;
};

}  // namespace engine
