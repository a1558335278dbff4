/*
 * Keeps a rectangle's size, pivot, colour and edge anchors consistent with its transform, its box
 * collider and the engine's redraw notices. Public resizing goes through SetDimensions, which
 * first moves the anchors to fit and then stores the size with SetSizeRaw. UpdateAnchors works the
 * other way: AnchorEdges asks TargetRect for each target's rectangle, and the resulting size and
 * position are written without touching the anchors. UISystem holds a raw pointer to each
 * registered widget, so a change to the anchor points of an enabled widget has to be followed by
 * RefreshAnchorRegistration, and the pointer has to be removed before the widget dies.
 */
#include "toolkit/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "toolkit/Panel.h"
#include "toolkit/TemplateBinders.h"
#include "toolkit/UISystem.h"

namespace toolkit {
namespace {
// Upper bound for either dimension. A float represents every integer up to this size exactly, so
// the conversions in the rectangle maths lose nothing.
constexpr int kMaxSize = 1 << 20;

// Target rectangle of an anchor in `space` (the widget's parent, or world).
bool TargetRect(const Widget& self, const AnchorPoint& a, const engine::Transform* space, glm::vec4& rect) {
    std::array<glm::vec3, 4> corners;
    if (a.toScreen) {
        if (!UISystem::Get().ScreenCorners(self.gameObject(), corners)) return false;
    } else {
        engine::GameObject* t = a.target.Get();
        // A widget cannot follow itself or something below it: that target moves with the widget,
        // so each update would feed on its own result. The false return makes the edge count as
        // free.
        if (!t || t == &self.gameObject() || t->IsChildOf(&self.gameObject())) return false;
        if (auto* w = t->GetComponent<Widget>()) {
            corners = w->worldCorners();
        } else if (auto* p = t->GetComponent<Panel>()) {
            corners = p->worldCorners();
        } else {
            // An object with neither widget nor panel becomes a rectangle of zero size, so
            // `relative` has no effect and only `absolute` offsets the edge.
            glm::vec3 pos = t->transform().position();
            corners = {pos, pos, pos, pos};
        }
    }
    // Starts inside out so that the first corner replaces both bounds. The result is the
    // axis-aligned box around the four corners in `space`, which is larger than the target itself
    // when the two are rotated against each other.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& c : corners) {
        glm::vec3 l = space ? space->InverseTransformPoint(c) : c;
        lo = glm::min(lo, glm::vec2(l));
        hi = glm::max(hi, glm::vec2(l));
    }
    rect = {lo.x, lo.y, hi.x, hi.y};
    return true;
}
}  // namespace

glm::vec2 PivotOffset(Pivot p) {
    switch (p) {
        case Pivot::TopLeft: return {0.0f, 1.0f};
        case Pivot::Top: return {0.5f, 1.0f};
        case Pivot::TopRight: return {1.0f, 1.0f};
        case Pivot::Left: return {0.0f, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1.0f, 0.5f};
        case Pivot::BottomLeft: return {0.0f, 0.0f};
        case Pivot::Bottom: return {0.5f, 0.0f};
        case Pivot::BottomRight: return {1.0f, 0.0f};
    }
    // Reached only by a value outside the enumerators, which is treated as Center.
    return {0.5f, 0.5f};
}

Widget::Widget() { WantHooks(0); }

Widget::Widget(int w, int h) : width_(w), height_(h) { WantHooks(0); }

Widget::~Widget() {
    // OnDisable clears the flag when it unregisters, so this removes the pointer only if it is
    // still in the system's list.
    if (anchorRegistered_) UISystem::Get().RemoveAnchored(this);
}

void Widget::Changed() const { engine::Engine::NotifyVisualChange(); }

// The early return matters because UpdateAnchors ends here on every pass: without it, anchors that
// yield the same size would still report a visual change. Both fields are stored before
// ResizeCollider and OnResize run, so those see the new size.
void Widget::SetSizeRaw(int w, int h) {
    w = std::clamp(w, 0, kMaxSize);
    h = std::clamp(h, 0, kMaxSize);
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    if (autoResizeBoxCollider) ResizeCollider();
    OnResize();
    Changed();
}

