/*
 * Fades a texture in by hanging a step function on a temporary update component. BlackScreen shows
 * the panel and starts the fade, and FadeStep raises the alpha until the time is up, then hides
 * the panel and destroys the component. Both handles come from the UI config, and without either
 * no fade starts.
 */
#include "ui/overlay/BlackScreenUIManager.h"

#include "assets/AssetManager.h"
#include "core/GameConfig.h"
#include "engine/Log.h"
#include "ui/root/AllUIConfigMono.h"
#include "ui/root/AllUIManager.h"

BlackScreenUIManager::BlackScreenUIManager() : CgUIPanelBase("BlackScreenUIManager") {
    if (AllUIConfigMono* config = AllUIManager::ConfigMono()) {
        _tex = config->BlackTexture;
        _pan = config->BlackPanel;
    }
}

engine::GameObject* BlackScreenUIManager::parent() {
    if (_pan) return &_pan->gameObject();
    return CgUIPanelBase::parent();
}

void BlackScreenUIManager::BlackScreen(float second) {
    if (!_pan) {
        engine::Log::Error("panel is null???");
        return;
    }
    if (!_tex) {
        engine::Log::Error("texture is null???");
        return;
    }
    _pan->gameObject().SetActive(true);
    _tex->SetAlpha(0);
    // A call during a running fade reuses the component and starts again from clear.
    if (!blackComponent) blackComponent = CgUpdateCompenent::Create("blackScreen");
    curBlackTime = 0;
    blackTime = second;
    blackComponent->OnFixedUpdate = [this] { FadeStep(); };
}

void BlackScreenUIManager::FadeStep() {
    curBlackTime += GameConfig::FixedDetalTime();
    if (blackTime <= curBlackTime) {
        if (_pan) _pan->gameObject().SetActive(false);
        if (blackComponent) {
            blackComponent->OnFixedUpdate = nullptr;
            AssetManager::Destroy(&blackComponent->gameObject());
        }
        blackComponent.Reset();
        return;
    }
    // Half a second into a 2-second fade the alpha is 0.25.
    if (_tex) _tex->SetAlpha(curBlackTime / blackTime);
}

void BlackScreenUIManager::ShowScreen() {
    if (_pan) _pan->gameObject().SetActive(false);
}
