/*
 * Puts a blocker object under the UI root and sizes it to the screen. setURL loads or builds the
 * object, passes it to setDisplay for storage and a collider, then calls OnResize, which reads the
 * stored object back, so that order matters. Display runs the same path when nothing is stored.
 */
#include "ui/overlay/CgUIMask.h"

#include <algorithm>

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "toolkit/Panel.h"
#include "toolkit/UIRoot.h"
#include "toolkit/Widget.h"
#include "ui/UITypes.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/CgUIConfig.h"

CgUIMask::CgUIMask() {
    setURL(DEFAULT_PATH);
    OnResize();
}

void CgUIMask::setURL(const std::string& _url) {
    url = _url;
    UITypes::Register();
    engine::GameObject* go = AssetManager::LoadGameObject(_url);
    if (!go) go = BuildPlainMask();
    setDisplay(go);
    if (engine::GameObject* top = CgUIConfig::AllUI(); top && go) go->SetParent(top, false);
    OnResize();
}

engine::GameObject* CgUIMask::BuildPlainMask() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject* go = e->world().CreateGameObject("UIMask");
    go->AddComponent<toolkit::Panel>();
    auto* w = go->AddComponent<toolkit::Widget>();
    w->SetDimensions(static_cast<int>(DEFAULT_PIXEL), static_cast<int>(DEFAULT_PIXEL));
    return go;
}

void CgUIMask::setDisplay(engine::GameObject* dis) {
    if (!engine::IsLive(dis)) return;
    setDisplayMethod(dis);
    collider = dis->GetOrAddComponent<engine::BoxCollider>();
}

void CgUIMask::OnResize() {
    engine::GameObject* go = getDisplayMethod();
    engine::Engine* e = engine::Engine::Current();
    if (!go || !e) return;
    // In design units: the UI root maps the screen's height to 720 units,
    // so on a screen smaller than that a size in pixels would leave the
    // edges uncovered.
    auto [sw, sh] = e->screenSize();
    glm::vec2 visible(static_cast<float>(sw), static_cast<float>(sh));
    if (toolkit::UIRoot* root = AllUIManager::getRoot()) visible = root->visibleSize();
    // One side serves both axes, so the square also covers the screen after a rotation. A visible
    // size of 1280 x 720 gives w = 1280 and a scale of about 42.67, which stretches 30 units to
    // 1280 both ways.
    float w = std::max(visible.x, visible.y);
    auto* box = go->GetOrAddComponent<engine::BoxCollider>();
    collider = box;
    box->size = {DEFAULT_PIXEL, DEFAULT_PIXEL, 1};
    go->transform().SetLocalScale({w / DEFAULT_PIXEL, w / DEFAULT_PIXEL, 1});
}

void CgUIMask::SetSize(float x, float y) {
    // The 1.2 also multiplies z: 300 x 150 gives the scale (12, 6, 1.2), so 30 units span 360 x
    // 180. The next OnResize replaces this scale.
    if (engine::GameObject* go = getDisplayMethod())
        go->transform().SetLocalScale(glm::vec3(x / DEFAULT_PIXEL, y / DEFAULT_PIXEL, 1) * 1.2f);
}

engine::GameObject* CgUIMask::Display() {
    if (!getDisplayMethod()) setURL(DEFAULT_PATH);
    return getDisplayMethod();
}
