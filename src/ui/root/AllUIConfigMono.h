#pragma once
// On the UI root, filled in its template: the black screen's panel and
// texture (BlackScreenUIManager) and a battle panel the app does not use.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Panel.h"
#include "toolkit/Texture.h"

class AllUIConfigMono : public engine::Component {
public:
    AllUIConfigMono() { WantHooks(0); }

    engine::Handle<toolkit::Panel> BlackPanel;
    engine::Handle<toolkit::Texture> BlackTexture;
    engine::Handle<toolkit::Panel> BattleUIPanel;
};
