/*
 * Flattens the tree of game objects into batches of widgets and a list of hit targets, then
 * answers drawing and pointer queries from those flat lists. Build comes first: it walks down from
 * each top panel through Visit, sorts the result, and leaves matrices, alpha and depths ready to
 * use. Draw and HitTest both turn panel clips into screen rectangles with ComputeClips, and both
 * rely on the same batch order, so the target found is the one drawn on top. The lists refer to
 * each other by index into batches_ and targets_, so these two must not be reordered after the
 * walk.
 */
#include "toolkit/DrawList.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "toolkit/DrawContext.h"
#include "toolkit/DrawQueue.h"
#include "toolkit/Panel.h"
#include "toolkit/Widget.h"

namespace toolkit {
namespace {

// Scale applies first, then rotation, then translation, so a parent matrix multiplied on the left
// gives the world matrix.
glm::mat4 LocalMatrix(const engine::Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

// Layer 5 gives 32. A layer outside 0 to 31 cannot be shifted into the mask, so it gets all bits
// and passes any mask that isn't zero.
unsigned LayerBit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : ~0u; }

Panel* EnabledPanel(const engine::GameObject& go) {
    auto* p = go.GetComponent<Panel>();
    return (p && p->enabled()) ? p : nullptr;
}

Widget* EnabledWidget(const engine::GameObject& go) {
    auto* w = go.GetComponent<Widget>();
    return (w && w->enabled()) ? w : nullptr;
}

// Starts at the parent, so a panel doesn't count itself. Disabled panels are passed over and the
// search goes on above them.
bool HasPanelAbove(const engine::GameObject& go) {
    for (const engine::GameObject* g = go.parent(); g; g = g->parent())
        if (EnabledPanel(*g)) return true;
    return false;
}

// Alpha of the widgets above a top panel (there are no panels above it).
float AlphaAbove(const engine::GameObject& go) {
    float a = 1.0f;
    for (const engine::GameObject* g = go.parent(); g; g = g->parent())
        if (auto* w = EnabledWidget(*g)) a *= w->alpha();
    return a;
}

// Right and bottom edges are exclusive: rectangles that only touch, such as x 0 to 10 and x 10 to
// 15, give the empty result with w == 0 that callers test for.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// A point on an edge has a zero cross product and counts as inside. A quad shrunk to one point
// would accept any p, so HitTest checks the bounding box first.
bool InsideQuad(const glm::vec2 (&q)[4], glm::vec2 p) {
    // Same side of all four edges (either winding).
    float s[4];
    for (int i = 0; i < 4; ++i) s[i] = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
    bool allPos = s[0] >= 0 && s[1] >= 0 && s[2] >= 0 && s[3] >= 0;
    bool allNeg = s[0] <= 0 && s[1] <= 0 && s[2] <= 0 && s[3] <= 0;
    return allPos || allNeg;
}

}  // namespace

// Returns an index rather than a reference, because a later AddBatch can reallocate batches_ while
// Visit is still using this one.
int DrawList::AddBatch(Panel* panel, const glm::mat4& world, int parent) {
    Batch b{panel, world, LayerBit(panel->gameObject().layer()), panel->depth(), nextOrder_, parent, false, {}, {}};
    if (!spareItems_.empty()) {
        b.items = std::move(spareItems_.back());
        spareItems_.pop_back();
    }
    if (panel->hasClipping()) {
        // The region is a centre and a size: (10, 20, 100, 40) becomes xMin -40, yMin 0, xMax 60,
        // yMax 40.
        glm::vec4 r = panel->finalClipRegion();
        b.clips = true;
        b.clip = {r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    batches_.push_back(std::move(b));
    return static_cast<int>(batches_.size()) - 1;
}

void DrawList::Build(const std::vector<Panel*>& panels) {
    // Rebuilt every frame something moves: the item lists keep their room.
    for (Batch& b : batches_) {
        // Cleared before the move, so the old widgets go but the allocation survives in
        // spareItems_ for AddBatch to pick up.
        b.items.clear();
        spareItems_.push_back(std::move(b.items));
    }
    batches_.clear();
    targets_.clear();
    nextOrder_ = 0;
    // Tells PrepareHits that its screen data belongs to an older list.
    ++generation_;
    for (Panel* p : panels) {
        // A panel below another enabled panel is reached by that panel's walk; starting from it
        // here too would list its widgets twice.
        if (!engine::IsLive(p) || !p->isActiveAndEnabled() || HasPanelAbove(p->gameObject())) continue;
        const engine::GameObject& go = p->gameObject();
        glm::mat4 parentWorld = go.parent() ? go.parent()->transform().localToWorldMatrix() : glm::mat4(1.0f);
        // The top panel's batch is made here because it has no parent batch. Passing true to Visit
        // then keeps it from making a second one for the same object.
        int batch = AddBatch(p, parentWorld * LocalMatrix(go.transform()), -1);
        Visit(&p->gameObject(), parentWorld, AlphaAbove(go), batch, true);
    }
    drawOrder_.resize(batches_.size());
    for (std::size_t i = 0; i < batches_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
    // Two batches can share an order number, such as a childless nested panel and the top panel
    // after it. The stable sort then leaves them in the order they were added.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [&](int a, int b) {
        return batches_[a].depth != batches_[b].depth ? batches_[a].depth < batches_[b].depth
                                                      : batches_[a].order < batches_[b].order;
    });
    // rank_ is the inverse of drawOrder_: depths 5, 1, 3 give drawOrder_ 1, 2, 0 and rank_ 2, 0,
    // 1. HitTest can then compare two batches without searching.
    rank_.assign(batches_.size(), 0);
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) rank_[drawOrder_[i]] = static_cast<int>(i);
    // Must wait until the walk is over, since Visit finds the widgets below a collider by their
    // position in the unsorted list. Equal depths keep tree order.
    for (auto& b : batches_)
        std::stable_sort(b.items.begin(), b.items.end(),
                         [](const Item& x, const Item& y) { return x.widget->depth() < y.widget->depth(); });
}

// Adds one object and then its children, parents first. World matrix, alpha and batch are passed
// by argument, so a change made for this subtree doesn't reach its siblings.
void DrawList::Visit(engine::GameObject* go, const glm::mat4& parentWorld, float alpha, int batch, bool panelRoot) {
    // Reached through the tree, so the object exists: not destroyed is alive.
    if (!go->activeInHierarchy() || go->destroyed()) return;
    const glm::mat4 world = parentWorld * LocalMatrix(go->transform());
    const int order = nextOrder_++;
    if (Panel* panel = EnabledPanel(*go)) {
        // From here down, widgets and colliders belong to the nested batch, whose parent is the
        // batch that was current above.
        if (!panelRoot) batch = AddBatch(panel, world, batch);
        alpha *= panel->alpha();
    }
    float childAlpha = alpha;
    Widget* widget = EnabledWidget(*go);
    if (widget) {
        // The item's alpha leaves out the widget's own: under a panel of 0.5, a widget of 0.8 is
        // stored with 0.5 and its children get 0.4.
        batches_[static_cast<std::size_t>(batch)].items.push_back({widget, world, alpha, order});
        childAlpha = alpha * widget->alpha();
    }
    int target = -1;
    auto* box = go->GetComponent<engine::BoxCollider>();
    if (box && box->enabled()) {
        targets_.push_back({box, go, world, LayerBit(go->layer()), batch, widget ? widget->depth() : 0, order});
        target = static_cast<int>(targets_.size()) - 1;
    }
    // Taken after the object's own widget is added, so items from this position on come from
    // descendants in the same batch. Those under a nested panel are in another list.
    const std::size_t firstChildItem = batches_[static_cast<std::size_t>(batch)].items.size();
    // Building only reads the tree: the children are walked in place.
    go->ForEachChild([&](engine::GameObject* child) { Visit(child, world, childAlpha, batch, false); });
    if (target >= 0 && !widget) {
        // A collider without a widget sits at the lowest depth of the widgets below it.
        auto& items = batches_[static_cast<std::size_t>(batch)].items;
        // INT_MAX stands for no widget found, which becomes depth 0. Widgets of depth 7 and 4
        // below the collider give 4.
        int lowest = INT_MAX;
        for (std::size_t i = firstChildItem; i < items.size(); ++i) lowest = std::min(lowest, items[i].widget->depth());
        targets_[static_cast<std::size_t>(target)].widgetDepth = lowest == INT_MAX ? 0 : lowest;
    }
}

void DrawList::ComputeClips(const glm::mat4& toScreen, glm::vec2 screen, std::vector<SDL_Rect>& clips) const {
    clips.resize(batches_.size());
    const SDL_Rect full{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    // Parents come before their children in `batches_`.
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& b = batches_[i];
        // A parent's index is lower than its child's, so its clip is already final here and limits
        // the child even if the parent itself isn't drawn.
        SDL_Rect r = b.parent >= 0 ? clips[static_cast<std::size_t>(b.parent)] : full;
        if (b.clips) {
            glm::mat4 m = toScreen * b.world;
            glm::vec2 lo(1e30f), hi(-1e30f);
            // All four corners are needed because the matrix may rotate or flip the panel. A
            // rotated region is clipped to its upright bounding box.
            for (glm::vec2 c : {glm::vec2(b.clip.x, b.clip.y), glm::vec2(b.clip.x, b.clip.w),
                                glm::vec2(b.clip.z, b.clip.w), glm::vec2(b.clip.z, b.clip.y)}) {
                glm::vec2 s(m * glm::vec4(c, 0, 1));
                lo = glm::min(lo, s);
                hi = glm::max(hi, s);
            }
            SDL_Rect own{static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(lo.y)), 0, 0};
            // Both edges are rounded and then subtracted: 10.4 to 20.6 gives 10 to 21, a width of
            // 11. Panels sharing an edge thus round it to the same pixel.
            own.w = static_cast<int>(std::lround(hi.x)) - own.x;
            own.h = static_cast<int>(std::lround(hi.y)) - own.y;
            r = Intersect(r, own);
        }
        clips[i] = r;
    }
}

