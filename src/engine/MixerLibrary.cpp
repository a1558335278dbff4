#include "engine/MixerLibrary.h"

#include <memory>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

template <class F>
bool Bind(void* library, const char* name, F& slot, std::string& missing) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!slot) missing += std::string(missing.empty() ? "" : ", ") + name;
    return slot != nullptr;
}

std::unique_ptr<MixerLibrary> Load() {
    constexpr const char* kName = "libSDL2_mixer-2.0.so.0";
    void* library = SDL_LoadObject(kName);
    if (!library) {
        Log::Warning(std::string("audio: cannot load ") + kName + " (" + SDL_GetError() + "); running silent");
        return nullptr;
    }
    auto m = std::make_unique<MixerLibrary>();
    std::string missing;
    Bind(library, "Mix_Init", m->Init, missing);
    Bind(library, "Mix_Quit", m->Quit, missing);
    Bind(library, "Mix_OpenAudio", m->OpenAudio, missing);
    Bind(library, "Mix_CloseAudio", m->CloseAudio, missing);
    Bind(library, "Mix_QuerySpec", m->QuerySpec, missing);
    Bind(library, "Mix_AllocateChannels", m->AllocateChannels, missing);
    Bind(library, "Mix_SetPostMix", m->SetPostMix, missing);
    Bind(library, "Mix_LoadWAV_RW", m->LoadWAV_RW, missing);
    Bind(library, "Mix_LoadMUS", m->LoadMUS, missing);
    Bind(library, "Mix_FreeChunk", m->FreeChunk, missing);
    Bind(library, "Mix_FreeMusic", m->FreeMusic, missing);
    Bind(library, "Mix_PlayChannelTimed", m->PlayChannelTimed, missing);
    Bind(library, "Mix_PlayMusic", m->PlayMusic, missing);
    Bind(library, "Mix_Volume", m->Volume, missing);
    Bind(library, "Mix_VolumeMusic", m->VolumeMusic, missing);
    Bind(library, "Mix_HaltChannel", m->HaltChannel, missing);
    Bind(library, "Mix_HaltMusic", m->HaltMusic, missing);
    Bind(library, "Mix_FadeOutChannel", m->FadeOutChannel, missing);
    Bind(library, "Mix_FadeOutMusic", m->FadeOutMusic, missing);
    Bind(library, "Mix_Pause", m->Pause, missing);
    Bind(library, "Mix_Resume", m->Resume, missing);
    Bind(library, "Mix_PauseMusic", m->PauseMusic, missing);
    Bind(library, "Mix_ResumeMusic", m->ResumeMusic, missing);
    Bind(library, "Mix_Playing", m->Playing, missing);
    Bind(library, "Mix_PlayingMusic", m->PlayingMusic, missing);
    if (!missing.empty()) {
        Log::Warning(std::string("audio: ") + kName + " lacks " + missing + "; running silent");
        SDL_UnloadObject(library);
        return nullptr;
    }
    // Kept loaded to the end: the mixer's audio thread and its decoders live in it.
    return m;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    static const std::unique_ptr<MixerLibrary> library = Load();
    return library.get();
}

}  // namespace engine
