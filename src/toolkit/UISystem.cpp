/*
 * Keeps the registries of enabled UI components and runs the UI's share of each engine frame. The
 * first panel, camera or root hooks it into the current engine; when the last of them goes,
 * DetachIfEmpty() unhooks it and drops the draw lists and cached images. In a frame, events are
 * processed first, then Layout() settles sizes and positions, Prepare() builds the draw lists and
 * queue and reports damage, and Paint() flushes that queue. Raycast() searches the same draw
 * lists.
 */
#include "toolkit/UISystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Damage.h"
#include "engine/Engine.h"
#include "engine/RunInstances.h"
#include "engine/GameObject.h"
#include "toolkit/Anchor.h"
#include "toolkit/AssetTypes.h"
#include "toolkit/DrawList.h"
#include "toolkit/DrawQueue.h"
#include "toolkit/EventSystem.h"
#include "toolkit/Font.h"
#include "toolkit/Grid.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/ImageCache.h"
#include "toolkit/UIRegistration.h"
#include "toolkit/UIRoot.h"
#include "toolkit/Widget.h"

namespace toolkit {
namespace {
constexpr int kDrawPassOrder = 100;

// Keeps registration order, which later breaks ties between cameras of equal depth.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

int Depth(const engine::GameObject& go) {
    int d = 0;
    for (const engine::GameObject* g = go.parent(); g; g = g->parent()) ++d;
    return d;
}
}  // namespace

// One per engine run; it hooks into that engine while UI exists.
UISystem& UISystem::Get() {
    return engine::RunInstance<UISystem>([] { return std::unique_ptr<UISystem>(new UISystem()); });
}

UISystem::UISystem()
    : lists_(std::make_unique<DrawList>()),
      queue_(std::make_unique<DrawQueue>()),
      imageCache_(std::make_unique<ImageCache>()),
      events_(std::make_unique<EventSystem>(*this)) {}

UISystem::~UISystem() = default;

void UISystem::Attach() {
    engine::Engine* e = engine::Engine::Current();
    // Every Add of a panel, camera or root comes here; without an engine nothing is hooked and the
    // next one tries again.
    if (!e || e == engine_) return;
    // A new engine (or the first): hook into its frames.
    engine_ = e;
    drawPass_ = e->AddTrackedDrawPass(
        kDrawPassOrder, {[this](SDL_Renderer* r, engine::Damage& damage) { Prepare(r, damage); },
                         [this](SDL_Renderer* r, const std::vector<SDL_Rect>* regions) { Paint(r, regions); },
                         [this](const SDL_Rect& area) { return prepared_ && queue_->Covers(area); }});
    eventHook_ = e->AddFrameHook(engine::FramePhase::AfterEvents, [this] { events_->Process(); });
    layoutHook_ = e->AddFrameHook(engine::FramePhase::AfterUpdate, [this] {
        if (engine_ && engine_->redrawPending()) Layout();
    });
    EnsureAssetTypes(e->resources());
    keptFont_ = Font::Default();
    listsValid_ = false;
}

void UISystem::DetachIfEmpty() {
    // Anchors and toggles do not count: on their own they keep nothing hooked.
    if (!panels_.empty() || !cameras_.empty() || !roots_.empty()) return;
    // If another engine is current by now, the old one may be gone, so its pointer is not
    // followed.
    if (engine_ && engine::Engine::Current() == engine_) {
        engine_->RemoveDrawPass(drawPass_);
        engine_->RemoveFrameHook(eventHook_);
        engine_->RemoveFrameHook(layoutHook_);
    }
    engine_ = nullptr;
    keptFont_.reset();
    events_->Reset();
    lists_ = std::make_unique<DrawList>();
    imageCache_ = std::make_unique<ImageCache>();
    listsValid_ = false;
    // A frame number that does not occur in practice, so the next Prepare() does its own layout.
    layoutFrame_ = ~0ull;
}

void UIRegistration::Register(Panel* p, bool add) { add ? UISystem::Get().AddPanel(p) : UISystem::Get().RemovePanel(p); }
void UIRegistration::Register(UICamera* c, bool add) {
    add ? UISystem::Get().AddCamera(c) : UISystem::Get().RemoveCamera(c);
}
void UIRegistration::Register(UIRoot* r, bool add) { add ? UISystem::Get().AddRoot(r) : UISystem::Get().RemoveRoot(r); }
void UIRegistration::Register(Anchor* a, bool add) {
    add ? UISystem::Get().AddScreenAnchor(a) : UISystem::Get().RemoveScreenAnchor(a);
}
void UIRegistration::Register(Toggle* t, bool add) { add ? UISystem::Get().AddToggle(t) : UISystem::Get().RemoveToggle(t); }

void UISystem::AddPanel(Panel* p) {
    AddOnce(panels_, p);
    Attach();
    listsValid_ = false;
}
void UISystem::RemovePanel(Panel* p) {
    std::erase(panels_, p);
    listsValid_ = false;
    DetachIfEmpty();
}
void UISystem::AddCamera(UICamera* c) {
    AddOnce(cameras_, c);
    Attach();
    listsValid_ = false;
}
void UISystem::RemoveCamera(UICamera* c) {
    std::erase(cameras_, c);
    DetachIfEmpty();
}
void UISystem::AddRoot(UIRoot* r) {
    AddOnce(roots_, r);
    Attach();
}
void UISystem::RemoveRoot(UIRoot* r) {
    std::erase(roots_, r);
    DetachIfEmpty();
}
void UISystem::AddAnchored(Widget* w) { AddOnce(anchored_, w); }
void UISystem::RemoveAnchored(Widget* w) { std::erase(anchored_, w); }
void UISystem::AddScreenAnchor(Anchor* a) { AddOnce(screenAnchors_, a); }
void UISystem::RemoveScreenAnchor(Anchor* a) { std::erase(screenAnchors_, a); }
void UISystem::AddToggle(Toggle* t) { AddOnce(toggles_, t); }
void UISystem::RemoveToggle(Toggle* t) { std::erase(toggles_, t); }

void UISystem::QueueReposition(Grid* g) {
    // A grid asked for several times is repositioned once; the notification below asks for the
    // frame whose layout pass serves it.
    for (auto& h : pendingGrids_)
        if (h.Get() == g) return;
    pendingGrids_.emplace_back(g);
    engine::Engine::NotifyVisualChange();
}

// Only the newest entry is compared, so the order A, B, A queues A twice; that costs a second
// ProcessText() but saves a search through the queue.
void UISystem::QueueLabel(Label* l) {
    // Cheap when already queued: labels queue themselves once per change burst.
    if (!pendingLabels_.empty() && pendingLabels_.back().Get() == l) return;
    pendingLabels_.emplace_back(l);
    // Without layout passes (no engine frames) the queue must not grow without end.
    if (pendingLabels_.size() > 4096) {
        auto labels = std::move(pendingLabels_);
        pendingLabels_.clear();
        for (auto& h : labels)
            if (Label* x = h.Get()) x->ProcessText();
    }
}

// The order matters: roots set the camera sizes and shifts from which the screen corners are
// computed, so they go before the anchors pinned to those corners. Grids come last.
void UISystem::Layout() {
    if (engine_) layoutFrame_ = engine_->clock().frameCount();
    // Walks a copy, since the calls may enable or disable components and so change the registry.
    for (UIRoot* r : std::vector<UIRoot*>(roots_))
        if (r->IsAlive()) r->UpdateScale();
    if (!pendingLabels_.empty()) {
        // Moving the queue out first lets labels queued during the loop wait for the next pass
        // without disturbing this one.
        auto labels = std::move(pendingLabels_);
        pendingLabels_.clear();
        for (auto& h : labels)
            if (Label* l = h.Get()) l->ProcessText();
    }
    for (Anchor* a : std::vector<Anchor*>(screenAnchors_))
        if (a->IsAlive()) a->UpdatePosition();
    if (!anchored_.empty()) {
        // Parents first, so a widget anchored to its parent's rectangle sees it placed.
        std::vector<std::pair<int, Widget*>> order;
        order.reserve(anchored_.size());
        for (Widget* w : anchored_)
            if (w->IsAlive()) order.emplace_back(Depth(w->gameObject()), w);
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [d, w] : order)
            if (w->IsAlive()) w->UpdateAnchors();
    }
    if (!pendingGrids_.empty()) {
        auto grids = std::move(pendingGrids_);
        pendingGrids_.clear();
        // The request of a grid that is disabled by now is dropped, not kept for later.
        for (auto& g : grids)
            if (Grid* grid = g.Get(); grid && grid->isActiveAndEnabled()) grid->Reposition();
    }
}

