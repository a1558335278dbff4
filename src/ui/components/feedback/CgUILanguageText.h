#pragma once
// Keeps a label in the current language: when enabled after a language
// change, and at once on a change while enabled, it shows the localised
// text of `key` again.
#include <string>

#include "core/GameConfig.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Label.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/Tweener.h"
#include "util/Callback.h"

class CgUILanguageText : public engine::Component {
public:
    CgUILanguageText() { WantHooks(0); }

    int language = -1;  // the language last shown
    std::string key;
    std::string text;

    toolkit::Label* label() const;
    void SetText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Callback<GameConfig::LanguageType> onChange_;
};

// Rewinds and hides a one-shot sprite animation when its tween finishes.
class CgAnimationOnFinishReset : public engine::Component {
public:
    CgAnimationOnFinishReset() { WantHooks(0); }

    engine::Handle<toolkit::SpriteAnimation> ani;
    engine::Handle<toolkit::Tweener> tw;

protected:
    void Awake() override;
};

// Markers without behaviour.
class CgUIDepthComponent : public engine::Component {
public:
    enum class DepthType { Entry = 0, Other = 1 };

    CgUIDepthComponent() { WantHooks(0); }

    int defaultDepth = 0;
    int startDepth = 0;
    DepthType depthType = DepthType::Entry;
    engine::Handle<engine::GameObject> parent;

    void AddChildren() {}
    void ResetAllDepth() {}
    void ResetDepth() {}
};

class VelkUIElement : public engine::Component {
public:
    VelkUIElement() { WantHooks(0); }

    std::string ComponentClassName = "GameObject";
    std::string ComponentName;
};
