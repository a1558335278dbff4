#pragma once
// A draw layer: draws the widgets below it (down to the next panel) in
// order of widget depth, then tree order. Panels draw in order of their own
// depth. A panel can clip what it draws to a rectangle of its own space
// (scroll views move the object and shift `clipOffset` the other way, so the
// window stays put while the content moves). Its alpha multiplies into
// everything it draws, nested panels included.
#include <array>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "toolkit/UIRegistration.h"

namespace toolkit {

class TemplateFields;

class Panel : public engine::Component {
public:
    static constexpr int kLookupSlot = engine::lookup_slot::kPanel;
    using LookupKind = Panel;

    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Panel& panel, TemplateFields& fields);

    enum class Clipping { None, Clip, SoftClip };

    Panel();
    ~Panel() override;

    int depth() const { return depth_; }
    void SetDepth(int d);
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    float finalAlpha() const;

    Clipping clipping() const { return clipping_; }
    void SetClipping(Clipping c);
    // Centre (x, y) and size (z, w) of the clip rectangle, own space.
    const glm::vec4& baseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(const glm::vec4& r);
    const glm::vec2& clipOffset() const { return clipOffset_; }
    void SetClipOffset(glm::vec2 o);
    // Soft edges are drawn hard; the softness still narrows the area that
    // scroll views keep their content in.
    glm::vec2 clipSoftness{0, 0};
    bool hasClipping() const { return clipping_ != Clipping::None; }
    // The clip rectangle with its offset: centre and size, own space.
    glm::vec4 finalClipRegion() const;
    // Corners of the clip rectangle, or of the visible screen when the
    // panel does not clip: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> worldCorners() const;

    // The panel drawing this object (itself included), or nullptr.
    static Panel* Find(const engine::GameObject& go);
    Panel* parentPanel() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int depth_ = 0;
    float alpha_ = 1.0f;
    Clipping clipping_ = Clipping::None;
    glm::vec4 baseClipRegion_{0, 0, 300, 200};
    glm::vec2 clipOffset_{0, 0};
    UIRegistration registration_;
};

}  // namespace toolkit