void Widget::SetWidth(int w) { SetDimensions(w, height_); }
void Widget::SetHeight(int h) { SetDimensions(width_, h); }

void Widget::SetDimensions(int w, int h) {
    // Clamped here as well as in SetSizeRaw, because the anchor shifts below are computed from the
    // difference to the current size and must match the size that is finally stored.
    w = std::clamp(w, 0, kMaxSize);
    h = std::clamp(h, 0, kMaxSize);
    if (isAnchored()) {
        // Keep the pivot point: move the anchored edges to where the new size puts them.
        glm::vec2 po = pivotOffset();
        glm::vec3 s = transform().localScale();
        // Each edge moves by its distance from the pivot as a share of the growth. With a centred
        // pivot at scale 1, going from 100 to 140 wide shifts the left anchor by -20 and the right
        // one by +20.
        glm::vec4 shift{-po.x, -po.y, 1 - po.x, 1 - po.y};
        shift *= glm::vec4(static_cast<float>(w - width_) * s.x, static_cast<float>(h - height_) * s.y,
                           static_cast<float>(w - width_) * s.x, static_cast<float>(h - height_) * s.y);
        glm::vec4 e;
        glm::bvec4 set;
        if (AnchorEdges(e, set)) {
            // Both edges anchored: measure from the edges themselves, which may
            // lie inside out (a rectangle collapsed onto a point).
            if (set[0] && set[2]) {
                // Example: edges at 300 and 100 with a centred pivot put the pivot at 200. A width
                // of 50 then wants edges at 175 and 225, so the shifts are -125 and +125, which a
                // calculation from the stored width would not give.
                float pivot = e[0] + po.x * (e[2] - e[0]);
                float lo = pivot - po.x * static_cast<float>(w) * s.x;
                shift[0] = lo - e[0];
                shift[2] = lo + static_cast<float>(w) * s.x - e[2];
            }
            if (set[1] && set[3]) {
                float pivot = e[1] + po.y * (e[3] - e[1]);
                float lo = pivot - po.y * static_cast<float>(h) * s.y;
                shift[1] = lo - e[1];
                shift[3] = lo + static_cast<float>(h) * s.y - e[3];
            }
        }
        ShiftAnchors(shift[0], shift[1], shift[2], shift[3]);
    }
    // Comes after the shift, which needs the old width_ and height_. SetSizeRaw leaves the anchors
    // alone, so they are not moved twice.
    SetSizeRaw(w, h);
}

void Widget::SetPivot(Pivot p) {
    if (p == pivot_) return;
    // Move the object so the rectangle stays where it was.
    glm::vec2 before = PivotOffset(pivot_), after = PivotOffset(p);
    // Example: going from Center to TopLeft on a 100 x 50 widget gives (-50, 25), which carries
    // the object's position to the old top-left corner.
    glm::vec2 shift = (after - before) * glm::vec2(width_, height_);
    glm::vec3 pos = transform().localPosition();
    glm::vec3 s = transform().localScale();
    pivot_ = p;
    transform().SetLocalPosition(pos + glm::vec3(shift.x * s.x, shift.y * s.y, 0));
    // The size is unchanged but localRect depends on the pivot, so the collider's centre has to be
    // recomputed.
    if (autoResizeBoxCollider) ResizeCollider();
    Changed();
}

void Widget::SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    Changed();
}

void Widget::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    Changed();
}

void Widget::SetAlpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == color_.a) return;
    color_.a = a;
    Changed();
}

// Multiplies from this object up to the root, so 0.5 here under a panel at 0.8 gives 0.4. Disabled
// widgets and panels are left out of the product, and an object carrying both contributes both.
float Widget::finalAlpha() const {
    float a = 1.0f;
    for (const engine::GameObject* g = &gameObject(); g; g = g->parent()) {
        if (auto* w = g->GetComponent<Widget>(); w && w->enabled()) a *= w->alpha();
        if (auto* p = g->GetComponent<Panel>(); p && p->enabled()) a *= p->alpha();
    }
    return a;
}

