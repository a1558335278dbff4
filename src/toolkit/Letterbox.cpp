#include "toolkit/Letterbox.h"

#include <cmath>

#include "engine/GameObject.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/UIRoot.h"
#include "toolkit/Widget.h"

namespace toolkit {
namespace {

// One bar: `height` design units tall across the whole width, centred at
// `y` in the root's space; off when there is no room for it.
void Place(Widget* bar, const UIRoot& root, float y, float height, float width) {
    if (!bar) return;
    engine::GameObject& go = bar->gameObject();
    const bool shown = height >= 0.5f;
    if (go.activeSelf() != shown) go.SetActive(shown);
    if (!shown) return;
    // A unit over on every side, so no seam of the layout shows through.
    bar->SetDimensions(static_cast<int>(std::ceil(width)) + 2, static_cast<int>(std::ceil(height)) + 2);
    glm::vec3 at = root.transform().TransformPoint({0, y, 0});
    at.z = go.transform().position().z;
    if (glm::length(at - go.transform().position()) > 1e-3f) go.transform().SetPosition(at);
}

}  // namespace

Letterbox::Letterbox() { WantHooks(0); }

void Letterbox::OnEnable() {
    if (UIRoot* root = UIRoot::Find(gameObject())) root->SetLetterbox(this);
}

void Letterbox::OnDisable() {
    if (UIRoot* root = UIRoot::Find(gameObject())) root->SetLetterbox(nullptr);
}

void Letterbox::Fit(const UIRoot& root) {
    const float shown = root.activeHeight(), box = root.layoutHeight();
    const float bar = (shown - box) * 0.5f, centre = root.cameraShift();
    const float width = root.visibleSize().x;
    Place(top.Get(), root, centre + (box + bar) * 0.5f, bar, width);
    Place(bottom.Get(), root, centre - (box + bar) * 0.5f, bar, width);
}

void Letterbox::BindTemplateFields(Letterbox& l, TemplateFields& f) {
    f.ReadRef("top", l.top);
    f.ReadRef("bottom", l.bottom);
}

}  // namespace toolkit
