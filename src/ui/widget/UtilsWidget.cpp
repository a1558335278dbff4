/*
 * Changes widgets, labels, sprites and panels on behalf of UI code, testing the target with IsLive
 * first so that a missing or destroyed one is passed over. Overloads taking an asset id load the
 * asset and then apply it, and the load is skipped when the target is gone. WidgetToButton builds
 * on WidgetGetCollider, and the root scale lookup by name builds on GetUIRoot, which may create a
 * root. The anchor functions save the widget's size, anchor it and then put the size back.
 */
#include "ui/widget/UtilsWidget.h"

#include "assets/AssetManager.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "toolkit/Atlas.h"
#include "toolkit/Button.h"
#include "toolkit/EventListener.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "toolkit/UIRoot.h"
#include "ui/root/CgUIConfig.h"

namespace {

// May return an empty pointer; both callers pass the result to overloads that ignore an empty
// texture, so a failed load leaves the widget as it was.
std::shared_ptr<engine::Texture> LoadTexture(std::int64_t assetId) {
    return AssetManager::LoadAsset<engine::Texture>(assetId);
}

}  // namespace

const Callback<>& UtilsWidget::nullEvent() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for callers that hold on to it.
    static const Callback<> none = [] {};
    return none;
}

void UtilsWidget::SetActive(engine::Component* obj, bool flag) {
    if (engine::IsLive(obj)) obj->gameObject().SetActive(flag);
}

void UtilsWidget::SetLableText(toolkit::Label* label, const std::string& str) {
    if (engine::IsLive(label)) label->SetText(str);
}

void UtilsWidget::SetLableText(toolkit::Label* label, const char* str) {
    // The null test must come before the conversion, because building a std::string from a null
    // pointer is undefined behaviour.
    if (str) SetLableText(label, std::string(str));
}

void UtilsWidget::SetProgress(toolkit::ProgressBar* bar, float value) {
    if (engine::IsLive(bar)) bar->SetValue(value);
}

void UtilsWidget::SetColor(toolkit::Widget* widget, const toolkit::Color& color) {
    if (engine::IsLive(widget)) widget->SetColor(color);
}

void UtilsWidget::SetTextureColor(toolkit::Texture* ui_texture, const toolkit::Color& color) {
    SetColor(ui_texture, color);
}

void UtilsWidget::SetTextureAphla(toolkit::Texture* ui_texture, float alpha) {
    if (engine::IsLive(ui_texture)) ui_texture->SetAlpha(alpha);
}

void UtilsWidget::SetTextureSize(toolkit::Texture* ui_texture, const IntVector2& size) {
    if (engine::IsLive(ui_texture)) ui_texture->SetDimensions(size.x(), size.y());
}

void UtilsWidget::SetTexture(toolkit::Texture* ui_texture, const std::shared_ptr<engine::Texture>& texture) {
    if (engine::IsLive(ui_texture) && texture) ui_texture->SetMainTexture(texture);
}

void UtilsWidget::SetTexture(toolkit::Texture* ui_texture, std::int64_t assetId) {
    // Tested before the load so that a dead target costs no asset access; the overload called next
    // tests the target again, together with the texture.
    if (!engine::IsLive(ui_texture)) return;
    SetTexture(ui_texture, LoadTexture(assetId));
}

void UtilsWidget::SetTextureAndAutoSize(toolkit::Texture* ui_texture,
                                        const std::shared_ptr<engine::Texture>& texture) {
    // Both are checked before the first change, so a missing texture leaves the old size and the
    // old image together rather than a mix of the two.
    if (!engine::IsLive(ui_texture) || !texture) return;
    ui_texture->SetDimensions(texture->Width(), texture->Height());
    ui_texture->SetMainTexture(texture);
}

void UtilsWidget::SetTextureAndAutoSize(toolkit::Texture* ui_texture, std::int64_t assetId) {
    if (!engine::IsLive(ui_texture)) return;
    SetTextureAndAutoSize(ui_texture, LoadTexture(assetId));
}

