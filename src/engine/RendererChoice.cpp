/*
 * Judges whether an accelerated SDL renderer does its work on real hardware. CurrentGlRenderer
 * reads the driver's name from the GL context, IsSoftwareRasteriser looks for known software names
 * in it, and JudgeAccelerated joins that with SDL's own flags into a verdict and a reason. The
 * name has to be read while the renderer still exists and its context is current.
 */
#include "engine/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>

namespace engine {

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view word : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    const GLubyte* s = getString(GL_RENDERER);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

RendererVerdict JudgeAccelerated(const SDL_RendererInfo& info, std::string_view glRenderer) {
    const std::string name = info.name ? info.name : "?";
    if (!(info.flags & SDL_RENDERER_ACCELERATED))
        return {false, "SDL reports no acceleration for " + name};
    if (IsSoftwareRasteriser(glRenderer))
        return {false, "the GL driver \"" + std::string(glRenderer) + "\" rasterises in software"};
    // An empty name matches no software word, so SDL's flag alone decides here.
    if (glRenderer.empty()) return {true, name + " is accelerated"};
    return {true, "the GL driver \"" + std::string(glRenderer) + "\" is accelerated"};
}

}  // namespace engine
