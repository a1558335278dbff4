#pragma once
// The children both piano windows bind: the close button and the displays
// of the song list and of the key list.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Sprite.h"
#include "ui/window/Window.h"

class PianoWindowAutoProduce : public Window {
public:
    engine::Handle<toolkit::Sprite> btnClose;
    engine::Handle<engine::GameObject> sv;
    engine::Handle<engine::GameObject> svKey;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        BindChild(btnClose, "Panel/Sprite/btnClose");
        BindChild(sv, "sv");
        BindChild(svKey, "svKey");
    }
};
