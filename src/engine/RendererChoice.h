#pragma once
// Which renderer a window keeps. An accelerated renderer whose GL driver
// rasterises in software (Mesa's llvmpipe on a machine without a GPU: a VM,
// a thin client, CI) costs several times the memory and CPU of SDL's
// software renderer with our direct drawing, for the same picture.
#include <SDL.h>

#include <string>
#include <string_view>

namespace engine {

// True for a GL renderer string that names a software rasteriser
// (llvmpipe, softpipe, swrast, Mesa's "Software Rasterizer").
bool IsSoftwareRasteriser(std::string_view glRenderer);

// The renderer string of the GL context current on this thread (a GL
// renderer's own, just after it was created); empty without one.
std::string CurrentGlRenderer();

struct RendererVerdict {
    bool keep = true;    // false: drop it for the software renderer
    std::string reason;  // for the log
};

// Whether `auto` keeps the accelerated renderer described by `info`, whose
// GL driver reported `glRenderer` (empty: not a GL renderer, or unknown).
RendererVerdict JudgeAccelerated(const SDL_RendererInfo& info, std::string_view glRenderer);

}  // namespace engine
