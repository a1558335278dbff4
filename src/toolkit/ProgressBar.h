#pragma once
// A value 0..1 shown by a foreground widget: a filled sprite fills by its
// fill amount, any other widget is drawn up to the value (its draw region),
// and a `thumb` object, when given, sits at the value's end. With
// `numberOfSteps` > 1 the value snaps to that many steps. `onChange` is
// raised after every change.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Notification.h"

namespace toolkit {

class TemplateFields;
class Widget;

class ProgressBar : public engine::Component {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(ProgressBar& progressBar, TemplateFields& fields);

    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    ProgressBar();

    engine::Handle<Widget> foregroundWidget;
    engine::Handle<Widget> backgroundWidget;
    engine::Handle<engine::GameObject> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;
    Notification<ProgressBar&> onChange;

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float alpha() const;
    void SetAlpha(float a);
    // Shows the value on the foreground and thumb.
    void ForceUpdate();

    bool isHorizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }

protected:
    void Awake() override;
    float Snap(float v) const;
    // The widget whose rectangle spans the whole range.
    Widget* RangeWidget() const;

private:
    float value_ = 1.0f;
};

}  // namespace toolkit
