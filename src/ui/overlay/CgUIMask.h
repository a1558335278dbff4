#pragma once
// The full-screen touch blocker: an instance of "UI/UIMask" (a box collider
// on a widget) under the UI root, scaled to cover the screen in either
// orientation. Without its template a plain blocker is built in code.
#include <string>

#include "engine/BoxCollider.h"
#include "engine/Handle.h"
#include "ui/base/CgDisplay.h"

class CgUIMask : public CgDisplay {
public:
    static constexpr float DEFAULT_PIXEL = 30;
    static constexpr const char* DEFAULT_PATH = "UI/UIMask";

    CgUIMask();

    engine::Handle<engine::BoxCollider> collider;

    void setURL(const std::string& _url) override;
    // Wraps `dis` and gives it a box collider when it has none; nothing for nothing.
    void setDisplay(engine::GameObject* dis) override;
    // Collider (30, 30, 1), scale (w / 30, w / 30, 1) with w the larger side
    // of the screen in design units. Called again each time the mask comes out.
    void OnResize();
    // Scale (x / 30, y / 30, 1) x 1.2.
    void SetSize(float x, float y);
    // The blocker, made from "UI/UIMask" first when there is none.
    engine::GameObject* Display();

private:
    engine::GameObject* BuildPlainMask();
};
