/*
 * Loads SDL_mixer at run time and fills a table of its functions, so that the program can run
 * without the library. Get calls Load once and keeps its result for the life of the process. A
 * library that cannot be opened or lacks a function gives a warning and a null table, so callers
 * have to test the pointer before using it.
 */
#include "engine/MixerLibrary.h"

#include <memory>
#include <string>

#include "engine/DynamicSymbol.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::unique_ptr<MixerLibrary> Load() {
    constexpr const char* kName = "libSDL2_mixer-2.0.so.0";
    // RTLD_NOW resolves the library's undefined functions here, so a broken dependency fails at
    // this call and not in the middle of playback. RTLD_LOCAL keeps its symbols out of the lookup
    // for libraries loaded later.
    void* library = dlopen(kName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        Log::Warning(std::string("audio: cannot load ") + kName + " (" + (why ? why : "unknown error") +
                     "); running silent");
        return nullptr;
    }
    auto m = std::make_unique<MixerLibrary>();
    std::string missing;
    // The exported names carry no signature to check, so each field's type in the header has to
    // match the mixer's own declaration.
    ResolveSymbol(library, "Mix_Init", m->Init, missing);
    ResolveSymbol(library, "Mix_Quit", m->Quit, missing);
    ResolveSymbol(library, "Mix_OpenAudio", m->OpenAudio, missing);
    ResolveSymbol(library, "Mix_CloseAudio", m->CloseAudio, missing);
    ResolveSymbol(library, "Mix_QuerySpec", m->QuerySpec, missing);
    ResolveSymbol(library, "Mix_AllocateChannels", m->AllocateChannels, missing);
    ResolveSymbol(library, "Mix_SetPostMix", m->SetPostMix, missing);
    ResolveSymbol(library, "Mix_LoadWAV_RW", m->LoadWAV_RW, missing);
    ResolveSymbol(library, "Mix_LoadMUS_RW", m->LoadMUS_RW, missing);
    ResolveSymbol(library, "Mix_FreeChunk", m->FreeChunk, missing);
    ResolveSymbol(library, "Mix_FreeMusic", m->FreeMusic, missing);
    ResolveSymbol(library, "Mix_PlayChannelTimed", m->PlayChannelTimed, missing);
    ResolveSymbol(library, "Mix_PlayMusic", m->PlayMusic, missing);
    ResolveSymbol(library, "Mix_Volume", m->Volume, missing);
    ResolveSymbol(library, "Mix_VolumeMusic", m->VolumeMusic, missing);
    ResolveSymbol(library, "Mix_HaltChannel", m->HaltChannel, missing);
    ResolveSymbol(library, "Mix_HaltMusic", m->HaltMusic, missing);
    ResolveSymbol(library, "Mix_FadeOutChannel", m->FadeOutChannel, missing);
    ResolveSymbol(library, "Mix_FadeOutMusic", m->FadeOutMusic, missing);
    ResolveSymbol(library, "Mix_Pause", m->Pause, missing);
    ResolveSymbol(library, "Mix_Resume", m->Resume, missing);
    ResolveSymbol(library, "Mix_PauseMusic", m->PauseMusic, missing);
    ResolveSymbol(library, "Mix_ResumeMusic", m->ResumeMusic, missing);
    ResolveSymbol(library, "Mix_Playing", m->Playing, missing);
    ResolveSymbol(library, "Mix_PlayingMusic", m->PlayingMusic, missing);
    ResolveSymbol(library, "Mix_SetMusicPosition", m->SetMusicPosition, missing);
    // All or nothing: one missing function rejects the table, so callers holding it need no test
    // per function. Closing is possible here because the pointers in m are dropped with it.
    if (!missing.empty()) {
        Log::Warning(std::string("audio: ") + kName + " lacks " + missing + "; running silent");
        dlclose(library);
        return nullptr;
    }
    // Kept loaded to the end: the mixer's audio thread and its decoders live in it.
    return m;
}

}  // namespace

// The static is set on the first call even when loading fails, so later calls return the same null
// without another attempt or warning.
const MixerLibrary* MixerLibrary::Get() {
    // Never freed: clips held by static pools are freed at exit, after any
    // static of ours could have gone, and still call into the mixer.
    static const MixerLibrary* library = Load().release();
    return library;
}

}  // namespace engine
