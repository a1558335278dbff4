/*
 * Feeds engine events to an ImGui context and draws the resulting triangles with SDL. A frame runs
 * from BeginFrame through the panels' calls to EndFrame, which fixes the draw data; the engine's
 * draw pass later calls Render to put that data on screen. The methods that use ImGui select
 * context_ first, or rely on a caller that did, because ImGui works on one global current context.
 * Without ACORN_HAVE_IMGUI the bodies shrink to stubs.
 */
#include "data/diagnostics/ImGuiLayer.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"

#if defined(ACORN_HAVE_IMGUI)
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>
#endif

namespace {

// Drawn above everything the app draws.
constexpr int kDrawOrder = 1 << 30;

#if defined(ACORN_HAVE_IMGUI)
const char* CjkFont() {
    static const char* const candidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    };
    std::error_code ec;
    for (const char* path : candidates)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return nullptr;
}

std::uint64_t Signature(const ImDrawData* data) {
    // FNV-1a over the vertices and indices: equal drawing, equal signature.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    if (!data) return h;
    for (int i = 0; i < data->CmdListsCount; ++i) {
        const ImDrawList* list = data->CmdLists[i];
        // Size counts elements, so it is multiplied by the element size to get the bytes to hash.
        mix(list->VtxBuffer.Data, static_cast<std::size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
        mix(list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
    }
    return h;
}
#endif

}  // namespace

bool ImGuiLayer::Available() {
#if defined(ACORN_HAVE_IMGUI)
    return true;
#else
    return false;
#endif
}

ImGuiLayer::ImGuiLayer(engine::Engine& engine) : engine_(engine) {
#if defined(ACORN_HAVE_IMGUI)
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (const char* font = CjkFont()) {
        io.Fonts->AddFontFromFileTTF(font, 16.0f, nullptr, io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    } else {
        io.Fonts->AddFontDefault();
    }
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels builds the font atlas, which NewFrame needs even when there is no
    // window. The result is not used here; FontTexture uploads it at the first draw.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // Without a window there is no SDL backend, platform_ stays false and BeginFrame supplies the
    // display size and frame time itself.
    if (SDL_Window* window = engine_.window()) {
        platform_ = ImGui_ImplSDL2_InitForSDLRenderer(window);
        listener_ = engine_.AddEventListener([this](const SDL_Event& e) {
            ImGui::SetCurrentContext(context_);
            ImGui_ImplSDL2_ProcessEvent(&e);
            // Makes the next EndFrame ask for a redraw even if the drawing comes out the same.
            input_ = true;
        });
    }
    drawPass_ = engine_.AddDrawPass(kDrawOrder, [this](SDL_Renderer* r) { Render(r); });
#endif
}

ImGuiLayer::~ImGuiLayer() {
#if defined(ACORN_HAVE_IMGUI)
    // The callbacks go first because they use this layer and its context. The backend shuts down
    // before DestroyContext because it keeps its state in that context.
    if (listener_) engine_.RemoveEventListener(listener_);
    if (drawPass_) engine_.RemoveDrawPass(drawPass_);
    ImGui::SetCurrentContext(context_);
    if (platform_) ImGui_ImplSDL2_Shutdown();
    // A texture from an earlier renderer generation went with its renderer, so only a current one
    // is destroyed here.
    if (font_ && fontGeneration_ == engine_.rendererGeneration()) SDL_DestroyTexture(font_);
    ImGui::DestroyContext(context_);
#endif
}

bool ImGuiLayer::BeginFrame() {
#if defined(ACORN_HAVE_IMGUI)
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    if (platform_) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        auto [w, h] = engine_.screenSize();
        io.DisplaySize = ImVec2(static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1)));
        // ImGui requires a positive time step, so a delta of 0 is raised to 0.001 seconds.
        io.DeltaTime = std::max(engine_.clock().unscaledDeltaTime(), 1.0f / 1000.0f);
    }
    ImGui::NewFrame();
    return true;
#else
    return false;
#endif
}

void ImGuiLayer::EndFrame() {
#if defined(ACORN_HAVE_IMGUI)
    ImGui::SetCurrentContext(context_);
    ImGui::Render();
    const std::uint64_t signature = Signature(ImGui::GetDrawData());
    // The draw data stays valid until the next NewFrame, so the redraw requested here can still
    // use it in Render.
    if (signature != lastSignature_ || input_) engine::Engine::NotifyVisualChange();
    lastSignature_ = signature;
    input_ = false;
#endif
}

SDL_Texture* ImGuiLayer::FontTexture(SDL_Renderer* renderer) {
#if defined(ACORN_HAVE_IMGUI)
    // The renderer frees its textures when it goes; a new one needs a new copy.
    if (font_ && fontGeneration_ == engine_.rendererGeneration()) return font_;
    font_ = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // On a little-endian machine this format has the byte order R, G, B, A in memory, which
    // matches the atlas pixels.
    font_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!font_) {
        engine::Log::Error(std::string("debug panel: no font texture: ") + SDL_GetError());
        return nullptr;
    }
    // The pitch is in bytes, four per pixel: a 512 pixel wide atlas has rows of 2048 bytes.
    SDL_UpdateTexture(font_, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
    fontGeneration_ = engine_.rendererGeneration();
    ImGui::GetIO().Fonts->SetTexID(static_cast<ImTextureID>(font_));
    return font_;
#else
    (void)renderer;
    return nullptr;
#endif
}

void ImGuiLayer::Render(SDL_Renderer* renderer) {
#if defined(ACORN_HAVE_IMGUI)
    ImGui::SetCurrentContext(context_);
    const ImDrawData* data = ImGui::GetDrawData();
    if (!renderer || !data || data->CmdListsCount == 0) return;
    SDL_Texture* font = FontTexture(renderer);
    SDL_Rect oldClip;
    // The clip state is saved because each command sets its own; it is put back at the end for
    // whatever draws next.
    SDL_RenderGetClipRect(renderer, &oldClip);
    const SDL_bool wasClipping = SDL_RenderIsClipEnabled(renderer);
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            // ImGui gives a clip as left, top, right, bottom, and SDL wants position and size.
            // With the origin at 0, (10, 20, 110, 70) becomes x 10, y 20, width 100, height 50.
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - origin.x), static_cast<int>(cmd.ClipRect.y - origin.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            const ImDrawVert* vtx = list->VtxBuffer.Data + cmd.VtxOffset;
            // Lists built before the font was uploaded carry no texture id, so they fall back to
            // the font texture.
            SDL_Texture* texture = cmd.GetTexID() ? static_cast<SDL_Texture*>(cmd.GetTexID()) : font;
            // Position, colour and texture coordinates are interleaved in ImDrawVert, so all three
            // share its size as stride. Indices count from VtxOffset, which is why the vertex
            // pointer is moved and the vertex count reduced by it.
            SDL_RenderGeometryRaw(renderer, texture, &vtx->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&vtx->col), sizeof(ImDrawVert), &vtx->uv.x,
                                  sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  list->IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                                  sizeof(ImDrawIdx));
        }
    }
    // A null rectangle turns clipping off, as it was before.
    SDL_RenderSetClipRect(renderer, wasClipping ? &oldClip : nullptr);
#else
    (void)renderer;
#endif
}
