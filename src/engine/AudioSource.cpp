/*
 * Ties one player on the engine's audio device to a component's life: Update advances its clock by
 * unscaled frame time, and disabling the component stops it.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"

namespace engine {

AudioSource::AudioSource() : player_(std::make_unique<AudioPlayer>(Engine::Get().audio())) {
    WantHooks(kUpdate);
}

AudioSource::~AudioSource() = default;

void AudioSource::Update() { player_->Update(Time::unscaledDeltaTime()); }

void AudioSource::OnDisable() { player_->Stop(); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
    player_->SetClip(std::move(clip));
    player_->SetLoop(false);
    player_->Play();
}

}  // namespace engine
