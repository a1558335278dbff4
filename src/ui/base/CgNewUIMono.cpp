/*
 * Runs a screen component's setup and gives derived screens guarded helpers for binding input and
 * filling widgets. Awake records the scene object and then calls DoInit, so lookups by name work
 * from DoInit onwards. Clicks, textures and sprites are handed to UtilsWidget, while labels,
 * toggles and active flags are changed here after a liveness check.
 */
#include "ui/base/CgNewUIMono.h"

#include "data/settings/LanguageManager.h"
#include "engine/BoxCollider.h"
#include "engine/Log.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "toolkit/Toggle.h"
#include "ui/widget/UtilsWidget.h"

// Asks for per-frame updates for every kind; UnusedHooks reports the hook as unneeded for kinds
// that keep the empty DoUpdate.
CgNewUIMono::CgNewUIMono() { WantHooks(kUpdate); }

void CgNewUIMono::Awake() {
    DisplayObject = &gameObject();
    DoInit();
}

void CgNewUIMono::SetOnClick(toolkit::Widget* widget, Callback<> callBack, float clickCd) {
    SetOnClick(
        widget, [callBack](engine::GameObject*) { callBack(); }, clickCd);
}

void CgNewUIMono::SetOnClick(toolkit::Widget* widget, Callback<engine::GameObject*> callBack, float clickCd) {
    if (!engine::IsLive(widget)) return;
    auto* collider = widget->gameObject().GetComponent<engine::BoxCollider>();
    if (!collider) {
        engine::Log::Error("widget没有碰撞器");
        return;
    }
    // The handler is bound to the collider, not to the widget, which is why a widget without one
    // is turned away above.
    UtilsWidget::SetOnClick(collider, std::move(callBack), UtilsWidget::EventType::Set, true, clickCd);
}

void CgNewUIMono::SetToggleClick(toolkit::Toggle* tog, Callback<toolkit::Toggle*> callBack) {
    if (!engine::IsLive(tog) || !callBack) return;
    // Adds rather than replaces, so binding the same toggle twice runs both callbacks on a change.
    tog->onChange.Add([callBack](toolkit::Toggle& t) { callBack(&t); });
}

void CgNewUIMono::SetActive(engine::Component* com, bool flag) {
    if (engine::IsLive(com)) com->gameObject().SetActive(flag);
}

void CgNewUIMono::SetActive(engine::GameObject* obj, bool flag) {
    if (engine::IsLive(obj)) obj->SetActive(flag);
}

void CgNewUIMono::SetText(toolkit::Label* lab, int tex) { SetText(lab, std::to_string(tex)); }

void CgNewUIMono::SetText(toolkit::Label* lab, const std::string& tex) {
    if (engine::IsLive(lab)) lab->SetText(tex);
}

void CgNewUIMono::SetText(toolkit::Label* lab, const char* tex) {
    // Building a std::string from null is undefined, so null is stopped here and the label keeps
    // its old text.
    if (tex) SetText(lab, std::string(tex));
}

void CgNewUIMono::SetTxtLanguage(toolkit::Label* lab, const std::string& key) {
    if (engine::IsLive(lab)) lab->SetText(LanguageManager::inst().GetTxt(key));
}

void CgNewUIMono::SetTexture(toolkit::Texture* ui_tex, const std::shared_ptr<engine::Texture>& tex) {
    UtilsWidget::SetTexture(ui_tex, tex);
}

void CgNewUIMono::SetTexture(toolkit::Texture* ui_tex, std::int64_t asset) { UtilsWidget::SetTexture(ui_tex, asset); }

void CgNewUIMono::SetSprite(toolkit::Sprite* sprite, const std::string& name) { UtilsWidget::SetTexture(sprite, name); }

void CgNewUIMono::SetSprite(toolkit::Sprite* sprite, const char* name) { UtilsWidget::SetTexture(sprite, name); }

void CgNewUIMono::SetSprite(toolkit::Sprite* sprite, std::int64_t asset) { UtilsWidget::SetTexture(sprite, asset); }

engine::GameObject* CgNewUIMono::GetChildByName(std::string_view _name) const {
    return engine::IsLive(DisplayObject) ? DisplayObject->Find(_name) : nullptr;
}