void Widget::SetDrawRegion(const glm::vec4& r) {
    // Each component is clamped separately; a minimum above its maximum is not reordered.
    glm::vec4 c = glm::clamp(r, glm::vec4(0), glm::vec4(1));
    if (c == drawRegion_) return;
    drawRegion_ = c;
    Changed();
}

// Copies localRect into the collider's x and y and keeps its depth along z. Without a collider on
// the object it does nothing, so a collider added later needs a call of its own.
void Widget::ResizeCollider() {
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box) return;
    glm::vec4 r = localRect();
    box->center = {(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, box->center.z};
    box->size = {r.z - r.x, r.w - r.y, box->size.z};
    Changed();
}

// The pivot sits at the origin of the object's space. A 100 x 50 widget with a TopLeft pivot spans
// (0, -50, 100, 0).
glm::vec4 Widget::localRect() const {
    glm::vec2 po = pivotOffset();
    float x0 = -po.x * static_cast<float>(width_), y0 = -po.y * static_cast<float>(height_);
    return {x0, y0, x0 + static_cast<float>(width_), y0 + static_cast<float>(height_)};
}

std::array<glm::vec3, 4> Widget::worldCorners() const {
    glm::vec4 r = localRect();
    glm::mat4 m = transform().localToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    return {at(r.x, r.y), at(r.x, r.w), at(r.z, r.w), at(r.z, r.y)};
}

glm::vec3 Widget::worldCenter() const {
    glm::vec4 r = localRect();
    return transform().TransformPoint({(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, 0});
}

void Widget::MakePixelPerfect() {
    // Goes through SetDimensions, so the anchors of an anchored widget are adjusted to the native
    // size instead of undoing it in the next layout pass.
    glm::ivec2 n = NativeSize();
    SetDimensions(n.x, n.y);
}

Panel* Widget::panel() const {
    // The search includes this object itself and accepts a disabled panel, unlike finalAlpha,
    // which skips those.
    for (engine::GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* p = g->GetComponent<Panel>()) return p;
    return nullptr;
}

void Widget::Describe(nlohmann::ordered_json& out) const {
    out["width"] = width_;
    out["height"] = height_;
    out["depth"] = depth_;
    out["alpha"] = finalAlpha();
    if (color_ != colors::white) out["color"] = ColorToHex(color_);
}

void Widget::OnEnable() {
    RefreshAnchorRegistration();
    Changed();
}

void Widget::OnDisable() {
    if (anchorRegistered_) {
        UISystem::Get().RemoveAnchored(this);
        anchorRegistered_ = false;
    }
    Changed();
}

// --- anchors ---

bool Widget::isAnchored() const {
    return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
}

// Brings the system's list in line with the current state. The flag ensures one add and one remove
// per transition however often this is called.
void Widget::RefreshAnchorRegistration() {
    bool want = isAnchored() && isActiveAndEnabled();
    if (want == anchorRegistered_) return;
    if (want)
        UISystem::Get().AddAnchored(this);
    else
        UISystem::Get().RemoveAnchored(this);
    anchorRegistered_ = want;
}

void Widget::SetAnchor(engine::GameObject* target) {
    if (!target) {
        ClearAnchors();
        return;
    }
    // Offsets that keep the current rectangle.
    AnchorPoint probe{engine::Handle<engine::GameObject>(target), false, 0, 0};
    glm::vec4 rect;
    // A refused target leaves the existing anchors as they were.
    if (!TargetRect(*this, probe, transform().parent(), rect)) return;
    glm::vec3 pos = transform().localPosition(), s = transform().localScale();
    glm::vec4 r = localRect();
    // Each offset is the widget's present edge minus the matching target edge, both in the
    // parent's space. A left edge at 30 against a target starting at 10 gives 20, so the update
    // that follows reproduces the current rectangle.
    SetAnchor(target, pos.x + r.x * s.x - rect.x, pos.y + r.y * s.y - rect.y, pos.x + r.z * s.x - rect.z,
              pos.y + r.w * s.y - rect.w);
}

void Widget::SetAnchor(engine::GameObject* target, float left, float bottom, float right, float top) {
    engine::Handle<engine::GameObject> h(target);
    leftAnchor = {h, false, 0, left};
    bottomAnchor = {h, false, 0, bottom};
    rightAnchor = {h, false, 1, right};
    topAnchor = {h, false, 1, top};
    RefreshAnchorRegistration();
    UpdateAnchors();
}

void Widget::AnchorToScreen(float left, float bottom, float right, float top) {
    leftAnchor = {nullptr, true, 0, left};
    bottomAnchor = {nullptr, true, 0, bottom};
    rightAnchor = {nullptr, true, 1, right};
    topAnchor = {nullptr, true, 1, top};
    RefreshAnchorRegistration();
    UpdateAnchors();
}

void Widget::SetAnchors(const AnchorPoint& left, const AnchorPoint& bottom, const AnchorPoint& right,
                        const AnchorPoint& top) {
    leftAnchor = left;
    bottomAnchor = bottom;
    rightAnchor = right;
    topAnchor = top;
    RefreshAnchorRegistration();
    UpdateAnchors();
}

void Widget::ClearAnchors() {
    // Size and position stay at their last values; only the following stops.
    leftAnchor = bottomAnchor = rightAnchor = topAnchor = AnchorPoint{};
    RefreshAnchorRegistration();
}

void Widget::ShiftAnchors(float dl, float db, float dr, float dt) {
    if (leftAnchor.isSet()) leftAnchor.absolute += dl;
    if (bottomAnchor.isSet()) bottomAnchor.absolute += db;
    if (rightAnchor.isSet()) rightAnchor.absolute += dr;
    if (topAnchor.isSet()) topAnchor.absolute += dt;
}

void Widget::MoveRect(glm::vec2 delta) {
    // Anchors and position must move together: if only the position changed, the next layout pass
    // would pull anchored edges back.
    ShiftAnchors(delta.x, delta.y, delta.x, delta.y);
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(delta, 0));
}

