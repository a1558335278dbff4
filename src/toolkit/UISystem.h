#pragma once
// The toolkit's single instance for the running engine: the registries of
// UI roots, cameras, panels, anchored widgets and toggles, the layout pass,
// the draw pass and the pointer dispatch. Components register themselves when
// enabled; while anything is registered the system has one draw pass and two
// frame hooks with the engine (event dispatch after input, layout after
// Update when something changed), removed again when the last one leaves.
#include <SDL.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "toolkit/DrawContext.h"
#include "toolkit/UICamera.h"

namespace engine {
class Damage;
class Engine;
class GameObject;
}  // namespace engine

namespace toolkit {

class Anchor;
class DrawList;
class DrawQueue;
class EventSystem;
class Font;
class Grid;
class Label;
class Panel;
class ImageCache;
class Toggle;
class UIRoot;
class Widget;

class UISystem {
public:
    static UISystem& Get();
    ~UISystem();

    // --- registration, by the components themselves ---
    void AddPanel(Panel* p);
    void RemovePanel(Panel* p);
    void AddCamera(UICamera* c);
    void RemoveCamera(UICamera* c);
    void AddRoot(UIRoot* r);
    void RemoveRoot(UIRoot* r);
    void AddAnchored(Widget* w);
    void RemoveAnchored(Widget* w);
    void AddScreenAnchor(Anchor* a);
    void RemoveScreenAnchor(Anchor* a);
    void AddToggle(Toggle* t);
    void RemoveToggle(Toggle* t);
    // Lays the grid out in the next layout pass.
    void QueueReposition(Grid* g);
    // Lays the label's text out in the next layout pass.
    void QueueLabel(Label* l);

    const std::vector<Panel*>& panels() const { return panels_; }
    const std::vector<UICamera*>& cameras() const { return cameras_; }
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    // Scale, screen anchors, widget anchors and queued grids.
    void Layout();
    // Layout, then every camera's panels. The engine's draw pass calls it;
    // benchmarks call it with their own renderer.
    void Draw(SDL_Renderer* renderer);
    // The engine's two steps of Draw: queue the frame and add what differs
    // from the last frame drawn into `renderer`; then draw it, inside
    // `regions` only when given.
    void Prepare(SDL_Renderer* renderer, engine::Damage& damage);
    void Paint(SDL_Renderer* renderer, const std::vector<SDL_Rect>* regions);
    const DrawStats& lastDrawStats() const { return lastStats_; }

    // The topmost collider under a screen point (cameras nearest first).
    std::optional<UIHit> Raycast(glm::vec2 screen);
    // Rebuilds the draw and hit lists when something changed since the last build.
    void EnsureLists();
    // Forces the next EnsureLists to rebuild.
    void Invalidate() { listsValid_ = false; }

    UICamera* CameraForLayer(int layer) const;
    UICamera* CameraFor(const engine::GameObject& go) const;
    // The visible screen as world corners (bottom-left, top-left, top-right,
    // bottom-right) for the camera that draws `go`; false without a camera.
    bool ScreenCorners(const engine::GameObject& go, std::array<glm::vec3, 4>& out) const;

    EventSystem& events() { return *events_; }

private:
    UISystem();
    void Attach();
    void DetachIfEmpty();
    std::vector<UICamera*> CamerasByDepth() const;

    std::vector<Panel*> panels_;
    std::vector<UICamera*> cameras_;
    std::vector<UIRoot*> roots_;
    std::vector<Widget*> anchored_;
    std::vector<Anchor*> screenAnchors_;
    std::vector<Toggle*> toggles_;
    std::vector<engine::Handle<Grid>> pendingGrids_;
    std::vector<engine::Handle<Label>> pendingLabels_;

    std::unique_ptr<DrawList> lists_;
    std::unique_ptr<DrawQueue> queue_;
    std::unique_ptr<ImageCache> imageCache_;
    std::unique_ptr<EventSystem> events_;
    bool listsValid_ = false;
    std::uint64_t layoutFrame_ = ~0ull;
    DrawStats lastStats_;
    DrawStats pendingStats_;  // of the frame prepared and not yet painted
    bool prepared_ = false;
    // Where the frame that the queue compares with went.
    SDL_Renderer* comparedRenderer_ = nullptr;
    unsigned comparedGeneration_ = 0;

    engine::Engine* engine_ = nullptr;
    int drawPass_ = 0, eventHook_ = 0, layoutHook_ = 0;
    std::shared_ptr<Font> keptFont_;  // so labels coming and going do not reopen it
};

}  // namespace toolkit
