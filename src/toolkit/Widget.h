#pragma once
// The base of everything drawn: a rectangle of `width` x `height` design
// units around the object's position, placed by its pivot, with a depth
// (order within its panel), a colour and an alpha. A plain Widget draws
// nothing; it sizes and groups (its alpha multiplies into the widgets below
// it). Widgets are drawn by the nearest Panel above them.
//
// Anchors pin the widget's edges to another object's rectangle (its widget,
// or its position when it has none) or to the screen; they are applied in
// the layout pass before each drawn frame and whenever set.
#include <array>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Color.h"

namespace engine {
class GameObject;
}

namespace toolkit {

class TemplateFields;
class DrawContext;
class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// (0..1, 0..1) with y up: TopLeft is (0, 1), Center (0.5, 0.5).
glm::vec2 PivotOffset(Pivot p);

struct AnchorPoint {
    // The object whose rectangle the edge follows; none with `toScreen`
    // false leaves the edge free.
    engine::Handle<engine::GameObject> target;
    bool toScreen = false;  // follow the visible screen instead of a target
    float relative = 0;     // 0 left/bottom edge of the target ... 1 right/top
    float absolute = 0;     // design units added
    bool isSet() const { return toScreen || static_cast<bool>(target); }
};

class Widget : public engine::Component {
public:
    static constexpr int kLookupSlot = engine::lookup_slot::kWidget;
    using LookupKind = Widget;

    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Widget& widget, TemplateFields& fields);

    Widget();
    ~Widget() override;

    int width() const { return width_; }
    int height() const { return height_; }
    // On an anchored widget these keep the pivot point and move the anchors.
    void SetWidth(int w);
    void SetHeight(int h);
    void SetDimensions(int w, int h);

    Pivot pivot() const { return pivot_; }
    glm::vec2 pivotOffset() const { return PivotOffset(pivot_); }
    // Keeps the rectangle where it is by moving the object.
    void SetPivot(Pivot p);

    int depth() const { return depth_; }
    void SetDepth(int d);
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    // Alpha with every widget and panel above multiplied in.
    float finalAlpha() const;

    // The part of the rectangle drawn, (xMin, yMin, xMax, yMax) in 0..1.
    const glm::vec4& drawRegion() const { return drawRegion_; }
    void SetDrawRegion(const glm::vec4& r);

    // Fit the box collider on this object to the rectangle on every resize.
    bool autoResizeBoxCollider = true;
    void ResizeCollider();

    // (xMin, yMin, xMax, yMax) in the object's own space.
    glm::vec4 localRect() const;
    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<glm::vec3, 4> worldCorners() const;
    glm::vec3 worldCenter() const;

    // Size of the content (sprite, texture, text) in design units.
    virtual glm::ivec2 NativeSize() const { return {width_, height_}; }
    void MakePixelPerfect();

    // --- anchors ---
    AnchorPoint leftAnchor, bottomAnchor, rightAnchor, topAnchor;
    // All four edges to the target's rectangle, keeping the current offsets.
    void SetAnchor(engine::GameObject* target);
    // Edges at the target's edges plus offsets (design units).
    void SetAnchor(engine::GameObject* target, float left, float bottom, float right, float top);
    // Edges at the visible screen's edges plus offsets.
    void AnchorToScreen(float left, float bottom, float right, float top);
    // Any of the four edges (an unset point leaves that edge free).
    void SetAnchors(const AnchorPoint& left, const AnchorPoint& bottom, const AnchorPoint& right,
                    const AnchorPoint& top);
    void ClearAnchors();
    bool isAnchored() const;
    // Applies the anchors now (the layout pass calls this before drawing).
    void UpdateAnchors();
    // Moves the widget; anchored edges move with it.
    void MoveRect(glm::vec2 delta);

    // Nearest panel on this object or above; nullptr when none.
    Panel* panel() const;

    // Draws the content; the plain widget draws nothing.
    virtual void Fill(DrawContext& /*ctx*/) {}
    // Adds the visible state for automation dumps (text, sprite, ...).
    virtual void Describe(nlohmann::ordered_json& out) const;

protected:
    Widget(int w, int h);
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnResize() {}
    void Changed() const;  // something visible changed
    // Sets the size without moving anchors (anchors and layout use it).
    void SetSizeRaw(int w, int h);

private:
    void RefreshAnchorRegistration();
    // Edge positions implied by the anchors, in the parent's space.
    bool AnchorEdges(glm::vec4& edges, glm::bvec4& set) const;
    void ShiftAnchors(float dl, float db, float dr, float dt);

    int width_ = 100, height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    Color color_ = colors::white;
    glm::vec4 drawRegion_{0, 0, 1, 1};
    bool anchorRegistered_ = false;
};

}  // namespace toolkit