// Index order is left, bottom, right, top, matching (xMin, yMin, xMax, yMax), so even indices are
// horizontal. `edges` is written only where `set` is true, and callers have to check that first. A
// target spanning 100 to 300 with relative 0.5 and absolute 10 gives an edge at 210.
bool Widget::AnchorEdges(glm::vec4& edges, glm::bvec4& set) const {
    const engine::Transform* space = transform().parent();
    const AnchorPoint* anchors[4] = {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        set[i] = false;
        glm::vec4 rect;
        if (!anchors[i]->isSet() || !TargetRect(*this, *anchors[i], space, rect)) continue;
        bool horizontal = (i % 2) == 0;
        float lo = horizontal ? rect.x : rect.y, hi = horizontal ? rect.z : rect.w;
        edges[i] = lo + (hi - lo) * anchors[i]->relative + anchors[i]->absolute;
        set[i] = true;
        any = true;
    }
    return any;
}

void Widget::UpdateAnchors() {
    glm::vec4 e;
    glm::bvec4 set;
    if (!AnchorEdges(e, set)) return;
    glm::vec3 pos = transform().localPosition(), s = transform().localScale();
    // The size is found by dividing by the scale, so a scale near zero would blow it up. The
    // widget keeps its last size and position instead.
    if (std::abs(s.x) < 1e-6f || std::abs(s.y) < 1e-6f) return;
    glm::vec2 po = pivotOffset();
    // One axis: (low edge, high edge) from the anchors, keeping the size for a free side.
    auto axis = [&](bool setLo, bool setHi, float lo, float hi, float size, float scale, float p, float cur,
                    float& outSize, float& outPos) {
        float curLo = cur - p * size * scale;
        if (setLo && setHi) {
        } else if (setLo) {
            hi = lo + size * scale;
        } else if (setHi) {
            lo = hi - size * scale;
        } else {
            lo = curLo;
            hi = curLo + size * scale;
        }
        // Undoes the scale: edges at 10 and 210 with scale 2 and a centred pivot give size 100 and
        // position 110. With one edge set, the current size supplies the other and the position
        // follows.
        outSize = (hi - lo) / scale;
        outPos = lo + p * (hi - lo);
    };
    float w, x, h, y;
    axis(set[0], set[2], e[0], e[2], static_cast<float>(width_), s.x, po.x, pos.x, w, x);
    axis(set[1], set[3], e[1], e[3], static_cast<float>(height_), s.y, po.y, pos.y, h, y);
    // Edges that cross at positive scale give a negative size, which becomes 0. The position still
    // comes from the unrounded edges, so 0 and 100.4 give width 100 centred at 50.2.
    SetSizeRaw(static_cast<int>(std::lround(std::max(w, 0.0f))), static_cast<int>(std::lround(std::max(h, 0.0f))));
    // The tolerance keeps rounding noise from writing the transform on every pass. z is not
    // governed by anchors and is preserved.
    if (std::abs(x - pos.x) > 1e-3f || std::abs(y - pos.y) > 1e-3f) transform().SetLocalPosition({x, y, pos.z});
}