void UtilsWidget::SetTexture(toolkit::Sprite* sprite, const std::string& name) {
    if (engine::IsLive(sprite)) sprite->SetSpriteName(name);
}

void UtilsWidget::SetTexture(toolkit::Sprite* sprite, const char* name) {
    if (name) SetTexture(sprite, std::string(name));
}

void UtilsWidget::SetTexture(toolkit::Sprite* sprite, std::int64_t asset) {
    if (!engine::IsLive(sprite)) return;
    // The id carries two numbers: 12034 loads atlas 12 and picks the sprite named "34". The name
    // has no leading zeros, so 12007 picks "7" and not "007".
    auto atlas = AssetManager::LoadAsset<toolkit::Atlas>(asset / 1000);
    // A failed load returns before either setter runs, so the sprite keeps its former atlas and
    // name as a matching pair.
    if (!atlas) return;
    sprite->SetAtlas(std::move(atlas));
    sprite->SetSpriteName(std::to_string(asset % 1000));
}

void UtilsWidget::SetSpriteInAtlas(toolkit::Sprite* sp, const std::string& spName,
                                   const std::vector<std::string>* paths) {
    if (!engine::IsLive(sp)) return;
    // The name is set before any search, so it stays in place even when neither the current atlas
    // nor one from the paths contains it.
    sp->SetSpriteName(spName);
    // No other atlas is loaded when the current one already has the sprite. A sprite without an
    // atlas goes on to the search, provided paths were given.
    if ((sp->atlas() && sp->atlas()->HasSprite(spName)) || !paths) return;
    for (const std::string& path : *paths) {
        if (path.empty()) continue;
        auto atlas = AssetManager::LoadAsset<toolkit::Atlas>(path);
        // The order of the paths decides: the first atlas that has the name wins and later paths
        // are not loaded. Atlases that fail to load or lack the name are passed over.
        if (atlas && atlas->HasSprite(spName)) {
            sp->SetAtlas(std::move(atlas));
            sp->SetSpriteName(spName);
            return;
        }
    }
}

std::string UtilsWidget::GetSprite(const toolkit::Atlas* altas, int index) {
    if (!altas) return {};
    const auto& names = altas->GetListOfSprites();
    if (names.empty()) return {};
    // Indexes outside the list jump to the opposite end, which lets a caller step by one in a
    // circle. With three names, -1 gives names[2] and 3 gives names[0]. This is not a modulo: -2
    // also gives names[2], and 4 also gives names[0].
    if (index < 0) return names.back();
    if (index >= static_cast<int>(names.size())) return names.front();
    return names[static_cast<std::size_t>(index)];
}

void UtilsWidget::SetWidth(toolkit::Widget* widget, int width) {
    if (engine::IsLive(widget)) widget->SetWidth(width);
}

void UtilsWidget::SetHeight(toolkit::Widget* widget, int height) {
    if (engine::IsLive(widget)) widget->SetHeight(height);
}

void UtilsWidget::SetSize(toolkit::Widget* widget, int width, int height) {
    SetHeight(widget, height);
    SetWidth(widget, width);
}

void UtilsWidget::SetDepth(toolkit::Widget* widght, int depth) {
    if (engine::IsLive(widght)) widght->SetDepth(depth);
}

void UtilsWidget::SetDepth(toolkit::Panel* panel, int depth) {
    if (engine::IsLive(panel)) panel->SetDepth(depth);
}

engine::BoxCollider* UtilsWidget::WidgetGetCollider(toolkit::Widget* sprite) {
    if (!engine::IsLive(sprite)) return nullptr;
    engine::GameObject& go = sprite->gameObject();
    // Called for its effect on the object, so the result is not kept; it happens whether or not a
    // collider exists already.
    toolkit::EventListener::Get(&go);
    auto* box = go.GetComponent<engine::BoxCollider>();
    // Only a newly added box takes the widget's size. A box that is already there keeps its own,
    // so a click area set up by hand survives this call.
    if (!box) {
        box = go.AddComponent<engine::BoxCollider>();
        box->size = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height()), 0};
        sprite->ResizeCollider();  // centred on the widget's rectangle, whatever its pivot
    }
    return box;
}

