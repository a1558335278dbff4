/*
 * Works out how many design units the screen shows and applies that to the UI cameras below the
 * root. The visible size, layout box, camera shift and anchor rows all derive from activeHeight(),
 * and none of them is cached, so a resized window counts at the next call. UpdateScale() pushes
 * the results to the registered cameras and then to the letterbox; it runs on enable, when the
 * band changes and in each layout pass.
 */
#include "toolkit/UIRoot.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "toolkit/Letterbox.h"
#include "toolkit/Panel.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/UICamera.h"
#include "toolkit/UISystem.h"

namespace toolkit {

UIRoot::UIRoot() { WantHooks(0); }

UIRoot::~UIRoot() {
    registration_.Leave(this);
}

void UIRoot::OnEnable() {
    registration_.Enter(this);
    // Bars made before the root could not find it.
    if (!letterbox_.Get()) letterbox_ = gameObject().GetComponentInChildren<Letterbox>();
    UpdateScale();
}

void UIRoot::OnDisable() {
    registration_.Leave(this);
}

namespace {
glm::vec2 ScreenPixels() {
    auto* e = engine::Engine::Current();
    if (!e) return {1280, 720};
    auto [w, h] = e->screenSize();
    // Sizes stay at 1 or more because callers divide by them.
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}
}  // namespace

float UIRoot::activeHeight() const {
    glm::vec2 s = ScreenPixels();
    float mh = static_cast<float>(std::max(manualHeight, 1)), mw = static_cast<float>(std::max(manualWidth, 1));
    const float reserve = std::max(bottomReserve, 0.0f);
    switch (scaling) {
        case Scaling::FitHeight: return mh + reserve;
        case Scaling::FitWidth: return mw * s.y / s.x;
        // The larger height wins, so neither side is cut: a 1280 x 720 design on a 1000 x 1000
        // screen needs 1280 units of height to show its full width, on 1920 x 1080 just 720.
        case Scaling::FitBoth: return std::max(mh + reserve, mw * s.y / s.x);
    }
    return mh + reserve;
}

glm::vec2 UIRoot::visibleSize() const {
    glm::vec2 s = ScreenPixels();
    float h = activeHeight();
    return {h * s.x / s.y, h};
}

float UIRoot::pixelSizeAdjustment() const { return activeHeight() / ScreenPixels().y; }

float UIRoot::layoutHeight() const {
    const float shown = activeHeight();
    if (minAspect <= 0) return shown;
    // Never shorter than the design area and its band: that would cut them.
    const float tallest = std::max(visibleSize().x / minAspect,
                                   static_cast<float>(std::max(manualHeight, 1)) + std::max(bottomReserve, 0.0f));
    return std::min(shown, tallest);
}

float UIRoot::cameraShift() const {
    // The design area sits centred, unless the band below it would overlap it.
    const float half = static_cast<float>(std::max(manualHeight, 1)) * 0.5f;
    // 720 design units plus a band of 100 fill a box of 820: 410 - 100 - 360 = -50, so the camera
    // looks 50 units down. With room to spare the minimum keeps it at 0.
    return std::min(0.0f, layoutHeight() * 0.5f - std::max(bottomReserve, 0.0f) - half);
}

glm::vec2 UIRoot::layoutRows() const {
    const float shown = activeHeight(), box = layoutHeight();
    // Rows count down from the top while the box is centred on the middle: a box filling 820 units
    // with a band of 100 gives 0 and 0.5 + 310 / 820, about 0.88.
    return {0.5f - box * 0.5f / shown, 0.5f + (box * 0.5f - std::max(bottomReserve, 0.0f)) / shown};
}

void UIRoot::SetLetterbox(Letterbox* bars) {
    letterbox_ = bars;
    if (bars) bars->Fit(*this);
}

void UIRoot::SetBottomReserve(float units) {
    if (units == bottomReserve) return;
    bottomReserve = units;
    UpdateScale();
}

void UIRoot::UpdateScale() {
    // orthographicSize is half a height in world units, hence the half and the root's scale; the
    // shift goes into a local position and stays unscaled.
    float size = activeHeight() * 0.5f * transform().lossyScale().y;
    const float shift = cameraShift();
    // Only enabled cameras draw, and they are registered: no search of the
    // scene on every layout. A camera fits itself when it is enabled.
    for (UICamera* c : UISystem::Get().cameras())
        if (c->IsAlive() && c->gameObject().IsChildOf(&gameObject())) Fit(*c, size, shift);
    if (Letterbox* bars = letterbox_.Get()) bars->Fit(*this);
}

void UIRoot::Fit(UICamera& c) const {
    Fit(c, activeHeight() * 0.5f * transform().lossyScale().y, cameraShift());
}

void UIRoot::Fit(UICamera& c, float size, float shift) const {
    // Layout passes come through here again and again, so only a real difference is written and
    // announced; otherwise each pass would ask for another redraw.
    if (auto* cam = c.camera(); cam && cam->orthographicSize != size) {
        cam->orthographicSize = size;
        engine::Engine::NotifyVisualChange();
    }
    glm::vec3 at = c.transform().localPosition();
    if (at.y != shift) {
        at.y = shift;
        c.transform().SetLocalPosition(at);
        engine::Engine::NotifyVisualChange();
    }
}

UIRoot* UIRoot::Create(engine::World& world, const std::string& name) {
    engine::GameObject* go = world.CreateGameObject(name);
    auto* root = go->AddComponent<UIRoot>();
    go->AddComponent<Panel>();
    engine::GameObject* cam = world.CreateGameObject("Camera", go);
    // The engine camera goes on first, so UICamera::Awake finds it instead of adding its own.
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<UICamera>();
    root->UpdateScale();
    return root;
}

UIRoot* UIRoot::Find(const engine::GameObject& go) { return go.GetComponentInParent<UIRoot>(); }

void UIRoot::BindTemplateFields(UIRoot& r, TemplateFields& f) {
    f.Read("manualWidth", r.manualWidth);
    f.Read("manualHeight", r.manualHeight);
    f.Read("scaling", r.scaling,
           {{"FitHeight", UIRoot::Scaling::FitHeight}, {"FitWidth", UIRoot::Scaling::FitWidth},
            {"FitBoth", UIRoot::Scaling::FitBoth}});
    f.Read("minAspect", r.minAspect);
}

}  // namespace toolkit
