#pragma once
// Keeps its object at a side or corner of the screen (or of a container
// widget), moved by `relativeOffset` (fractions of the screen) and
// `pixelOffset` (design units). Updated in every layout pass, so it follows
// window resizes.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/UIRegistration.h"

namespace toolkit {

class TemplateFields;
class Widget;

class Anchor : public engine::Component {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Anchor& anchor, TemplateFields& fields);

    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Anchor();
    ~Anchor() override;

    Side side = Side::Center;
    glm::vec2 relativeOffset{0, 0};
    glm::vec2 pixelOffset{0, 0};
    engine::Handle<Widget> container;

    // Places the object now.
    void UpdatePosition();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UIRegistration registration_;
};

}  // namespace toolkit
