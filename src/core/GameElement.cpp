/*
 * Connects a game element to the application pause, the pointer and the main camera. Pause queries
 * go to the element's own owner, then to the shared root, and to a local flag only when neither
 * exists. Pointer input arrives through a MouseEvent component whose callbacks forward to the
 * element's virtual methods.
 */
#include "core/GameElement.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {
// The application root, as registered; the one shared owner.
EnginePowerRef& RootPower() {
    static EnginePowerRef root;
    return root;
}
}  // namespace

EnginePower* GameElement::DefaultPower() { return RootPower().Get(); }

void GameElement::SetDefaultPower(EnginePower* power) { RootPower() = power; }

EnginePower* GameElement::PowerOwner() const {
    // The reference is weak, so when a tracked owner is destroyed the element falls back to the
    // root by itself.
    if (EnginePower* p = power_.Get()) return p;
    return DefaultPower();
}

bool GameElement::_isStop() const {
    EnginePower* owner = PowerOwner();
    // `isStopSelf` has no effect as long as an owner exists.
    return owner ? owner->IsStop() : isStopSelf;
}

void GameElement::SetUseMouseDown(bool use) {
    // Repeating the current setting does nothing, so the callbacks are not wired a second time.
    if (use == _useMouseDown) return;
    _useMouseDown = use;
    if (!use) {
        if (MouseEvent* m = _mouseEvent.Get()) gameObject().world().Destroy(m);
        _mouseEvent.Reset();
        return;
    }
    // A MouseEvent already on the object is taken over, and its callbacks are replaced by the ones
    // below.
    MouseEvent* m = gameObject().GetComponent<MouseEvent>();
    if (!m) m = gameObject().AddComponent<MouseEvent>();
    _mouseEvent = m;
    // The callbacks live in another component, which may outlast this element; the handle turns
    // them into no-ops then. They do not test the pause, so an override that must respect it asks
    // _isStop() itself.
    engine::Handle<GameElement> self(this);
    m->mouseDown = [self](engine::GameObject* go) {
        if (self) self->mouseDown(go);
    };
    m->mouseOver = [self](engine::GameObject* go) {
        if (self) self->mouseOver(go);
    };
    m->mouseUp = [self](engine::GameObject* go) {
        if (self) self->mouseUp(go);
    };
    m->click = [self](engine::GameObject* go) {
        if (self) self->click(go);
    };
    m->onDrag = [self](glm::vec2 d, engine::GameObject* go) {
        if (self) self->onDrag(d, go);
    };
    m->onDragStart = [self](engine::GameObject* go) {
        if (self) self->onDragStart(go);
    };
    m->onDragEnd = [self](glm::vec2 d, engine::GameObject* go) {
        if (self) self->onDragEnd(d, go);
    };
}

void GameElement::SetUseDrag(bool use) {
    _useDrag = use;
    // Must come first, as it provides the MouseEvent that the next line sets. Switching drags off
    // leaves the other pointer events on.
    if (use) SetUseMouseDown(true);
    if (MouseEvent* m = _mouseEvent.Get()) m->IsUseDrag = use;
}

void GameElement::DontDestryOnLoad() { gameObject().DontDestroyOnLoad(); }

glm::vec3 GameElement::WorldToScreen() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return glm::vec3(0);
    const glm::vec3 p = transform().position();
    // z is the signed distance along the world z axis, not a pixel value: an element at z 5 seen
    // by a camera at z -10 gives 15.
    return glm::vec3(cam->WorldToScreenPoint(p), p.z - cam->transform().position().z);
}

glm::vec3 GameElement::ScreenToWorld(glm::vec2 sp) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return glm::vec3(0);
    glm::vec3 w = cam->ScreenToWorldPoint(sp);
    // Keeps the point in the element's own z plane, so assigning the result as a position moves it
    // only in x and y.
    w.z = transform().position().z;
    return w;
}

void GameElement::onDrag(glm::vec2, engine::GameObject*) {
    if (!_isStop()) engine::Log::Info("draging");
}

void GameElement::onDragStart(engine::GameObject*) {
    if (!_isStop()) engine::Log::Info("startDrag");
}

void GameElement::onDragEnd(glm::vec2, engine::GameObject*) {
    if (!_isStop()) engine::Log::Info("dragEnd");
}

void GameElement::MayRigbody(bool freezeRotation) {
    gameObject().GetOrAddComponent<Rigidbody>()->freezeRotation = freezeRotation;
}
