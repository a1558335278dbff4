#pragma once
// One Dear ImGui context over the engine: SDL input in, draw lists out
// through SDL_RenderGeometry. Headless, frames are built (so panels run)
// but nothing is drawn unless a screenshot is taken. Without ImGui in the
// build, BeginFrame answers false and panels are skipped.
#include <cstdint>

namespace engine {
class Engine;
}
struct SDL_Renderer;
struct SDL_Texture;
struct ImGuiContext;

class ImGuiLayer {
public:
    explicit ImGuiLayer(engine::Engine& engine);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    static bool Available();

    // Starts a GUI frame; false when there is no ImGui.
    bool BeginFrame();
    // Ends it; asks the engine for a redraw when the panels' drawing changed.
    void EndFrame();

private:
    void Render(SDL_Renderer* renderer);
    SDL_Texture* FontTexture(SDL_Renderer* renderer);

    engine::Engine& engine_;
    ImGuiContext* context_ = nullptr;
    bool platform_ = false;
    int listener_ = 0;
    int drawPass_ = 0;
    bool input_ = false;
    std::uint64_t lastSignature_ = 0;
    SDL_Texture* font_ = nullptr;
    unsigned fontGeneration_ = 0;
};
