#pragma once
// A widget showing one sprite of an atlas: simple (stretched to the
// rectangle), sliced (nine slices: the borders keep their size, the middle
// stretches) or filled (a part of it, horizontally, vertically or as a
// clockwise sweep from the top). A missing atlas or sprite draws nothing and
// is logged once.
#include <memory>
#include <string>

#include "toolkit/Widget.h"

namespace toolkit {

class TemplateFields;
class Atlas;
struct AtlasSprite;

class Sprite : public Widget {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Sprite& sprite, TemplateFields& fields);

    enum class Type { Simple, Sliced, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    const std::shared_ptr<Atlas>& atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<Atlas> atlas);
    // Loads an atlas of the resources folder; false (logged once by the
    // loader) when it is missing, leaving the sprite as it was.
    bool SetAtlas(std::string_view path);
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name);
    // The sprite drawn, or nullptr. Its image may not be decoded yet.
    const AtlasSprite* sprite() const;

    Type type() const { return type_; }
    void SetType(Type t);
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    // Fill from the other end (right, top, or anticlockwise).
    bool invert() const { return invert_; }
    void SetInvert(bool i);
    Flip flip() const { return flip_; }
    void SetFlip(Flip f);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool f);

    glm::ivec2 NativeSize() const override;
    void Fill(DrawContext& ctx) override;
    void Describe(nlohmann::ordered_json& out) const override;

private:
    void DrawSliced(DrawContext& ctx, const AtlasSprite& s, const glm::vec4& rect, const glm::vec4& crop);
    void DrawRadial(DrawContext& ctx, const AtlasSprite& s, const glm::vec4& rect, const glm::vec4& crop);

    std::shared_ptr<Atlas> atlas_;
    std::string spriteName_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Horizontal;
    float fillAmount_ = 1.0f;
    bool invert_ = false;
    Flip flip_ = Flip::Nothing;
    bool fillCenter_ = true;
    mutable bool noAtlasLogged_ = false;
};

}  // namespace toolkit
