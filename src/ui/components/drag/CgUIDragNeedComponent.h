#pragma once
// The pointer marker: an invisible 10 x 10 widget under the UI root that sits
// under the finger while it is down and far outside the screen otherwise, so
// that drag components can notice it passing over them.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class CgUIDragComponent;

class CgUIDragNeedComponent : public engine::Component {
public:
    static constexpr float kFarAway = 10000;

    CgUIDragNeedComponent() { WantHooks(kUpdate); }

    // The marker, made under the UI root on first use.
    static CgUIDragNeedComponent* inst();
    // Puts `go` back at the far-away local position.
    static void RePosition(engine::GameObject* go);

    bool isDown = false;

protected:
    void Update() override;

private:
    void TouchDragComponents();

    static inline engine::Handle<CgUIDragNeedComponent> _inst;
    // Drag components the marker is over now (entered once per stay).
    std::vector<engine::Handle<CgUIDragComponent>> inside_;
};
