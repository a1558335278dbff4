/*
 * Loads the transition template once per manager instance, parks it switched off under the loading
 * layer and plays it on request. Callers pass a type number and their actions; the actions go to
 * the transition found for that type, or run at once when there is none. So the swap between
 * covering and uncovering happens either way.
 */
#include "ui/transition/WindowTransformManager.h"

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "toolkit/Panel.h"
#include "ui/UITypes.h"
#include "ui/root/CgUIConfig.h"
#include "util/UtilsArray.h"

WindowTransformManager& WindowTransformManager::inst() {
    WindowTransformManager& m = Instance<WindowTransformManager>();
    // Init adds two entries even when the template fails to load, so an empty list means it has
    // not run yet.
    if (m.tfs.empty()) m.Init();  // a new instance
    return m;
}

WindowTransformManager::WindowTransformManager() : CgUIPanelBase("WindowTransformManager") {}

void WindowTransformManager::Init() {
    tfs.clear();
    UITypes::Register();
    IWindowTransform* t = nullptr;
    if (engine::GameObject* go = AssetManager::LoadGameObject("UI/windowTransformType1")) {
        t = go->GetComponent<IWindowTransform>();
        SetParent(go);
    }
    // An empty handle is stored when loading failed, which keeps type 2 at index 1 and lets type 1
    // run its actions directly.
    tfs.emplace_back(t);
    tfs.emplace_back(nullptr);
}

void WindowTransformManager::SetParent(engine::GameObject* go) {
    if (!engine::IsLive(go)) return;
    engine::Engine* e = engine::Engine::Current();
    engine::GameObject* layer = e ? e->world().Find(GetParentName()) : nullptr;
    if (!layer) layer = CgUIConfig::AllUI();
    int renderLayer = go->layer();
    go->SetParent(layer, false);
    // Written back after the move, so the object ends on the render layer it came with.
    go->SetLayer(renderLayer);
    go->transform().SetLocalPosition(glm::vec3(0));
    // The glm constructor takes w first, so this is the identity rotation.
    go->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    go->transform().SetLocalScale(glm::vec3(1));
    auto* layerPanel = layer ? layer->GetComponent<toolkit::Panel>() : nullptr;
    auto* ownPanel = go->GetComponent<toolkit::Panel>();
    // With the loading layer at 120 the transition draws at 119, just behind it.
    if (layerPanel && ownPanel) ownPanel->SetDepth(layerPanel->depth() - 1);
    go->SetActive(false);
}

IWindowTransform* WindowTransformManager::Get(int type) {
    return UtilsArray::GetIndexFromArray(tfs, type - 1).Get();
}

void WindowTransformManager::PlayAuto(Callback<> OnMiddleEvent, Callback<> OnEndEvent, int type) {
    if (IWindowTransform* t = Get(type)) {
        t->PlayAuto(std::move(OnMiddleEvent), std::move(OnEndEvent));
        return;
    }
    // The order matches a played transition: the swap comes first, then the end action.
    OnMiddleEvent();
    OnEndEvent();
}

void WindowTransformManager::PlayFirstPart(Callback<> OnMiddleEvent, int type) {
    if (IWindowTransform* t = Get(type)) {
        t->PlayFirstPart(std::move(OnMiddleEvent));
        return;
    }
    OnMiddleEvent();
}

void WindowTransformManager::PlayEndPart(Callback<> OnEndEvent, int type) {
    if (IWindowTransform* t = Get(type)) {
        t->PlayEndPart(std::move(OnEndEvent));
        return;
    }
    OnEndEvent();
}
