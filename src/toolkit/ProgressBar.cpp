/*
 * Turns a number from 0 to 1 into what a bar shows. SetValue() clamps and snaps the number, and
 * ForceUpdate() then pushes it to the foreground and the thumb before listeners hear of it. Public
 * fields such as the fill direction are plain data, so changing one at run time needs a
 * ForceUpdate() call to show.
 */
#include "toolkit/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "toolkit/Sprite.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/Widget.h"

namespace toolkit {

ProgressBar::ProgressBar() { WantHooks(0); }

// The starting value has to be pushed once here, as SetValue() skips a value equal to the stored
// one.
void ProgressBar::Awake() { ForceUpdate(); }

float ProgressBar::Snap(float v) const {
    // NaN and both infinities become 0, so positive infinity does not mean a full bar.
    v = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    if (numberOfSteps > 1) {
        // N steps include both ends, so there are N - 1 gaps. With 5 steps, 0.6 * 4 = 2.4 rounds
        // to 2 and gives 0.5.
        float n = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * n) / n;
    }
    return v;
}

void ProgressBar::SetValue(float v, bool notify) {
    v = Snap(v);
    // Compared after snapping, so a drag within one step raises no change.
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    if (notify) onChange.Invoke(*this);
}

Widget* ProgressBar::RangeWidget() const {
    if (Widget* w = foregroundWidget.Get()) return w;
    if (Widget* w = backgroundWidget.Get()) return w;
    return gameObject().GetComponent<Widget>();
}

float ProgressBar::alpha() const {
    // SetAlpha() writes to both widgets; the foreground's value stands for the pair.
    if (Widget* w = foregroundWidget.Get()) return w->alpha();
    if (Widget* w = backgroundWidget.Get()) return w->alpha();
    return 1.0f;
}

void ProgressBar::SetAlpha(float a) {
    if (Widget* w = foregroundWidget.Get()) w->SetAlpha(a);
    if (Widget* w = backgroundWidget.Get()) w->SetAlpha(a);
}

void ProgressBar::ForceUpdate() {
    if (Widget* fg = foregroundWidget.Get()) {
        auto* sprite = dynamic_cast<Sprite*>(fg);
        if (sprite && sprite->type() == Sprite::Type::Filled) {
            // A radial sprite keeps its own direction and inversion; the others take theirs from
            // the bar.
            if (sprite->fillDirection() != Sprite::FillDirection::Radial360) {
                sprite->SetFillDirection(isHorizontal() ? Sprite::FillDirection::Horizontal
                                                        : Sprite::FillDirection::Vertical);
                sprite->SetInvert(isInverted());
            }
            sprite->SetFillAmount(value_);
        } else {
            // The region is in fractions of the widget: at value 0.25, RightToLeft starts it at x
            // = 0.75 and keeps the right quarter.
            glm::vec4 r{0, 0, 1, 1};
            switch (fillDirection) {
                case FillDirection::LeftToRight: r.z = value_; break;
                case FillDirection::RightToLeft: r.x = 1 - value_; break;
                case FillDirection::BottomToTop: r.w = value_; break;
                case FillDirection::TopToBottom: r.y = 1 - value_; break;
            }
            fg->SetDrawRegion(r);
        }
    }
    engine::GameObject* t = thumb.Get();
    Widget* range = RangeWidget();
    // A thumb on the range widget's own object would move the very rectangle it is measured from.
    if (t && range && t != &range->gameObject()) {
        glm::vec4 r = range->localRect();
        // On a range of 0..200, value 0.25 puts the thumb at x = 50, or at 150 when inverted.
        float f = isInverted() ? 1 - value_ : value_;
        glm::vec3 local = isHorizontal() ? glm::vec3(r.x + (r.z - r.x) * f, (r.y + r.w) * 0.5f, 0)
                                         : glm::vec3((r.x + r.z) * 0.5f, r.y + (r.w - r.y) * f, 0);
        glm::vec3 world = range->transform().TransformPoint(local);
        glm::vec3 pos = t->transform().parent() ? t->transform().parent()->InverseTransformPoint(world) : world;
        // The thumb keeps its own z, so moving it along the bar can't change its depth in space.
        pos.z = t->transform().localPosition().z;
        t->transform().SetLocalPosition(pos);
    }
}

void ProgressBar::BindTemplateFields(ProgressBar& b, TemplateFields& f) {
    f.ReadRef("foreground", b.foregroundWidget);
    f.ReadRef("background", b.backgroundWidget);
    f.ReadRef("thumb", b.thumb);
    f.Read("fillDirection", b.fillDirection,
           {{"LeftToRight", ProgressBar::FillDirection::LeftToRight},
            {"RightToLeft", ProgressBar::FillDirection::RightToLeft},
            {"BottomToTop", ProgressBar::FillDirection::BottomToTop},
            {"TopToBottom", ProgressBar::FillDirection::TopToBottom}});
    f.Read("numberOfSteps", b.numberOfSteps);
    float v = b.value();
    // Read after numberOfSteps, so the value snaps to the template's steps.
    if (f.Read("value", v)) b.SetValue(v, false);
}

}  // namespace toolkit
