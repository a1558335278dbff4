/*
 * Finds objects by path or name, works out where they appear on screen and describes their state
 * as JSON. LocateWidget chains the steps for a pointer target: look up the path, bring the layout
 * up to date, then take the centre of the screen rectangle. WidgetState gathers what
 * DescribeComponent writes for each component. CanBeSeen is shared by the descriptions and
 * LabelText, so both withhold the content of concealed objects.
 */
#include "toolkit/Automation.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "toolkit/Button.h"
#include "toolkit/ComponentRegistry.h"
#include "toolkit/Concealed.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/PopupList.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/ScrollView.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/Toggle.h"
#include "toolkit/Tweener.h"
#include "toolkit/UISystem.h"
#include "toolkit/Widget.h"

namespace toolkit {
namespace {

// Puts each parent's name in front, giving paths such as Root/Menu/Ok. Siblings of the same name
// get the same path.
std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::GameObject* p = go.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// World corners of what the pointer aims at on this object.
bool TargetCorners(const engine::GameObject& go, std::array<glm::vec3, 4>& out) {
    if (auto* w = go.GetComponent<Widget>()) {
        out = w->worldCorners();
        return true;
    }
    // Without a widget the collider's box counts, in the same corner order as a widget's. Each
    // corner goes through the transform, so rotation and scale are included.
    if (auto* box = go.GetComponent<engine::BoxCollider>()) {
        glm::vec3 c = box->center, h = box->size * 0.5f;
        const auto& t = go.transform();
        out = {t.TransformPoint({c.x - h.x, c.y - h.y, 0}), t.TransformPoint({c.x - h.x, c.y + h.y, 0}),
               t.TransformPoint({c.x + h.x, c.y + h.y, 0}), t.TransformPoint({c.x + h.x, c.y - h.y, 0})};
        return true;
    }
    // With neither, the four corners fall together into a rectangle of no size, which still has a
    // usable centre.
    glm::vec3 p = go.transform().position();
    out = {p, p, p, p};
    return true;
}

const char* ButtonState(Button::State s) {
    switch (s) {
        case Button::State::Normal: return "normal";
        case Button::State::Hover: return "hover";
        case Button::State::Pressed: return "pressed";
        case Button::State::Disabled: return "disabled";
    }
    return "normal";
}

}  // namespace

// Leading slashes do not matter, so /Root/Ok and Root/Ok find the same object. An empty path, or
// one of slashes only, gives nullptr.
engine::GameObject* FindByPath(engine::World& world, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return path.empty() ? nullptr : world.Find(path);
}

engine::GameObject* FindActiveByName(engine::World& world, std::string_view name) {
    // Depth first in tree order; inactive subtrees are skipped whole.
    const std::vector<engine::GameObject*> roots = world.roots();
    // Pushed in reverse so that the first root is popped first. Children go on top of the
    // remaining roots, so a whole subtree is searched before the next root.
    std::vector<engine::GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        engine::GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->name() == name) return g;
        const auto& children = g->children();
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

bool CanBeSeen(const engine::GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    // An enabled Concealed on the object or any ancestor hides it, while a disabled one has no
    // effect. Alpha is not looked at here, so callers test finalAlpha themselves.
    for (const engine::GameObject* g = &go; g; g = g->parent()) {
        const auto* c = g->GetComponent<Concealed>();
        if (c && c->enabled()) return false;
    }
    return true;
}

std::optional<glm::vec4> ScreenRectOf(const engine::GameObject& go) {
    UICamera* cam = UISystem::Get().CameraFor(go);
    std::array<glm::vec3, 4> corners;
    if (!cam || !TargetCorners(go, corners)) return std::nullopt;
    const glm::mat4 m = cam->worldToScreen();
    // Starts inside out so that the first corner sets both ends. A rotated target yields the
    // upright box around it, returned as x, y, width and height.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec3& c : corners) {
        glm::vec2 s(m * glm::vec4(c, 1));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return glm::vec4(lo, hi - lo);
}

std::optional<glm::vec2> ScreenCenterOf(const engine::GameObject& go) {
    // ScreenRectOf answers for inactive objects too, so this test is what keeps them from being
    // offered as targets.
    if (!go.activeInHierarchy()) return std::nullopt;
    auto r = ScreenRectOf(go);
    if (!r) return std::nullopt;
    // A rectangle at (10, 20) sized 40 by 8 has its centre at (30, 24).
    return glm::vec2(r->x + r->z * 0.5f, r->y + r->w * 0.5f);
}

std::optional<glm::vec2> LocateWidget(engine::World& world, std::string_view path) {
    engine::GameObject* go = FindByPath(world, path);
    if (!go) return std::nullopt;
    // Sizes and anchors as the next frame will show them.
    UISystem::Get().Layout();
    return ScreenCenterOf(*go);
}

void DescribeComponent(const engine::Component& c, nlohmann::ordered_json& out) {
    // The first matching type wins, so a class derived from one tested earlier needs its branch
    // placed before that one. An unmatched component leaves `out` untouched.
    if (auto* w = dynamic_cast<const Widget*>(&c)) {
        w->Describe(out);
        if (!CanBeSeen(w->gameObject()) || w->finalAlpha() <= 0.0f) {
            // Where it is stays (a child sees a card's back); what it shows goes.
            for (const char* key : {"sprite", "atlas", "texture", "text", "color", "fillAmount"}) out.erase(key);
            out["hidden"] = true;
        }
        if (Panel* p = w->panel()) {
            out["panel"] = PathOf(p->gameObject());
            out["panelDepth"] = p->depth();
        }
    } else if (auto* p = dynamic_cast<const Panel*>(&c)) {
        out["depth"] = p->depth();
        out["alpha"] = p->finalAlpha();
        if (p->hasClipping()) {
            glm::vec4 r = p->finalClipRegion();
            out["clip"] = {r.x, r.y, r.z, r.w};
        }
    } else if (auto* b = dynamic_cast<const Button*>(&c)) {
        // Reads false for a button that is enabled but not interactable.
        out["enabled"] = b->enabled() && b->interactable();
        out["state"] = ButtonState(b->state());
    } else if (auto* t = dynamic_cast<const Toggle*>(&c)) {
        out["value"] = t->value();
        if (t->group != 0) out["group"] = t->group;
    } else if (auto* bar = dynamic_cast<const ProgressBar*>(&c)) {
        out["value"] = bar->value();
    } else if (auto* pop = dynamic_cast<const PopupList*>(&c)) {
        out["value"] = pop->value();
        if (pop->isOpen()) out["open"] = true;
    } else if (auto* sv = dynamic_cast<const ScrollView*>(&c)) {
        if (sv->isMoving()) out["moving"] = true;
    } else if (auto* tw = dynamic_cast<const Tweener*>(&c)) {
        out["playing"] = tw->isPlaying();
        out["factor"] = tw->tweenFactor();
    } else if (auto* a = dynamic_cast<const SpriteAnimation*>(&c)) {
        out["playing"] = a->isPlaying();
        out["frame"] = a->frameIndex();
    }
}

nlohmann::ordered_json WidgetState(const engine::GameObject& go) {
    nlohmann::ordered_json state;
    state["active"] = go.activeInHierarchy();
    for (engine::Component* c : go.components()) {
        nlohmann::ordered_json s;
        DescribeComponent(*c, s);
        // Tested before the enabled flag is added, so a component with nothing to describe stays
        // out even when it is disabled.
        if (s.empty()) continue;
        // May overwrite a button's own entry, but a disabled button has written false already.
        if (!c->enabled()) s["enabled"] = false;
        state[ComponentRegistry::NameOf(*c)] = std::move(s);
    }
    return state;
}

const Label* LabelAt(engine::World& world, std::string_view path) {
    engine::GameObject* go = FindByPath(world, path);
    if (!go) return nullptr;
    // The object's own label comes before those below it, so the path of a button can lead to its
    // caption.
    if (auto* l = go->GetComponent<Label>()) return l;
    return go->GetComponentInChildren<Label>();
}

std::optional<std::string> LabelText(engine::World& world, std::string_view path) {
    const Label* l = LabelAt(world, path);
    // No value means there is no label or it cannot be seen. A visible label without text returns
    // an empty string instead.
    if (!l || !CanBeSeen(l->gameObject()) || l->finalAlpha() <= 0.0f) return std::nullopt;
    return l->text();
}

}  // namespace toolkit
