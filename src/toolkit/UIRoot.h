#pragma once
// The scaling root of the UI: a design space of `manualWidth` x
// `manualHeight` units (1280 x 720), y up, origin at the centre, fitted to
// the screen (by default the height fills the screen and the width follows
// its aspect; FitBoth keeps the whole design area on every screen shape).
// The root keeps its own transform at scale 1; it sets the orthographic size
// of the UI cameras below it, so one design unit is screen height / 720
// pixels at 16:9.
//
// The layout box is the part of the screen that screen anchors pin to: the
// whole screen, less the bottom band, and on a screen narrower than
// `minAspect` (a portrait window) a centred box of that shape, with a
// Letterbox covering the rest.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/UIRegistration.h"

namespace engine {
class World;
}

namespace toolkit {

class Letterbox;
class TemplateFields;
class UICamera;

class UIRoot : public engine::Component {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(UIRoot& root, TemplateFields& fields);

    enum class Scaling { FitHeight, FitWidth, FitBoth };

    UIRoot();
    ~UIRoot() override;

    int manualWidth = 1280;
    int manualHeight = 720;
    Scaling scaling = Scaling::FitHeight;
    // Design units kept free below the design area (an ad banner's band): the
    // screen then shows the design height plus this, the design area sits
    // above the band, and screen anchors pin to the area above it.
    float bottomReserve = 0;
    // Narrowest shape (width / height) the layout fills; 0: any.
    float minAspect = 0;

    void SetBottomReserve(float units);
    // Design units shown on the screen's height and width.
    float activeHeight() const;
    glm::vec2 visibleSize() const;
    // Design units per screen pixel.
    float pixelSizeAdjustment() const;
    // Height of the layout box in design units, the bottom band included.
    float layoutHeight() const;
    // Where the cameras look, in design units up from the root's centre:
    // down, when needed, so that the design area stays above the band.
    float cameraShift() const;
    // Top and bottom of the layout box less the band, as fractions of the
    // screen's height from its top edge.
    glm::vec2 layoutRows() const;
    // The bars a letterbox draws beside the layout box (Letterbox.h).
    void SetLetterbox(Letterbox* bars);
    // Sets the orthographic size of the UI cameras below (layout pass).
    void UpdateScale();
    // Fits one camera below this root to it (a camera being enabled).
    void Fit(UICamera& camera) const;

    // A UI root object named `name` with a UI camera child "Camera" and a
    // panel, the usual start of a UI tree built in code.
    static UIRoot* Create(engine::World& world, const std::string& name = "UIRoot");
    // The root above `go`, or nullptr.
    static UIRoot* Find(const engine::GameObject& go);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(UICamera& camera, float size, float shift) const;

    UIRegistration registration_;
    engine::Handle<Letterbox> letterbox_;
};

}  // namespace toolkit
