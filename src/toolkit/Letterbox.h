#pragma once
// Covers the screen outside its UI root's layout box: on a screen narrower
// than the root's `minAspect` the `top` and `bottom` widgets (plain bars,
// with colliders so that taps there reach nothing) fill the space above and
// below the box; otherwise they are switched off. Put it on an object under
// the root whose panel draws above everything else.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace toolkit {

class TemplateFields;
class UIRoot;
class Widget;

class Letterbox : public engine::Component {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Letterbox& bars, TemplateFields& fields);

    Letterbox();

    engine::Handle<Widget> top, bottom;

    // Sizes and places the bars for the root's current shape. The root calls
    // it in every layout pass; it changes nothing when nothing moved.
    void Fit(const UIRoot& root);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace toolkit