// Lowest depth first, which is the drawing order: later cameras cover earlier ones.
std::vector<UICamera*> UISystem::CamerasByDepth() const {
    std::vector<UICamera*> cams;
    for (UICamera* c : cameras_)
        if (c->IsAlive() && c->isActiveAndEnabled() && c->camera()) cams.push_back(c);
    std::stable_sort(cams.begin(), cams.end(), [](UICamera* a, UICamera* b) { return a->depth() < b->depth(); });
    return cams;
}

void UISystem::EnsureLists() {
    // Several raycasts between changes share one build; while a redraw is pending each call builds
    // anew, because positions may have moved.
    if (listsValid_ && !(engine_ && engine_->redrawPending())) return;
    lists_->Build(panels_);
    listsValid_ = true;
}

void UISystem::Draw(SDL_Renderer* renderer) {
    engine::Damage damage;
    Prepare(renderer, damage);
    Paint(renderer, nullptr);
}

void UISystem::Prepare(SDL_Renderer* renderer, engine::Damage& damage) {
    if (!renderer) return;
    // The layout hook skips frames without a pending redraw, and without an engine there is no
    // hook; layoutFrame_ shows whether this frame's pass has run.
    if (!engine_ || layoutFrame_ != engine_->clock().frameCount()) Layout();
    lists_->Build(panels_);
    listsValid_ = true;
    pendingStats_ = {};
    // The software target goes with the engine's own renderer drawing to the screen; for another
    // renderer or a texture the queue gets null.
    queue_->SetSoftwareTarget(engine_ && engine_->renderer() == renderer && !SDL_GetRenderTarget(renderer)
                                  ? engine_->softwareTarget()
                                  : nullptr);
    for (UICamera* cam : CamerasByDepth()) lists_->Draw(renderer, *cam, *queue_, pendingStats_, imageCache_.get());
    // The frame kept for comparison went elsewhere: compare with nothing.
    const unsigned generation = engine_ ? engine_->rendererGeneration() : 0;
    if (renderer != comparedRenderer_ || generation != comparedGeneration_ || SDL_GetRenderTarget(renderer))
        queue_->ForgetLast();
    queue_->CompareWithLast(damage);
    // Null after drawing into a texture, so the next on-screen frame differs from it and forgets
    // the stored frame too.
    comparedRenderer_ = SDL_GetRenderTarget(renderer) ? nullptr : renderer;
    comparedGeneration_ = generation;
    prepared_ = true;
}

