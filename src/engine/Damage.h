#pragma once
// The parts of the screen whose pixels may differ from the frame shown
// last: what moved, appeared, disappeared or changed. Drawing passes add
// to it; the engine merges it into a few rectangles, redraws only those and
// presents only those.
#include <SDL.h>

#include <vector>

namespace engine {

class Damage {
public:
    void Add(const SDL_Rect& r);
    // Everything: the screen no longer shows the last frame, or a pass
    // cannot tell what it changed.
    void AddAll() { all_ = true; }
    bool all() const { return all_; }
    bool empty() const { return !all_ && rects_.empty(); }

    // Clips to the screen, folds rectangles together where the pixels this
    // adds cost less than drawing them apart, and leaves at most `maxRects`,
    // none overlapping another (the whole screen when they would cover
    // most of it anyway).
    void Merge(int screenWidth, int screenHeight, int maxRects = 16);
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    long area() const;

private:
    std::vector<SDL_Rect> rects_;
    bool all_ = false;
};

}  // namespace engine