void DrawList::Draw(SDL_Renderer* renderer, const UICamera& camera, DrawQueue& queue, DrawStats& stats,
                    ImageCache* cache) {
    const engine::Camera* cam = camera.camera();
    if (!cam) return;
    const glm::mat4 toScreen = camera.worldToScreen();
    std::vector<SDL_Rect> clips;
    ComputeClips(toScreen, cam->screenSize(), clips);
    DrawContext ctx;
    ctx.renderer = renderer;
    ctx.queue = &queue;
    ctx.stats = &stats;
    ctx.imageCache = cache;
    for (int bi : drawOrder_) {
        const Batch& b = batches_[static_cast<std::size_t>(bi)];
        // Skips this batch alone; nested panels have batches of their own and are tested by their
        // own layer.
        if (!(cam->cullingMask & b.layerBit) || b.items.empty()) continue;
        const SDL_Rect& clip = clips[static_cast<std::size_t>(bi)];
        if (clip.w <= 0 || clip.h <= 0) continue;
        queue.SetClip(clip);
        ctx.bounds = clip;
        for (const Item& item : b.items) {
            // An alpha of 0.002 is about half a step of an 8-bit channel (0.002 * 255 = 0.51), so
            // such widgets are not filled.
            if (!item.widget->IsAlive() || item.alpha <= 0.002f) continue;
            ctx.toScreen = toScreen * item.world;
            ctx.alpha = item.alpha;
            item.widget->Fill(ctx);
            ++stats.widgets;
        }
    }
}