engine::BoxCollider* UtilsWidget::WidgetToButton(toolkit::Widget* sprite, bool hasUIButton) {
    engine::BoxCollider* box = WidgetGetCollider(sprite);
    // A non-null box also proves that the widget is live, which makes it valid to use sprite here
    // without a second check.
    if (box && hasUIButton) sprite->gameObject().GetOrAddComponent<toolkit::Button>();
    return box;
}

toolkit::UIRoot* UtilsWidget::GetUIRoot(const std::string& pref) {
    engine::Engine* e = engine::Engine::Current();
    // Without a current engine there is no world to search or to build a root in.
    if (!e) return nullptr;
    // An existing root wins over pref, which is loaded only when the scene has none. A pref that
    // is empty or fails to load falls through to the creation of a bare root.
    if (auto* found = e->world().FindObjectOfType<toolkit::UIRoot>()) return found;
    if (!pref.empty()) {
        if (engine::GameObject* go = AssetManager::LoadGameObject(pref)) {
            go->SetName(CgUIConfig::ALL_UI);
            return go->GetOrAddComponent<toolkit::UIRoot>();
        }
    }
    return toolkit::UIRoot::Create(e->world(), CgUIConfig::ALL_UI);
}

// Uses whichever root GetUIRoot finds, whatever name is passed. In a scene without a root this
// query creates one.
glm::vec3 UtilsWidget::getRootScale(const std::string& /*uiRootName*/) { return getRootScale(GetUIRoot()); }

glm::vec3 UtilsWidget::getRootScale(engine::GameObject* uiRoot) {
    return engine::IsLive(uiRoot) ? uiRoot->transform().localScale() : glm::vec3(1);
}

glm::vec3 UtilsWidget::getRootScale(toolkit::UIRoot* uiRoot) {
    return engine::IsLive(uiRoot) ? uiRoot->transform().localScale() : glm::vec3(1);
}

glm::vec3 UtilsWidget::SetAnchor(toolkit::Label* go, engine::Component* anchor, const glm::vec4& offset) {
    if (!engine::IsLive(go) || !engine::IsLive(anchor)) return glm::vec3(offset);
    // The size is read before anchoring and written back afterwards, so the label keeps its
    // dimensions even if the anchoring changes its rectangle.
    int w = go->width(), h = go->height();
    // The casts cut each offset to whole units towards zero: 3.7 becomes 3 and -3.7 becomes -3.
    go->SetAnchor(&anchor->gameObject(), static_cast<float>(static_cast<int>(offset.x)),
                  static_cast<float>(static_cast<int>(offset.y)), static_cast<float>(static_cast<int>(offset.z)),
                  static_cast<float>(static_cast<int>(offset.w)));
    go->SetDimensions(w, h);
    return go->transform().position();
}

glm::vec3 UtilsWidget::SetAnchor(toolkit::Widget* go, engine::Component* anchor, const glm::vec3& offset) {
    if (!engine::IsLive(go) || !engine::IsLive(anchor)) return offset;
    int w = go->width(), h = go->height();
    go->SetAnchor(&anchor->gameObject(), 0, 0, 0, 0);
    go->SetDimensions(w, h);
    // Anchored edges follow a move of the rectangle, so the move is made in the parent's space.
    engine::Transform* parent = go->transform().parent();
    // The fourth component 0 makes the offset a direction, so the parent's rotation and scale
    // apply but its position does not. Under an unrotated parent with world scale 0.5, an offset
    // of (10, 0, 0) becomes (20, 0, 0). Without a parent, world and local space are the same.
    glm::vec3 local = parent ? glm::vec3(parent->worldToLocalMatrix() * glm::vec4(offset, 0)) : offset;
    // Only x and y move the rectangle; the z of the converted offset is dropped.
    go->MoveRect(glm::vec2(local));
    return go->transform().position();
}
