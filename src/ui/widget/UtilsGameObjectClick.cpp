/*
 * Gives an object one click action by way of a CgButton, added when absent. Calling it again
 * replaces the action and the cooldown, but the IsUI choice counts only the first time, because
 * Init runs once per button.
 */
#include "ui/widget/UtilsGameObjectClick.h"

#include "ui/widget/CgButton.h"

void UtilsGameObjectClick::SetOnClick(engine::GameObject* go, Callback<engine::GameObject*> action, bool IsUI,
                                      float clickCd) {
    if (!engine::IsLive(go)) return;
    auto* button = go->GetOrAddComponent<CgButton>();
    button->Init(false, IsUI);
    // Removes every click handler on the button, including those added by other code, so the new
    // action is the only one.
    button->OnClick.Clear();
    button->OnClick.Add(std::move(action));
    button->SetCdSecond(clickCd);
}

void UtilsGameObjectClick::SetOnClick(engine::BoxCollider* collider, Callback<engine::GameObject*> action, bool IsUI,
                                      float clickCd) {
    if (!engine::IsLive(collider)) return;
    SetOnClick(&collider->gameObject(), std::move(action), IsUI, clickCd);
}
