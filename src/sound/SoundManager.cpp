/*
 * Routes play requests through the same steps: test the switch, find the clip, choose a source,
 * set it up and start it. Catalogue ids and registered names have separate caches, and both lead
 * to PlayAudioClip or PlayAudioClipOnly unless the caller brings its own source. A starting voice
 * ducks the music at once; OnUpdate then lets the level recover frame by frame and reports the end
 * of the single-shot voice. The sources belong to a scene object and are held by handles, which
 * are tested before use.
 */
#include "sound/SoundManager.h"

#include <cmath>

#include "assets/AssetManager.h"
#include "core/CgUpdateCompenent.h"
#include "data/settings/SettingManager.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunInstances.h"
#include "engine/World.h"
#include "sound/NumberGameTools.h"

SoundManager& SoundManager::inst() {
    SoundManager& m = engine::RunInstance<SoundManager>([] { return std::unique_ptr<SoundManager>(new SoundManager()); });
    // Runs at every access, so a manager created before the engine gets its scene object later,
    // and a destroyed object is replaced.
    m.EnsureScene();
    return m;
}

SoundManager::SoundManager() {
    // The switches follow the settings store; the store writes both at start.
    SettingManager& settings = SettingManager::inst();
    IsOpenSe = settings.IsOpenSe();
    IsOpenBGM = settings.IsOpenBGM();
    // The settings may outlive this manager by a moment at the end of a run.
    settings.OnSeSwitchChange.Add([this, alive = alive_.Watch()](bool on) {
        if (alive) IsOpenSe = on;
    });
    settings.OnBgmSwitchChange.Add([this, alive = alive_.Watch()](bool on) {
        if (alive) IsOpenBGM = on;
    });
    musicGainDb_ = settings.MusicGainDb();
    settings.OnMusicGainChange.Add([this, alive = alive_.Watch()](float db) {
        if (!alive) return;
        musicGainDb_ = db;
        ApplyMusicVolume();
    });
}

void SoundManager::EnsureScene() {
    // Without an engine the source handles stay empty, and the play calls return without sound.
    if (!engine::Engine::Current()) return;
    if (parent) return;
    // The old effect sources went with the old object, so the pool starts again from nothing.
    audios.clear();
    engine::World& world = engine::Engine::Get().world();
    engine::GameObject* go = world.CreateGameObject("SoundManger");
    go->transform().SetLocalPosition({0.0f, 0.0f, -8.0f});
    go->DontDestroyOnLoad();
    parent = go;
    audioBg = go->AddComponent<engine::AudioSource>();
    audioBg->SetLoop(true);
    audiosSeOnece = go->AddComponent<engine::AudioSource>();
    auto* tick = go->AddComponent<CgUpdateCompenent>();
    tick->OnUpdate = [this] { OnUpdate(); };
    updateCom = tick;
}

engine::GameObject* SoundManager::Parent() { return parent.Get(); }
engine::AudioSource* SoundManager::BGM() { return audioBg.Get(); }
engine::AudioSource* SoundManager::SeOnce() { return audiosSeOnece.Get(); }

std::vector<engine::AudioSource*> SoundManager::EffectSources() {
    std::vector<engine::AudioSource*> out;
    for (auto& h : audios)
        if (h) out.push_back(h.Get());
    return out;
}

CgVoice& SoundManager::VoiceForAssetId(std::int64_t assetId) {
    auto it = soundsHashForAssetId.find(assetId);
    // The returned reference stays valid as more ids are added, because std::map does not move its
    // elements.
    if (it != soundsHashForAssetId.end()) return it->second;
    CgVoice voice;
    voice.SetSound(std::to_string(assetId), AssetManager::LoadAsset<engine::AudioClip>(assetId));
    return soundsHashForAssetId.emplace(assetId, std::move(voice)).first->second;
}

const CgVoice* SoundManager::FindSound(const std::string& name) const {
    auto it = sounds.find(name);
    return it == sounds.end() ? nullptr : &it->second;
}

engine::AudioSource* SoundManager::FreeEffectSource() {
    // Reuses an idle source before adding one, so the pool grows only to the largest number of
    // effects that overlapped: three at once need three sources.
    for (auto& h : audios)
        if (h && !h->isPlaying()) return h.Get();
    engine::GameObject* go = parent.Get();
    if (!go) return nullptr;
    auto* source = go->AddComponent<engine::AudioSource>();
    audios.emplace_back(source);
    return source;
}

void SoundManager::PlaySe(std::int64_t assetId, glm::vec3 position) { PlayFromAssetId(assetId, position, false); }

void SoundManager::PlayBGM(std::int64_t assetId) { PlayFromAssetId(assetId, {}, true); }

