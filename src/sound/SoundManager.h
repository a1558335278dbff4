#pragma once
// Every sound of the app: music on one looping source, effects on a growing
// set of sources, and one single-shot source for voices that cut each other
// off and report their end. Sounds are named by catalogue id, by resources
// path, or by a name registered at run time. The two switches (effects,
// music) follow the settings store.
//
//   SoundManager::inst().PlaySe(40100021);
//   SoundManager::inst().PlaySeOnly(40200000 + id, [] { ... });
//
// The mix: voices at full level, effects a little below them (the content
// is made that way), music at the settings store's music gain (12 dB below
// the voices unless changed) and another 6 dB down while any voice plays.
//
// The manager lives for the whole run; its scene object "SoundManger" is
// kept across scene loads and made again for a new engine run (tests).
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Handle.h"
#include "sound/CgVoice.h"
#include "sound/MusicDucker.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine
class CgUpdateCompenent;

class SoundManager {
public:
    static SoundManager& inst();

    bool IsOpenSe = true;
    bool IsOpenBGM = true;

    // Effects by asset id; the position is not used.
    void PlaySe(std::int64_t assetId, glm::vec3 position = {});
    void PlayBGM(std::int64_t assetId);
    void PlayFromAssetId(std::int64_t assetId, glm::vec3 position, bool IsBGM);

    // The single-shot voice: cuts off what it was playing; `_OnComplete`
    // runs in the first frame after the clip has ended (never for a voice
    // that was cut off, nor when effects are off).
    void PlaySeOnly(std::int64_t assetId, std::function<void()> _OnComplete = {});
    void PlaySeOnly(std::shared_ptr<engine::AudioClip> _ac, std::function<void()> _OnComplete = {});
    void PlayAudioClipOnly(std::shared_ptr<engine::AudioClip> _ac, std::function<void()> _OnComplete = {});

    // A given clip as music (looping) or as an effect on a free source.
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> _ac, bool IsBGM = false, glm::vec3 position = {});

    // Sounds registered by name.
    void AddSound(std::shared_ptr<engine::AudioClip> sound, const std::string& _name);
    void AddSound(const std::string& _path);
    void AddSound(const CgVoice& voice);
    void Play(const std::string& _name, glm::vec3 position = {});
    void Play(engine::AudioSource* audio, const std::string& _name);
    void Play(engine::AudioSource* audio, CgVoice* voice);
    void PlayBGM(const std::string& _name);

    void StopBGM();
    void PauseBGM();
    void setPitchBGM(float val);
    void Stop();
    void Stop(const std::string& /*name*/) {}
    void Pause();
    void setPitch(const std::string& _name, float val);
    void SetVolum(float val) { volum = val; }
    void SetVolumBGM(float val) { volumBGM = val; }

    // A game's spoken prompt ("找出两个一样的"), in the voice language, as its
    // window opens: on the single-shot source, so any other voice cuts it
    // off. The launcher plays it once per launch.
    void PlayPrompt(int gameType);
    bool IsPromptPlaying() const { return promptPlaying_; }

    // Voices are the clips under "voice/" and "number/se/", and whatever
    // the single-shot source plays.
    static bool IsVoiceClip(const engine::AudioClip& clip);
    bool IsVoicePlaying();
    // The music source's volume now: music volume x music gain x duck.
    float MusicVolume() const;
    float MusicDuckDb() const { return ducker_.GainDb(); }

    // Every frame, from the manager's tick component.
    void OnUpdate();

    engine::AudioSource* BGM();
    engine::AudioSource* SeOnce();
    // Effect sources made so far (live ones).
    std::vector<engine::AudioSource*> EffectSources();
    engine::GameObject* Parent();
    bool isPlaying() const { return isPlaying_; }
    float volum = 1.0f;
    float volumBGM = 1.0f;
    // Which of the try-again voices comes next (NumberGameTools).
    int tryAgainTurn = 0;

    // The cached voice of an asset id, loading it on first use (a failed
    // load is cached as a voice without clip and not retried).
    CgVoice& VoiceForAssetId(std::int64_t assetId);
    const CgVoice* FindSound(const std::string& name) const;

private:
    SoundManager();
    void EnsureScene();
    engine::AudioSource* FreeEffectSource();
    void OnVoiceStarted();
    void ApplyMusicVolume();

    engine::LifetimeOwner alive_;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<engine::AudioSource> audioBg;
    engine::Handle<engine::AudioSource> audiosSeOnece;
    std::vector<engine::Handle<engine::AudioSource>> audios;
    engine::Handle<CgUpdateCompenent> updateCom;
    std::function<void()> OnComplete;
    std::map<std::string, CgVoice> sounds;
    std::map<std::int64_t, CgVoice> soundsHashForAssetId;
    bool isPlaying_ = false;
    bool promptPlaying_ = false;
    float musicGainDb_ = -12.0f;
    MusicDucker ducker_;
    // The gain of the last MusicVolume() and the decibels it came from: the
    // music asks every frame, and the decibels rarely change.
    mutable float keptGain_ = 1.0f;
    mutable float keptDb_ = 0.0f;
};
