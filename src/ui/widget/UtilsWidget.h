#pragma once
// The small operations through which UI code talks to the widget toolkit
// without repeating null checks: texts, textures, sprites, sizes, depths,
// colours, tweens, click / press / drag binding, anchors and conversions
// between screen, UI and world space. Every operation does nothing (or
// answers a neutral value) when its widget, label, sprite, texture, tween or
// panel is missing.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "input/IntVector2.h"
#include "toolkit/Color.h"
#include "util/Callback.h"

namespace engine {
class Texture;
}
namespace toolkit {
class Atlas;
class Label;
class Panel;
class ProgressBar;
class Sprite;
class Texture;
class Tweener;
class UICamera;
class UIRoot;
class Widget;
}  // namespace toolkit

class UtilsWidget {
public:
    enum class EventType { Add = 0, Set = 1 };

    // A tween-finish callback that does nothing.
    static const Callback<>& nullEvent();

    // --- texts, textures, sprites, sizes, colours ---
    static void SetActive(engine::Component* obj, bool flag);
    static void SetLableText(toolkit::Label* label, const std::string& str);
    static void SetLableText(toolkit::Label* label, const char* str);  // nothing for null
    static void SetProgress(toolkit::ProgressBar* bar, float value);
    static void SetColor(toolkit::Widget* widget, const toolkit::Color& color);
    static void SetTextureColor(toolkit::Texture* ui_texture, const toolkit::Color& color);
    static void SetTextureAphla(toolkit::Texture* ui_texture, float alpha);
    static void SetTextureSize(toolkit::Texture* ui_texture, const IntVector2& size);
    static void SetTexture(toolkit::Texture* ui_texture, const std::shared_ptr<engine::Texture>& texture);
    // Loads the catalogue texture (no copy) first.
    static void SetTexture(toolkit::Texture* ui_texture, std::int64_t assetId);
    static void SetTextureAndAutoSize(toolkit::Texture* ui_texture, const std::shared_ptr<engine::Texture>& texture);
    static void SetTextureAndAutoSize(toolkit::Texture* ui_texture, std::int64_t assetId);
    static void SetTexture(toolkit::Sprite* sprite, const std::string& name);
    static void SetTexture(toolkit::Sprite* sprite, const char* name);  // nothing for null
    // Sprite-asset id: atlas id = asset / 1000, sprite name = asset % 1000.
    static void SetTexture(toolkit::Sprite* sprite, std::int64_t asset);
    // Sets the name; when the sprite's atlas lacks it, switches to the first
    // atlas of `paths` (loaded without copy) that has it.
    static void SetSpriteInAtlas(toolkit::Sprite* sp, const std::string& spName,
                                 const std::vector<std::string>* paths = nullptr);
    // The name at `index` of the atlas's list: "" without names; a negative
    // index gives the last, an index past the end the first.
    static std::string GetSprite(const toolkit::Atlas* altas, int index);
    static void SetWidth(toolkit::Widget* widget, int width);
    static void SetHeight(toolkit::Widget* widget, int height);
    static void SetSize(toolkit::Widget* widget, int width, int height);
    static void SetDepth(toolkit::Widget* widght, int depth);
    static void SetDepth(toolkit::Panel* panel, int depth);
    // Event listener, and a box collider of the widget's size when it has none.
    static engine::BoxCollider* WidgetGetCollider(toolkit::Widget* sprite);
    static engine::BoxCollider* WidgetToButton(toolkit::Widget* sprite, bool hasUIButton);

    // --- root and anchors ---
    // The UI root in the scene; else an instance of `pref` named "AllUI";
    // else a new root "AllUI".
    static toolkit::UIRoot* GetUIRoot(const std::string& pref = {});
    static glm::vec3 getRootScale(const std::string& uiRootName);
    static glm::vec3 getRootScale(engine::GameObject* uiRoot);
    static glm::vec3 getRootScale(toolkit::UIRoot* uiRoot);
    // A label with offsets (left, bottom, right, top): keeps its size and
    // returns its world position; the offsets' first three without a label
    // or anchor.
    static glm::vec3 SetAnchor(toolkit::Label* go, engine::Component* anchor, const glm::vec4& offset);
    // A sprite or texture: anchored without offsets, size kept, then moved by
    // `offset` in world space; returns the new position (the offset when
    // something is missing).
    static glm::vec3 SetAnchor(toolkit::Widget* go, engine::Component* anchor, const glm::vec3& offset);

    // --- tweens ---
    static void SetTweenOnFinishToNull(toolkit::Tweener* tw);
    static void SetTweenOnFinish(toolkit::Tweener* tw, Callback<> callBack);
    static void PlayTweenResetBegine(toolkit::Tweener* tw, bool isBack = false);
    static void PlayTween(toolkit::Tweener* tw, bool isBack = false);
    static void StopTween(toolkit::Tweener* tw, bool isResetToBegin = false);
    static void PlayTweens(const std::vector<toolkit::Tweener*>& tws);

    // --- input binding ---
    static void SetOnClick(engine::BoxCollider* collider, Callback<engine::GameObject*> action,
                           EventType type = EventType::Add, bool IsUI = true, float clickCd = 0.5f);
    static void SetOnPress(engine::BoxCollider* collider, Callback<engine::GameObject*, bool> action,
                           EventType type = EventType::Add, bool IsUI = true, float clickCd = 0.5f);
    // The only drag callbacks of the widget's listener: start gets the
    // pointer's screen position, draging the movement in screen pixels.
    template <class T>
    static void SetDrag(T* widget, Callback<T*, glm::vec2> start, Callback<T*, glm::vec2> draging, Callback<T*> end);

    // --- positions (the current camera handles the current touch) ---
    static glm::vec3 PositionWhereScreenToWidget(glm::vec2 screen);
    static glm::vec3 PositionWhereScreenToWidget(int x, int y) {
        return PositionWhereScreenToWidget(glm::vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    static glm::vec3 PositionWhereScreenToWidget(float x, float y) { return PositionWhereScreenToWidget(glm::vec2(x, y)); }
    static glm::vec3 PositionWhereWidgetToScreen(const glm::vec3& world);
    static glm::vec3 LocalPositionWhereWidgetToScreen(const glm::vec3& local);
    static toolkit::UICamera* getCurrentCamera();
    static glm::vec3 PositionWhereWidgetToWorld(const glm::vec3& ui);
    static glm::vec3 PositionWhereWorldToWidget(const glm::vec3& world);

private:
    static void BindDrag(engine::GameObject* go, Callback<engine::GameObject*, glm::vec2> start,
                         Callback<engine::GameObject*, glm::vec2> draging, Callback<engine::GameObject*> end);
};

template <class T>
void UtilsWidget::SetDrag(T* widget, Callback<T*, glm::vec2> start, Callback<T*, glm::vec2> draging,
                          Callback<T*> end) {
    if (!engine::IsLive(widget)) return;
    engine::Handle<T> w(widget);
    BindDrag(
        &widget->gameObject(),
        [w, start](engine::GameObject*, glm::vec2 p) {
            if (w) start(w.Get(), p);
        },
        [w, draging](engine::GameObject*, glm::vec2 d) {
            if (w) draging(w.Get(), d);
        },
        [w, end](engine::GameObject*) {
            if (w) end(w.Get());
        });
}
