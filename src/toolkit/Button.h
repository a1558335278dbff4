#pragma once
// A clickable widget with looks for its states: the target widget (this
// object's by default) takes the hover, pressed or disabled colour and, when
// given, sprite, fading over `duration`; `pressedScale` makes it give way
// under the finger. A disabled button ignores the pointer and draws greyed.
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Color.h"
#include "toolkit/Notification.h"
#include "toolkit/UIEventHandler.h"

namespace toolkit {

class TemplateFields;
class Widget;

class Button : public engine::Component, public UIEventHandler {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Button& button, TemplateFields& fields);

    enum class State { Normal, Hover, Pressed, Disabled };

    Button();

    engine::Handle<engine::GameObject> tweenTarget;  // none: this object
    Color hover{0.88f, 0.92f, 1.0f, 1.0f};
    Color pressed{0.72f, 0.76f, 0.84f, 1.0f};
    Color disabledColor{0.78f, 0.79f, 0.83f, 1.0f};
    float duration = 0.15f;
    std::string hoverSprite, pressedSprite, disabledSprite;  // empty: keep the sprite
    glm::vec3 pressedScale{1.0f};
    glm::vec3 hoverScale{1.0f};
    Notification<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    State state() const { return state_; }
    void SetState(State s, bool instant);
    // The colour of the normal state (taken from the target when first needed).
    const Color& defaultColor();
    void SetDefaultColor(const Color& c);

    void OnPress(bool down) override;
    void OnClick() override;
    void OnHover(bool over) override;
    void OnDragStart() override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Widget* Target() const;
    void CaptureDefaults();

    bool interactable_ = true;
    State state_ = State::Normal;
    bool captured_ = false;
    Color normalColor_ = colors::white;
    std::string normalSprite_;
    glm::vec3 normalScale_{1.0f};
    bool over_ = false;
};

}  // namespace toolkit
