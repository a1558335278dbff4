// What `auto` keeps: an accelerated renderer, unless SDL says it is not
// accelerated or its GL driver names a software rasteriser.
#include <gtest/gtest.h>

#include "engine/RendererChoice.h"

namespace {

SDL_RendererInfo Info(const char* name, Uint32 flags) {
    SDL_RendererInfo info{};
    info.name = name;
    info.flags = flags;
    return info;
}

TEST(RendererChoice, DropsSoftwareRasterisersOnly) {
    struct Case {
        const char* name;
        Uint32 flags;
        const char* gl;
        bool keep;
    };
    const Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    const Case cases[] = {
        {"opengl", accel, "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"opengl", accel, "softpipe", false},
        {"opengles2", accel, "Mesa swrast", false},
        {"opengl", accel, "Software Rasterizer", false},
        {"opengl", accel, "LLVMPIPE", false},
        {"opengl", SDL_RENDERER_SOFTWARE, "", false},  // SDL itself reports no acceleration
        {"opengl", accel, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true},
        {"opengl", accel, "NVIDIA GeForce GTX 1650/PCIe/SSE2", true},
        {"opengl", accel, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", true},  // LLVM alone is no sign
        {"metal", accel, "", true},  // not GL: SDL's word holds
    };
    for (const Case& c : cases) {
        const engine::RendererVerdict v = engine::JudgeAccelerated(Info(c.name, c.flags), c.gl);
        EXPECT_EQ(v.keep, c.keep) << c.name << " / " << c.gl;
        EXPECT_FALSE(v.reason.empty()) << "the log says why";
        if (*c.gl) {
            EXPECT_NE(v.reason.find(c.gl), std::string::npos) << v.reason;
        }
    }
}

}  // namespace