void UISystem::Paint(SDL_Renderer* renderer, const std::vector<SDL_Rect>* regions) {
    if (!renderer || !prepared_) return;
    // One Paint() per Prepare(): a second call returns at once, and the draw pass reports no area
    // as covered until the next Prepare().
    prepared_ = false;
    queue_->Flush(renderer, &pendingStats_, regions);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    imageCache_->EndFrame(ImageCache::KeepBytesFor(w, h));
    lastStats_ = pendingStats_;
}

std::optional<UIHit> UISystem::Raycast(glm::vec2 screen) {
    if (cameras_.empty()) return std::nullopt;
    EnsureLists();
    auto cams = CamerasByDepth();
    // From the topmost camera down; the first hit ends the search, so a camera below is asked only
    // when those above found nothing.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if (auto hit = lists_->HitTest(screen, **it)) return hit;
    return std::nullopt;
}

UICamera* UISystem::CameraForLayer(int layer) const {
    // Layer 3 gives bit 8. A number outside 0 to 31 has no bit in the mask, so it matches a camera
    // with any layer set.
    const unsigned bit = (layer >= 0 && layer < 32) ? (1u << layer) : ~0u;
    UICamera* best = nullptr;
    for (UICamera* c : cameras_) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        auto* cam = c->camera();
        if (!cam || !(cam->cullingMask & bit)) continue;
        // Strictly greater, so among equal depths the camera registered first wins.
        if (!best || c->depth() > best->depth()) best = c;
    }
    return best;
}

UICamera* UISystem::CameraFor(const engine::GameObject& go) const { return CameraForLayer(go.layer()); }

bool UISystem::ScreenCorners(const engine::GameObject& go, std::array<glm::vec3, 4>& out) const {
    UICamera* cam = CameraFor(go);
    // On false `out` is left as it was.
    if (!cam) return false;
    out = cam->screenCorners();
    return true;
}

}  // namespace toolkit