// Keeps the projected targets between calls, so repeated pointer tests in an unchanged scene skip
// the projection. The world matrices come from Build, so a moved object shows up only after a new
// Build.
void DrawList::PrepareHits(UICamera& camera) {
    const glm::mat4 m = camera.worldToScreen();
    if (hitCamera_ == &camera && hitGeneration_ == generation_ && hitMatrix_ == m) return;
    hitCamera_ = &camera;
    hitGeneration_ = generation_;
    hitMatrix_ = m;
    const engine::Camera* cam = camera.camera();
    ComputeClips(m, cam ? cam->screenSize() : glm::vec2(0), hitClips_);
    screenTargets_.resize(targets_.size());
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& t = targets_[i];
        ScreenTarget& s = screenTargets_[i];
        const engine::BoxCollider* box = t.collider.Get();
        // A collider that is gone gets a zero-sized box, which keeps screenTargets_ parallel to
        // targets_. HitTest drops it later.
        glm::vec3 c = box ? box->center : glm::vec3(0), h = box ? box->size * 0.5f : glm::vec3(0);
        const glm::mat4 full = m * t.world;
        // The corners go round the outline, as InsideQuad needs; a crossed order would give edges
        // with mixed signs.
        const glm::vec2 corners[4] = {{c.x - h.x, c.y - h.y}, {c.x - h.x, c.y + h.y}, {c.x + h.x, c.y + h.y},
                                      {c.x + h.x, c.y - h.y}};
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (int k = 0; k < 4; ++k) {
            s.quad[k] = glm::vec2(full * glm::vec4(corners[k], 0, 1));
            lo = glm::min(lo, s.quad[k]);
            hi = glm::max(hi, s.quad[k]);
        }
        s.box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
}

// Runs the cheap tests first and keeps the best target so far, so targets_ needs no sorting.
std::optional<UIHit> DrawList::HitTest(glm::vec2 p, UICamera& camera) {
    const engine::Camera* cam = camera.camera();
    if (!cam) return std::nullopt;
    PrepareHits(camera);
    const unsigned mask = cam->cullingMask & camera.eventReceiverMask;
    int best = -1;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& t = targets_[i];
        const ScreenTarget& s = screenTargets_[i];
        if (!(mask & t.layerBit)) continue;
        if (p.x < s.box.x || p.y < s.box.y || p.x > s.box.x + s.box.w || p.y > s.box.y + s.box.h) continue;
        const SDL_Rect& clip = hitClips_[static_cast<std::size_t>(t.batch)];
        if (p.x < clip.x || p.y < clip.y || p.x >= clip.x + clip.w || p.y >= clip.y + clip.h) continue;
        if (!InsideQuad(s.quad, p)) continue;
        if (best >= 0) {
            const Target& b = targets_[static_cast<std::size_t>(best)];
            const int rt = rank_[static_cast<std::size_t>(t.batch)], rb = rank_[static_cast<std::size_t>(b.batch)];
            // The batch drawn later wins, then the greater widget depth, then the later place in
            // the tree.
            bool above = rt != rb ? rt > rb : t.widgetDepth != b.widgetDepth ? t.widgetDepth > b.widgetDepth
                                                                            : t.order > b.order;
            if (!above) continue;
        }
        engine::BoxCollider* box = t.collider.Get();
        // Colliders may have been disabled or destroyed since Build. Skipping one here, before it
        // becomes best, lets a target underneath take the hit.
        if (!box || !box->isActiveAndEnabled()) continue;
        best = static_cast<int>(i);
    }
    if (best < 0) return std::nullopt;
    const Target& t = targets_[static_cast<std::size_t>(best)];
    return UIHit{t.object, t.collider.Get(), &camera};
}

}  // namespace toolkit