namespace {
// {"target": {"ref": "path"}, "relative": 0, "absolute": 10}, or "screen": true instead of a target.
void ReadAnchor(TemplateFields& f, const char* key, AnchorPoint& out) {
    const auto* v = f.Find(key);
    if (!v) return;
    if (!v->is_object()) {
        f.Error(std::string("field '") + key + "' should be an anchor object; ignored");
        return;
    }
    // Filled from defaults and assigned to `out` at the end, so a template's anchor object
    // replaces the old anchor whole instead of merging with it.
    AnchorPoint a;
    if (auto s = v->find("screen"); s != v->end() && s->is_boolean()) a.toScreen = s->get<bool>();
    auto number = [&](const char* name, float& out) {
        auto it = v->find(name);
        if (it == v->end()) return;
        // NAN stands for a wrong type, so one finite-and-range test rejects wrong types,
        // infinities and huge values alike; the default is then kept.
        double d = it->is_number() ? it->get<double>() : NAN;
        if (std::isfinite(d) && std::abs(d) <= 1e7)
            out = static_cast<float>(d);
        else
            f.Error(std::string("field '") + key + "': '" + name + "' should be a number; ignored");
    };
    number("relative", a.relative);
    number("absolute", a.absolute);
    if (auto t = v->find("target"); t != v->end()) a.target = f.RefValue<engine::GameObject>(key, *t);
    out = a;
}
}  // namespace

void Widget::BindTemplateFields(Widget& w, TemplateFields& f) {
    int width = w.width(), height = w.height();
    bool sized = f.Read("width", width);
    // Read stands left of || so that the height is read even when a width was found.
    sized = f.Read("height", height) || sized;
    if (sized) w.SetDimensions(width, height);
    Pivot p = w.pivot();
    // Follows the size because SetPivot moves the object by a fraction of the current width and
    // height.
    if (f.Read("pivot", p, kPivotNames)) w.SetPivot(p);
    int depth = w.depth();
    if (f.Read("depth", depth)) w.SetDepth(depth);
    Color c = w.color();
    if (f.Read("color", c)) w.SetColor(c);
    float alpha = w.alpha();
    // Has to come after the colour, since SetColor overwrites the alpha too.
    if (f.Read("alpha", alpha)) w.SetAlpha(alpha);
    f.Read("autoResizeBoxCollider", w.autoResizeBoxCollider);
    glm::vec4 region = w.drawRegion();
    if (f.Read("drawRegion", region)) w.SetDrawRegion(region);
    // The anchors are read after the size, because SetDimensions would shift offsets already in
    // place. They are only stored here; OnEnable registers them.
    ReadAnchor(f, "leftAnchor", w.leftAnchor);
    ReadAnchor(f, "bottomAnchor", w.bottomAnchor);
    ReadAnchor(f, "rightAnchor", w.rightAnchor);
    ReadAnchor(f, "topAnchor", w.topAnchor);
}

}  // namespace toolkit
