/*
 * Wraps one scene object and passes moves, reparenting and child lookups on to it. Methods reach
 * the object through the virtual getDisplayMethod, so a subclass that overrides the getter and
 * setter redirects them too. A wrapper with no object is a normal state: reads fall back to stored
 * or zero values, and transform writes are skipped. Screen positions are converted to and from
 * world positions with z at 0.
 */
#include "ui/base/CgDisplay.h"

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "toolkit/UICamera.h"
#include "toolkit/UIRoot.h"

void CgDisplay::setDisplay(engine::GameObject* dis) {
    // Wrapping the same object again must not destroy it.
    if (engine::GameObject* old = getDisplayMethod(); old && old != dis) Dispose();
    // Comes after Dispose, which finds its target through getDisplayMethod and would otherwise
    // destroy the new object.
    setDisplayMethod(dis);
}

void CgDisplay::setPosition(int x, int y) { SetPosition({static_cast<float>(x), static_cast<float>(y)}); }

void CgDisplay::Dispose() {
    if (engine::GameObject* go = getDisplayMethod()) AssetManager::Destroy(go);
}

void CgDisplay::setParent(engine::GameObject* obj, bool reset) {
    engine::GameObject* go = getDisplayMethod();
    if (!engine::IsLive(obj) || !go) return;
    _parent = obj;
    auto& t = go->transform();
    // Read before SetParent, because the restore below needs the values held under the old parent:
    // a local position of (10, 0) is (10, 0) again under the new one.
    glm::vec3 scale = t.localScale(), pos = t.localPosition();
    glm::quat rot = t.localRotation();
    go->SetParent(obj, true);
    if (reset) {
        t.SetLocalScale(scale);
        t.SetLocalRotation(rot);
        t.SetLocalPosition(pos);
    }
}

engine::GameObject* CgDisplay::parent() const {
    // The parent recorded by setParent wins; the scene's own parent is the answer only when that
    // handle is empty or dead.
    if (_parent) return _parent.Get();
    engine::GameObject* go = getDisplayMethod();
    return go ? go->parent() : nullptr;
}

glm::vec2 CgDisplay::position() const {
    engine::GameObject* go = getDisplayMethod();
    return go ? glm::vec2(go->transform().position()) : _position;
}

void CgDisplay::SetPosition(glm::vec2 p) {
    // Stored even with no object wrapped, so that position() can still return it.
    _position = p;
    if (engine::GameObject* go = getDisplayMethod()) go->transform().SetPosition({p.x, p.y, 0});
}

glm::vec2 CgDisplay::localPosition() const {
    engine::GameObject* go = getDisplayMethod();
    return go ? glm::vec2(go->transform().localPosition()) : glm::vec2(0);
}

void CgDisplay::SetLocalPosition(glm::vec2 p) {
    if (engine::GameObject* go = getDisplayMethod()) go->transform().SetLocalPosition({p.x, p.y, 0});
}

glm::vec2 CgDisplay::position_screen() const {
    toolkit::UICamera* cam = toolkit::UICamera::currentCamera();
    return cam ? cam->WorldToScreen(glm::vec3(position(), 0)) : glm::vec2(0);
}

void CgDisplay::SetPosition_screen(glm::vec2 p) {
    toolkit::UICamera* cam = toolkit::UICamera::currentCamera();
    if (cam) SetPosition(glm::vec2(cam->ScreenToWorld(p)));
}

glm::vec3 CgDisplay::Rootscale() {
    // Zero marks the scale as not yet looked up, so SetRootscale with a non-zero value skips the
    // search and with zero makes the next call search again.
    if (_root_scale == glm::vec3(0)) {
        engine::Engine* e = engine::Engine::Current();
        toolkit::UIRoot* root = e ? e->world().FindObjectOfType<toolkit::UIRoot>() : nullptr;
        _root_scale = root ? root->transform().localScale() : glm::vec3(1);
    }
    return _root_scale;
}

engine::GameObject* CgDisplay::GetChildByName(std::string_view _name) const {
    if (conePanel) {
        if (engine::GameObject* go = conePanel->gameObject().Find(_name)) return go;
    }
    engine::GameObject* go = getDisplayMethod();
    return go ? go->Find(_name) : nullptr;
}

int CgDisplay::depth() const { return conePanel ? conePanel->depth() : -1; }

void CgDisplay::SetDepth(int d) {
    if (conePanel) conePanel->SetDepth(d);
}
