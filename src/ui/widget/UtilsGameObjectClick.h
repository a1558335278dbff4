#pragma once
// The click binding of the scene-object utilities. It lives here, beside the
// button component it attaches, because the utilities sit below the UI.
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "util/Callback.h"

class UtilsGameObjectClick {
public:
    // Gives the object a CgButton (added when missing), initialises it for UI
    // (or scene) events, makes `action` its only click action and guards it
    // against repeats within `clickCd` seconds. Nothing for a missing object.
    static void SetOnClick(engine::GameObject* go, Callback<engine::GameObject*> action, bool IsUI = true,
                           float clickCd = 0.5f);
    static void SetOnClick(engine::BoxCollider* collider, Callback<engine::GameObject*> action, bool IsUI = true,
                           float clickCd = 0.5f);
};
