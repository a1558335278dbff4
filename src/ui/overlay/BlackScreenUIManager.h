#pragma once
// The black screen on the top layer: a full-screen texture that fades from
// clear to black over a given time, then the layer goes away. The app
// registers it and never fades it.
#include <memory>

#include "core/CgUpdateCompenent.h"
#include "engine/Handle.h"
#include "toolkit/Panel.h"
#include "toolkit/Texture.h"
#include "ui/root/CgUIPanelBase.h"

class BlackScreenUIManager : public CgUIPanelBase {
public:
    static constexpr const char* Panle_Name = "BlackScreenUI";

    static BlackScreenUIManager& inst() { return Instance<BlackScreenUIManager>(); }
    BlackScreenUIManager();

    engine::Handle<toolkit::Texture> _tex;
    engine::Handle<toolkit::Panel> _pan;
    engine::Handle<CgUpdateCompenent> blackComponent;
    float curBlackTime = 0;
    float blackTime = 0;

    std::string GetParentName() const override { return "AllUI/BlackScreenUI"; }
    // The black panel's object once the panel is known.
    engine::GameObject* parent() override;
    // Fades to black over `second` seconds of fixed steps.
    void BlackScreen(float second);
    // Switches the black panel off.
    void ShowScreen();

private:
    void FadeStep();
};
