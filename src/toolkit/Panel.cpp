/*
 * Holds the depth, alpha and clip rectangle of one draw layer and answers questions about them in
 * the panel's own space, in world space and along the parent chain. Enabling enters the panel in a
 * registration and disabling or destroying leaves it. The setters compare first and notify the
 * engine only on a real change, so writing the same value every frame costs no redraw.
 */
#include "toolkit/Panel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/UISystem.h"
#include "toolkit/Widget.h"

namespace toolkit {

Panel::Panel() { WantHooks(0); }

Panel::~Panel() {
    registration_.Leave(this);
}

void Panel::OnEnable() {
    registration_.Enter(this);
    engine::Engine::NotifyVisualChange();
}

void Panel::OnDisable() {
    registration_.Leave(this);
    engine::Engine::NotifyVisualChange();
}

void Panel::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    engine::Engine::NotifyVisualChange();
}

// Clamping comes before the comparison, so 1.5 on a fully opaque panel counts as no change.
void Panel::SetAlpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == alpha_) return;
    alpha_ = a;
    engine::Engine::NotifyVisualChange();
}

// Walks from this object to the root and multiplies in each enabled panel and widget, those on
// this same object included. A panel at 0.5 inside one at 0.8 yields 0.4; a disabled component
// leaves the product as it is.
float Panel::finalAlpha() const {
    float a = 1.0f;
    for (const engine::GameObject* g = &gameObject(); g; g = g->parent()) {
        if (auto* p = g->GetComponent<Panel>(); p && p->enabled()) a *= p->alpha();
        if (auto* w = g->GetComponent<Widget>(); w && w->enabled()) a *= w->alpha();
    }
    return a;
}

void Panel::SetClipping(Clipping c) {
    if (c == clipping_) return;
    clipping_ = c;
    engine::Engine::NotifyVisualChange();
}

void Panel::SetBaseClipRegion(const glm::vec4& r) {
    glm::vec4 c{r.x, r.y, std::max(r.z, 0.0f), std::max(r.w, 0.0f)};
    if (c == baseClipRegion_) return;
    baseClipRegion_ = c;
    engine::Engine::NotifyVisualChange();
}

void Panel::SetClipOffset(glm::vec2 o) {
    if (o == clipOffset_) return;
    clipOffset_ = o;
    engine::Engine::NotifyVisualChange();
}

glm::vec4 Panel::finalClipRegion() const {
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
            baseClipRegion_.w};
}

// Without clipping the screen's corners are used; if they can't be had, the stored clip region
// serves after all. A region of {0, 0, 300, 200} spans -150..150 by -100..100 before the
// transform.
std::array<glm::vec3, 4> Panel::worldCorners() const {
    if (!hasClipping()) {
        std::array<glm::vec3, 4> screen;
        if (UISystem::Get().ScreenCorners(gameObject(), screen)) return screen;
    }
    glm::vec4 r = finalClipRegion();
    float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    const auto& t = transform();
    return {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0, y1, 0}), t.TransformPoint({x1, y1, 0}),
            t.TransformPoint({x1, y0, 0})};
}

// The nearest panel counts even while disabled, unlike in finalAlpha().
Panel* Panel::Find(const engine::GameObject& go) {
    for (const engine::GameObject* g = &go; g; g = g->parent())
        if (auto* p = g->GetComponent<Panel>()) return p;
    return nullptr;
}

// The search starts at the parent object, since Find() on this object would return this panel.
Panel* Panel::parentPanel() const {
    engine::GameObject* p = gameObject().parent();
    return p ? Find(*p) : nullptr;
}

void Panel::BindTemplateFields(Panel& p, TemplateFields& f) {
    int depth = p.depth();
    if (f.Read("depth", depth)) p.SetDepth(depth);
    float alpha = p.alpha();
    if (f.Read("alpha", alpha)) p.SetAlpha(alpha);
    Panel::Clipping clip = p.clipping();
    if (f.Read("clipping", clip, {{"None", Panel::Clipping::None}, {"Clip", Panel::Clipping::Clip},
                                  {"SoftClip", Panel::Clipping::SoftClip}}))
        p.SetClipping(clip);
    glm::vec4 region = p.baseClipRegion();
    if (f.Read("clipRegion", region)) p.SetBaseClipRegion(region);
    glm::vec2 offset = p.clipOffset();
    if (f.Read("clipOffset", offset)) p.SetClipOffset(offset);
    // The softness has no setter, so this write raises no visual change of its own.
    f.Read("clipSoftness", p.clipSoftness);
}

}  // namespace toolkit
