/*
 * Refreshes a label's text when the language setting changes, and puts a finished animation back
 * to its start. The text component listens only while enabled and compares the language it last
 * showed with the current one on enabling. The animation part is independent and works from the
 * tween's finish callback.
 */
#include "ui/components/feedback/CgUILanguageText.h"

#include "data/settings/LanguageManager.h"
#include "data/settings/SettingManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/Tweener.h"

toolkit::Label* CgUILanguageText::label() const { return gameObject().GetComponent<toolkit::Label>(); }

void CgUILanguageText::OnEnable() {
    SettingManager& settings = SettingManager::inst();
    // Made once and kept, so OnDisable passes Remove the same callback that Add was given.
    if (!onChange_) {
        engine::Handle<CgUILanguageText> self(this);
        onChange_ = [self](GameConfig::LanguageType type) {
            CgUILanguageText* t = self.Get();
            if (!t || t->language == static_cast<int>(type)) return;
            t->language = static_cast<int>(type);
            t->SetText();
        };
    }
    settings.OnLanguageChange.Add(onChange_);
    int current = static_cast<int>(settings.LanguageType());
    // Catches up on a change made while disabled. An unchanged language leaves the label alone, so
    // a new key needs its own SetText call.
    if (language == current) return;
    language = current;
    SetText();
}

void CgUILanguageText::OnDisable() { SettingManager::inst().OnLanguageChange.Remove(onChange_); }

void CgUILanguageText::SetText() {
    toolkit::Label* l = label();
    // Without a label the error is logged and text keeps its old value.
    if (!l) {
        engine::Log::Error(gameObject().name() + ": 语言文本组件没有标签");
        return;
    }
    text = LanguageManager::inst().GetTxt(key);
    l->SetText(text);
}

void CgAnimationOnFinishReset::Awake() {
    auto* animation = gameObject().GetComponent<toolkit::SpriteAnimation>();
    auto* tween = gameObject().GetComponent<toolkit::Tweener>();
    ani = animation;
    tw = tween;
    if (!animation || !tween) {
        engine::Log::Error(gameObject().name() + ": 精灵动画或者缓动不存在");
        return;
    }
    // The callback belongs to the tween, so it holds handles and checks each one: the animation or
    // the object may be gone when it runs.
    engine::Handle<toolkit::SpriteAnimation> a(animation);
    engine::Handle<toolkit::Tweener> t(tween);
    engine::Handle<engine::GameObject> go(&gameObject());
    tween->onFinished.Add([a, t, go] {
        if (a) a->ResetToBeginning();
        if (t) t->ResetToBeginning();
        // Hidden last, after both are rewound, so the next activation starts from the beginning.
        if (go) go->SetActive(false);
    });
}
