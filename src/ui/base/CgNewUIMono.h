#pragma once
// Base component of the app's own UI code (windows, list items, the message
// box, the loading screen, main-UI parts). It turns the engine's lifecycle
// into hooks and offers the tolerant operations with which every screen
// binds clicks, sets texts, sprites and textures and finds its children:
// each does nothing for a missing widget, label, sprite, texture or text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "util/Callback.h"

namespace engine {
class Texture;
}
namespace toolkit {
class Label;
class Sprite;
class Texture;
class Toggle;
class Widget;
}  // namespace toolkit

class CgNewUIMono : public engine::Component {
public:
    CgNewUIMono();

    // The component's own scene object, set when it is created.
    engine::GameObject* DisplayObject = nullptr;

    // Hooks, in the order they come. DoInit runs when the component is
    // created (DisplayObject set), DoEnable on each enabling, DoStart on the
    // first tick, DoUpdate every frame while enabled, DoDisable on each
    // disabling, DoDestroy when it is destroyed. Derived classes override
    // these, never the engine callbacks.
    virtual bool DoInit() { return true; }
    virtual bool CheckNull() { return false; }
    virtual void DoUpdate() {}
    virtual void DoStart() {}
    virtual void DoDestroy() {}
    virtual void DoEnable() {}
    virtual void DoDisable() {}

    // The engine hooks a kind added as `Self` leaves unused (AddComponent
    // asks): Update only runs DoUpdate, so a kind that keeps the empty one
    // costs nothing per frame. An override must be public to be seen here.
    template <class Self>
    static constexpr unsigned UnusedHooks() {
        return std::is_same_v<decltype(&Self::DoUpdate), void (CgNewUIMono::*)()> ? kUpdate : 0u;
    }

    // A click on `widget` (which must have a collider) runs `callBack`,
    // replacing an earlier one; clicks within `clickCd` seconds of the last
    // accepted one are dropped. Logs "widget没有碰撞器" without a collider.
    void SetOnClick(toolkit::Widget* widget, Callback<> callBack, float clickCd = 0.5f);
    void SetOnClick(toolkit::Widget* widget, Callback<engine::GameObject*> callBack, float clickCd = 0.5f);
    // Adds `callBack` to the toggle's change notifications.
    void SetToggleClick(toolkit::Toggle* tog, Callback<toolkit::Toggle*> callBack);
    void SetActive(engine::Component* com, bool flag);
    void SetActive(engine::GameObject* obj, bool flag);
    void SetText(toolkit::Label* lab, int tex);
    void SetText(toolkit::Label* lab, const std::string& tex);
    void SetText(toolkit::Label* lab, const char* tex);  // nothing for null
    // The localised text of `key`.
    void SetTxtLanguage(toolkit::Label* lab, const std::string& key);
    void SetTexture(toolkit::Texture* ui_tex, const std::shared_ptr<engine::Texture>& tex);
    // The catalogue texture, loaded without a copy.
    void SetTexture(toolkit::Texture* ui_tex, std::int64_t asset);
    static void SetSprite(toolkit::Sprite* sprite, const std::string& name);
    static void SetSprite(toolkit::Sprite* sprite, const char* name);  // nothing for null
    // Sprite-asset id: sprite (asset % 1000) of the atlas with id asset / 1000;
    // nothing when the atlas cannot be loaded.
    static void SetSprite(toolkit::Sprite* sprite, std::int64_t asset);

    engine::GameObject* GetChildByName(std::string_view _name) const;
    engine::GameObject* GetChild(std::string_view _name) const { return GetChildByName(_name); }
    template <class T>
    T* GetChild(std::string_view _name) const {
        engine::GameObject* go = GetChildByName(_name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // On DisplayObject or any descendant (active ones).
    template <class T>
    T* GetComponetFromSelfOrChirlen() const {
        return engine::IsLive(DisplayObject) ? DisplayObject->GetComponentInChildren<T>() : nullptr;
    }

protected:
    void Awake() override;
    void OnEnable() override { DoEnable(); }
    void Start() override { DoStart(); }
    // Final: a kind's frame work goes into DoUpdate, which UnusedHooks checks.
    void Update() final { DoUpdate(); }
    void OnDisable() override { DoDisable(); }
    void OnDestroy() override { DoDestroy(); }
};
