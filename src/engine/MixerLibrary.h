#pragma once
// SDL_mixer, loaded when the sound device first opens rather than with the
// program: the library brings some forty more of its own (its MIDI player
// alone needs a dozen), and loading them at start cost about a tenth of the
// way to the first frame. One table for the process, as the mixer itself
// is one per process. Main thread only.
#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

struct MixerLibrary {
    int (*Init)(int flags);
    void (*Quit)();
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
    void (*CloseAudio)();
    int (*QuerySpec)(int* frequency, Uint16* format, int* channels);
    int (*AllocateChannels)(int numchans);
    void (*SetPostMix)(void (*mix_func)(void* udata, Uint8* stream, int len), void* arg);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freesrc);
    Mix_Music* (*LoadMUS_RW)(SDL_RWops* src, int freesrc);
    void (*FreeChunk)(Mix_Chunk* chunk);
    void (*FreeMusic)(Mix_Music* music);
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*PlayMusic)(Mix_Music* music, int loops);
    int (*Volume)(int channel, int volume);
    int (*VolumeMusic)(int volume);
    int (*HaltChannel)(int channel);
    int (*HaltMusic)();
    int (*FadeOutChannel)(int which, int ms);
    int (*FadeOutMusic)(int ms);
    void (*Pause)(int channel);
    void (*Resume)(int channel);
    void (*PauseMusic)();
    void (*ResumeMusic)();
    int (*Playing)(int channel);
    int (*PlayingMusic)();
    int (*SetMusicPosition)(double position);

    // The library, loaded on the first call; nullptr when it cannot be
    // (logged once): the program then runs silent.
    static const MixerLibrary* Get();
};

}  // namespace engine
