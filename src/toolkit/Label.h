#pragma once
// A widget showing text through SDL2_ttf (CJK and Latin with the default
// font). Lines break at the widget's width unless the label resizes
// freely. The text is laid out at its design size and rasterised at the
// screen's pixel size into a cached texture, drawn tinted by the label's
// colour: a frame that changes no text, size, font or effect rasterises
// nothing, and colour or alpha changes never do.
//
// Layout is lazy: changes are applied in the next layout pass (before the
// next drawn frame). Call ProcessText() to read the new size at once.
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/Widget.h"

namespace engine {
class Texture;
}

namespace toolkit {

class TemplateFields;

class Label : public Widget {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Label& label, TemplateFields& fields);

    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right };  // Automatic follows the pivot
    enum class Effect { None, Shadow, Outline };

    Label();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    // The default font when none is set.
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    Overflow overflow() const { return overflow_; }
    void SetOverflow(Overflow o);
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a);
    Effect effect() const { return effect_; }
    void SetEffect(Effect e);
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c);
    // Shadow offset, or outline width (x), in design units.
    glm::vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(glm::vec2 d);
    int spacingY() const { return spacingY_; }
    void SetSpacingY(int s);
    int maxLineCount() const { return maxLineCount_; }  // 0: no limit
    void SetMaxLineCount(int n);

    // Lays the text out now if anything changed (sizes the label for the
    // resizing overflows).
    void ProcessText();
    // Size of the text as laid out, design units.
    glm::ivec2 printedSize();
    // The font size after shrinking to fit.
    int finalFontSize();
    const std::vector<std::string>& lines();

    glm::ivec2 NativeSize() const override;
    void Fill(DrawContext& ctx) override;
    void Describe(nlohmann::ordered_json& out) const override;

protected:
    void OnResize() override;
    void OnEnable() override;

private:
    void MarkLayout();
    void Layout();
    void Raster(int pixelSize, DrawContext& ctx);
    std::shared_ptr<Font> ActiveFont() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 24;
    FontStyle fontStyle_ = FontStyle::Normal;
    Overflow overflow_ = Overflow::ResizeFreely;
    Alignment alignment_ = Alignment::Automatic;
    Effect effect_ = Effect::None;
    Color effectColor_ = colors::black;
    glm::vec2 effectDistance_{1, 1};
    int spacingY_ = 0;
    int maxLineCount_ = 0;

    // Layout at design size.
    bool layoutDirty_ = true;
    bool resizing_ = false;
    std::vector<std::string> lines_;
    glm::ivec2 printed_{0, 0};
    int finalSize_ = 24;

    // Raster cache.
    bool rasterDirty_ = true;
    int rasterPx_ = 0;
    std::uint64_t rasterFrame_ = 0;
    std::shared_ptr<engine::Texture> textTexture_, outlineTexture_;
    int outlinePx_ = 0;
};

}  // namespace toolkit
