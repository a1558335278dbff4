#pragma once
// Greys out an arrow button while its list has nothing more to show on the
// arrow's side, so a press that could not move the list looks like it
// (and the button takes no press). The dimmed look is the Button's disabled
// colour, set in the template.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace toolkit {
class Button;
class ScrollView;
}  // namespace toolkit

class CgUIScrollArrow : public engine::Component {
public:
    enum class Side { Left, Right, Up, Down };

    CgUIScrollArrow() { WantHooks(kLateUpdate); }

    engine::Handle<toolkit::ScrollView> scrollView;
    Side side = Side::Right;
    // Less content than this (design units) past the view counts as none.
    float slack = 1.0f;

    // Whether the list can still scroll towards `side`.
    bool HasMore() const;

protected:
    void LateUpdate() override;

private:
    // Found once: a resting menu asks every frame.
    engine::Handle<toolkit::Button> button_;
};