void SoundManager::PlayFromAssetId(std::int64_t assetId, glm::vec3 position, bool IsBGM) {
    // Tested before the lookup, so a sound that is switched off is not loaded either.
    if (IsBGM ? !IsOpenBGM : !IsOpenSe) return;
    std::shared_ptr<engine::AudioClip> clip = VoiceForAssetId(assetId).sound;
    if (!clip) return;
    PlayAudioClip(std::move(clip), IsBGM, position);
}

bool SoundManager::IsVoiceClip(const engine::AudioClip& clip) {
    // The folder decides, not the way the clip was started: a number word played as an effect
    // still ducks the music.
    return clip.path.starts_with("voice/") || clip.path.starts_with("number/se/");
}

bool SoundManager::IsVoicePlaying() {
    // The single-shot source counts whatever its clip's path is.
    if (auto* once = audiosSeOnece.Get(); once && once->isPlaying()) return true;
    // Asked every frame: the sources are read in place, without a list of them.
    for (auto& h : audios)
        if (auto* s = h.Get(); s && s->isPlaying() && s->clip() && IsVoiceClip(*s->clip())) return true;
    return false;
}

float SoundManager::MusicVolume() const {
    // Decibels add where gains multiply: -12 for the music and -6 for the duck make -18 dB, a gain
    // of about 0.126. The cache starts with the matching pair 0 dB and gain 1, so its first
    // comparison is already valid.
    const float db = musicGainDb_ + ducker_.GainDb();
    if (db != keptDb_) {
        keptDb_ = db;
        keptGain_ = static_cast<float>(std::pow(10.0, db / 20.0));
    }
    // volumBGM stays outside the cache, so a change to it counts at the next call.
    return volumBGM * keptGain_;
}

void SoundManager::ApplyMusicVolume() {
    if (auto* bgm = audioBg.Get()) bgm->SetVolume(MusicVolume());
}

void SoundManager::OnVoiceStarted() {
    ducker_.VoiceStarted();
    // Applied here as well as in OnUpdate, so the music drops together with the voice's start
    // rather than a frame later.
    ApplyMusicVolume();
}

void SoundManager::PlayPrompt(int gameType) {
    const int id = NumberGameTools::PromptVoiceId(NumberGameTools::VoiceFor(NumberGameTools::SE_TYPE::CN), gameType);
    PlaySeOnly(id);
    // Set after PlaySeOnly, which clears the flag when it starts a clip. Comparing clips keeps an
    // earlier voice from passing for the prompt when PlaySeOnly returned without playing.
    if (auto* once = audiosSeOnece.Get()) promptPlaying_ = once->isPlaying() && once->clip() == VoiceForAssetId(id).sound;
}

void SoundManager::PlayAudioClip(std::shared_ptr<engine::AudioClip> _ac, bool IsBGM, glm::vec3 /*position*/) {
    if (!_ac) return;
    if (IsBGM ? !IsOpenBGM : !IsOpenSe) return;
    // Must be worked out before _ac is moved into the source below.
    const bool voice = !IsBGM && IsVoiceClip(*_ac);
    if (voice && promptPlaying_) {
        // A word the child asked for wins over the prompt.
        if (auto* once = audiosSeOnece.Get()) once->Stop();
        promptPlaying_ = false;
    }
    engine::AudioSource* source = IsBGM ? audioBg.Get() : FreeEffectSource();
    if (!source) return;
    source->SetClip(std::move(_ac));
    source->SetLoop(IsBGM);
    // New music starts at the present ducked level, so it does not burst in over a voice.
    source->SetVolume(IsBGM ? MusicVolume() : volum);
    source->Play();
    if (voice) OnVoiceStarted();
    engine::Engine::NotifyVisualChange();  // a dump shows the playing clips
}

void SoundManager::PlaySeOnly(std::int64_t assetId, std::function<void()> _OnComplete) {
    if (!IsOpenSe) return;
    std::shared_ptr<engine::AudioClip> clip = VoiceForAssetId(assetId).sound;
    if (!clip) return;
    PlayAudioClipOnly(std::move(clip), std::move(_OnComplete));
}

void SoundManager::PlaySeOnly(std::shared_ptr<engine::AudioClip> _ac, std::function<void()> _OnComplete) {
    PlayAudioClipOnly(std::move(_ac), std::move(_OnComplete));
}

void SoundManager::PlayAudioClipOnly(std::shared_ptr<engine::AudioClip> _ac, std::function<void()> _OnComplete) {
    if (!IsOpenSe || !_ac) return;
    engine::AudioSource* source = audiosSeOnece.Get();
    if (!source) return;
    source->SetLoop(false);
    source->SetClip(std::move(_ac));  // stops the voice that was playing
    source->SetVolume(volum);
    source->Play();
    // Marks an end still to be reported; OnUpdate clears it once the source has stopped.
    isPlaying_ = true;
    promptPlaying_ = false;
    OnComplete = std::move(_OnComplete);  // a cut-off voice's callback is dropped
    OnVoiceStarted();
}

