#pragma once
// An on/off switch (check box, or radio button when `group` is not 0: one
// of a group is on at a time). A click flips it; `activeSprite` fades in
// while it is on. `onChange` is raised after every change of the value.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Notification.h"
#include "toolkit/UIEventHandler.h"
#include "toolkit/UIRegistration.h"

namespace toolkit {

class TemplateFields;
class Widget;

class Toggle : public engine::Component, public UIEventHandler {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Toggle& toggle, TemplateFields& fields);

    Toggle();
    ~Toggle() override;

    int group = 0;
    engine::Handle<Widget> activeSprite;
    bool startsActive = false;
    // In a group: whether clicking the one that is on may turn it off.
    bool optionCanBeNone = false;
    bool instantTween = false;
    Notification<Toggle&> onChange;

    bool value() const { return value_; }
    // Sets the value (turning off the others of its group), notifying when it changed.
    void Set(bool on, bool notify = true);

    // The one that is on in a group, or nullptr.
    static Toggle* GetActiveToggle(int group);

    void OnClick() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState(bool instant);

    bool value_ = false;
    UIRegistration registration_;
};

}  // namespace toolkit
