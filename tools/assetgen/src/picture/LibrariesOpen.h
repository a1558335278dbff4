#pragma once
// Closes the fonts and SDL's libraries on every way out of a run, thrown
// or not: one of these lives for the run, after the libraries start.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "picture/Fonts.h"

namespace assetgen {

struct LibrariesOpen {
  LibrariesOpen() = default;
  LibrariesOpen(const LibrariesOpen&) = delete;
  LibrariesOpen& operator=(const LibrariesOpen&) = delete;
  ~LibrariesOpen() {
    CloseFonts();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
};

}  // namespace assetgen