void SoundManager::OnUpdate() {
    // With no engine the step is 0, and the duck does not recover.
    const float dt = engine::Engine::Current() ? engine::Engine::Get().clock().unscaledDeltaTime() : 0.0f;
    // Comes before the callback below; a voice started there ducks the music again through
    // OnVoiceStarted.
    ducker_.Update(dt, IsVoicePlaying());
    ApplyMusicVolume();
    engine::AudioSource* source = audiosSeOnece.Get();
    if (promptPlaying_ && (!source || !source->isPlaying())) promptPlaying_ = false;
    if (!isPlaying_ || !source || source->isPlaying()) return;
    // Cleared before the callback runs, since a voice started there sets it to true again and that
    // must stand.
    isPlaying_ = false;
    // Taken out first: the callback may start the next voice.
    std::function<void()> done = std::move(OnComplete);
    OnComplete = nullptr;
    if (done) done();
}

void SoundManager::AddSound(std::shared_ptr<engine::AudioClip> sound, const std::string& _name) {
    if (_name.empty()) return;
    auto it = sounds.find(_name);
    // A known name given a new clip keeps its other fields. An unknown name, or a null clip,
    // stores a fresh entry instead.
    if (it != sounds.end() && sound) {
        it->second.SetSound(std::move(sound));
        return;
    }
    CgVoice voice;
    voice.SetSound(_name, std::move(sound));
    sounds.insert_or_assign(_name, std::move(voice));
}

void SoundManager::AddSound(const std::string& _path) {
    CgVoice voice;
    voice.SetSound(_path);
    // Loads at once, and a path that yields no clip is not registered.
    if (!voice.Sound()) return;
    const auto slash = _path.find_last_of('/');
    // Taken from _path, which keeps its extension: "voice/a.ogg" is registered as "a.ogg". The
    // same file name from another folder replaces the earlier entry.
    const std::string fileName = slash == std::string::npos ? _path : _path.substr(slash + 1);
    voice.SetName(fileName);
    AddSound(voice);
}

void SoundManager::AddSound(const CgVoice& voice) {
    if (voice.Name().empty()) return;
    // Stores a copy that shares the clip; later changes to the caller's voice do not reach it.
    sounds.insert_or_assign(voice.Name(), voice);
}

void SoundManager::Play(const std::string& _name, glm::vec3 /*position*/) {
    if (!IsOpenSe || _name.empty()) return;
    auto it = sounds.find(_name);
    if (it == sounds.end()) return;
    // An entry with only a path loads here on first play and keeps its clip for the next.
    std::shared_ptr<engine::AudioClip> clip = it->second.Sound();
    if (!clip) {
        engine::Log::Warning("没有音频");
        return;
    }
    PlayAudioClip(std::move(clip), false);
}

void SoundManager::Play(engine::AudioSource* audio, const std::string& _name) {
    auto it = sounds.find(_name);
    // An unknown name is passed on as null, which the overload below logs as an error while
    // effects are on.
    Play(audio, it == sounds.end() ? nullptr : &it->second);
}

void SoundManager::Play(engine::AudioSource* audio, CgVoice* voice) {
    if (!IsOpenSe) return;
    std::shared_ptr<engine::AudioClip> clip = voice ? voice->Sound() : nullptr;
    if (!audio || !voice || !clip) {
        engine::Log::Error("错误");
        return;
    }
    // Read before the clip is moved away on the next line.
    const bool voiceClip = IsVoiceClip(*clip);
    audio->SetClip(std::move(clip));
    audio->SetLoop(false);
    audio->SetVolume(volum);
    audio->Play();
    if (voiceClip) OnVoiceStarted();
}

void SoundManager::PlayBGM(const std::string& _name) {
    if (!IsOpenBGM) return;
    auto it = sounds.find(_name);
    if (it == sounds.end()) return;
    std::shared_ptr<engine::AudioClip> clip = it->second.Sound();
    if (!clip) {
        engine::Log::Warning("没有音频");
        return;
    }
    PlayAudioClip(std::move(clip), true);
}

void SoundManager::StopBGM() {
    if (auto* s = audioBg.Get()) s->Stop();
}

void SoundManager::PauseBGM() {
    if (auto* s = audioBg.Get()) s->Pause();
}

void SoundManager::setPitchBGM(float val) {
    if (auto* s = audioBg.Get()) s->SetPitch(val);
}

void SoundManager::Stop() {
    // Reaches the effect pool only; the music and the single-shot voice play on.
    for (auto* s : EffectSources()) s->Stop();
}

void SoundManager::Pause() {
    for (auto* s : EffectSources()) s->Pause();
}

void SoundManager::setPitch(const std::string& _name, float val) {
    for (auto* s : EffectSources())
        if (s->gameObject().name() == _name) s->SetPitch(val);
}
