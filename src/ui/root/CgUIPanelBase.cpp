/*
 * Ties a panel manager to its layer object, which is looked up on first need and then held by
 * handle. Both depth calls go through parent(), so merely reading a depth can create the layer
 * object. On destruction the manager has AllUIManager forget it, since AddPanel was given its
 * plain address.
 */
#include "ui/root/CgUIPanelBase.h"

#include "engine/Engine.h"
#include "toolkit/Panel.h"
#include "ui/root/AllUIManager.h"

CgUIPanelBase::CgUIPanelBase(std::string className)
    : className_(std::move(className)) {}

CgUIPanelBase::~CgUIPanelBase() { AllUIManager::Forget(this); }

engine::GameObject* CgUIPanelBase::parent() {
    if (_parent) return _parent.Get();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    std::string path = GetParentName();
    engine::GameObject* go = path.empty() ? nullptr : e->world().Find(path);
    if (!go) {
        go = e->world().CreateGameObject(className_);
        go->DontDestroyOnLoad();
    }
    // Remembered even when just created, so later calls return this object instead of making
    // another.
    _parent = go;
    return go;
}

void CgUIPanelBase::SetParentObject(engine::GameObject* go) {
    if (engine::IsLive(go)) _parent = go;
}

int CgUIPanelBase::depth() {
    engine::GameObject* go = parent();
    auto* panel = go ? go->GetComponent<toolkit::Panel>() : nullptr;
    return panel ? panel->depth() : -1;
}

void CgUIPanelBase::SetDepth(int d) {
    engine::GameObject* go = parent();
    auto* panel = go ? go->GetComponent<toolkit::Panel>() : nullptr;
    if (!panel) return;
    panel->SetDepth(d);
    // Lets a derived manager pass the new depth on; MainUIManager renumbers its parts here.
    refresh();
}

void CgUIPanelBase::SetActive(engine::Component* com, bool flag) {
    if (engine::IsLive(com)) com->gameObject().SetActive(flag);
}

void CgUIPanelBase::SetActive(engine::GameObject* go, bool flag) {
    if (engine::IsLive(go)) go->SetActive(flag);
}
