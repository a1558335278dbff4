#pragma once
// One hand picture of the subtraction game: its finger labels and one mark
// object per raised finger, in finger order (set in the template).
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "toolkit/Label.h"

class GameFingerComponent : public engine::Component {
public:
    std::vector<engine::Handle<toolkit::Label>> texts;
    std::vector<engine::Handle<engine::GameObject>> subObjs;

    // Hides every label and every mark.
    void Reset();
    // Shows the marks of the first `count` fingers (at most every mark).
    void ShowSub(int count);
    // Marks shown now.
    int ShownSubs() const;
};
