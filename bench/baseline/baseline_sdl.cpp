// Usage: bench_baseline_sdl [--headless] [--stay SECONDS] [--music FILE]
// --stay keeps the window up (handling its events) for that long after the
// first present, so that a screen poll from outside can see the frame.
// --music plays FILE in a loop through a device opened as the app opens its
// own away from the instruments (2048-frame buffer) while the window stays
// up at 30 frames a second:
// the least a program that plays the menu's music can cost when idle.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    bool headless = false;
    double stay = 0;
    const char* music = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
        if (std::strcmp(argv[i], "--stay") == 0 && i + 1 < argc) stay = std::atof(argv[++i]);
        if (std::strcmp(argv[i], "--music") == 0 && i + 1 < argc) music = argv[++i];
    }
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 32);
    bool audio = !headless && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, music ? 2048 : 1024) == 0;
    Mix_Music* track = audio && music ? Mix_LoadMUS(music) : nullptr;
    if (track) Mix_PlayMusic(track, -1);
    SDL_Window* w = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (r) {
        SDL_SetRenderDrawColor(r, 250, 240, 220, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    }
    for (Uint32 end = SDL_GetTicks() + static_cast<Uint32>(stay * 1000); SDL_GetTicks() < end;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) end = 0;
        SDL_Delay(music ? 33 : 5);
    }
    if (track) Mix_FreeMusic(track);
    if (r) SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    if (audio) Mix_CloseAudio();
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
