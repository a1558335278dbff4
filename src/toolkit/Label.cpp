/*
 * Lays text out in design units, rasterises it at screen pixel size and draws the cached textures.
 * Setters only store a value and mark what it outdates: MarkLayout for changes that move line
 * breaks or sizes, rasterDirty_ alone for those that alter just the pixels. Layout then fills
 * lines_, printed_ and finalSize_, from which Raster builds the text and outline textures. Fill
 * runs whichever of the two steps is still due, so it can draw without an earlier ProcessText
 * call.
 */
#include "toolkit/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Texture.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Quads.h"
#include "toolkit/TemplateFields.h"
#include "toolkit/TextLayout.h"
#include "toolkit/UISystem.h"

namespace toolkit {
namespace {
// Limits only the shrinking in Layout; a label set to a smaller size keeps it.
constexpr int kMinFontSize = 4;
// Caps both the font size that can be set and the pixel size of a raster.
constexpr int kMaxFontSize = 512;
// A label shown at a changing scale is rasterised again at most this often.
constexpr std::uint64_t kRescaleFrames = 6;

// Without an engine the frame stays 0, so no time seems to pass between rasters.
std::uint64_t FrameNow() {
    auto* e = engine::Engine::Current();
    return e ? e->clock().frameCount() : 0;
}
}  // namespace

Label::Label() : Widget(0, 0) {}

std::shared_ptr<Font> Label::ActiveFont() const {
    // Without the font engine (logic tests, fuzzing) there is nothing to open.
    if (!TTF_WasInit()) return font_;
    // The choice depends on the text as well as the set font, so Layout and Raster ask for it anew
    // instead of storing it.
    return Font::ForText(text_, font_);
}

// New line breaks or sizes outdate the texture as well, so both flags are set. Queuing gets the
// label laid out in the next pass even if nobody calls ProcessText.
void Label::MarkLayout() {
    layoutDirty_ = true;
    rasterDirty_ = true;
    UISystem::Get().QueueLabel(this);
    Changed();
}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayout();
}
void Label::SetFontSize(int size) {
    // Clamped before the comparison, so setting the same out-of-range size again changes nothing.
    // The comma keeps both the assignment and MarkLayout under the if, as in the setters below.
    size = std::clamp(size, 1, kMaxFontSize);
    if (size != fontSize_) fontSize_ = size, MarkLayout();
}
void Label::SetFont(std::shared_ptr<Font> font) {
    if (font != font_) font_ = std::move(font), MarkLayout();
}
void Label::SetFontStyle(FontStyle s) {
    if (s != fontStyle_) fontStyle_ = s, MarkLayout();
}
void Label::SetOverflow(Overflow o) {
    if (o != overflow_) overflow_ = o, MarkLayout();
}
void Label::SetAlignment(Alignment a) {
    // Alignment leaves the line breaks alone, but the offset of each line is part of the texture,
    // so that must be made again.
    if (a != alignment_) alignment_ = a, rasterDirty_ = true, Changed();
}
void Label::SetEffect(Effect e) {
    if (e != effect_) effect_ = e, rasterDirty_ = true, Changed();
}
void Label::SetEffectColor(const Color& c) {
    // The colour is applied when drawing, so neither layout nor raster is outdated.
    if (c != effectColor_) effectColor_ = c, Changed();
}
void Label::SetEffectDistance(glm::vec2 d) {
    d = glm::clamp(d, glm::vec2(-64), glm::vec2(64));
    // The x distance sets the outline's thickness, which is baked into its texture.
    if (d != effectDistance_) effectDistance_ = d, rasterDirty_ = true, Changed();
}
void Label::SetSpacingY(int s) {
    s = std::clamp(s, -256, 256);
    if (s != spacingY_) spacingY_ = s, MarkLayout();
}
void Label::SetMaxLineCount(int n) {
    // Negative counts become 0, which means no limit.
    n = std::max(n, 0);
    if (n != maxLineCount_) maxLineCount_ = n, MarkLayout();
}

void Label::OnEnable() {
    Widget::OnEnable();
    // The dirty flag alone queues nothing, so a layout still pending is queued again here.
    if (layoutDirty_) UISystem::Get().QueueLabel(this);
}

void Label::OnResize() {
    // The wrapping width changed (resizing ourselves does not count).
    if (!resizing_ && overflow_ != Overflow::ResizeFreely) MarkLayout();
}

void Label::ProcessText() {
    if (layoutDirty_) Layout();
}
glm::ivec2 Label::printedSize() {
    ProcessText();
    return printed_;
}
int Label::finalFontSize() {
    ProcessText();
    return finalSize_;
}
const std::vector<std::string>& Label::lines() {
    ProcessText();
    return lines_;
}

// Being const, this cannot lay out: it gives the size from the last layout, and 0 x 0 before the
// first. Call ProcessText first when a change may be pending.
glm::ivec2 Label::NativeSize() const { return printed_; }

void Label::Layout() {
    // Cleared first, so that a change made while the label resizes below can mark it again.
    layoutDirty_ = false;
    rasterDirty_ = true;
    lines_.clear();
    printed_ = {0, 0};
    finalSize_ = fontSize_;
    auto font = ActiveFont();
    const bool wraps = overflow_ != Overflow::ResizeFreely;
    // 0 asks for no wrapping.
    const int maxW = wraps ? width() : 0;
    TTF_Font* f = font ? font->Get(fontSize_, 0, fontStyle_) : nullptr;
    if (!text_.empty()) {
        if (!f) {
            // No font engine (logic tests): a rough size so layout still works.
            std::size_t start = 0;
            int longest = 0, count = 0;
            while (true) {
                std::size_t nl = text_.find('\n', start);
                std::string line = text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
                longest = std::max(longest, static_cast<int>(line.size()));
                lines_.push_back(line);
                ++count;
                if (nl == std::string::npos) break;
                start = nl + 1;
            }
            // Half the font size per byte of the longest line: "ab\nabcd" at size 24 without
            // spacing gives 4 * 24 / 2 = 48 wide and 2 * 24 = 48 high. Neither the widget's width
            // nor the line limit counts here.
            printed_ = {longest * fontSize_ / 2, count * (fontSize_ + spacingY_)};
        } else {
            TextLines laid = BreakLines(f, text_, maxW, maxLineCount_, spacingY_);
            if (overflow_ == Overflow::ShrinkContent) {
                while (finalSize_ > kMinFontSize && (laid.height > height() || laid.width > width())) {
                    // Steps of a twelfth, at least 1, keep the number of attempts low for large
                    // fonts: 48 goes to 44, 41, 38 and so on. The text is broken anew at each
                    // size, since smaller glyphs fit more on a line. At kMinFontSize the loop ends
                    // even if the text is still too large.
                    finalSize_ = std::max(kMinFontSize, finalSize_ - std::max(1, finalSize_ / 12));
                    TTF_Font* smaller = font->Get(finalSize_, 0, fontStyle_);
                    if (!smaller) break;
                    laid = BreakLines(smaller, text_, maxW, maxLineCount_, spacingY_);
                }
            } else if (overflow_ == Overflow::ClampContent && laid.lineSkip > 0 && laid.height > height()) {
                TTF_Font* used = font->Get(finalSize_, 0, fontStyle_);
                // The first line takes the full font height and each further one a line skip. A
                // height of 100 with font height 30 and skip 28 gives 70 / 28 + 1 = 3 lines, 86
                // high. One line stays even when the widget is lower than that.
                int fit = std::max(1, (height() - TTF_FontHeight(used)) / laid.lineSkip + 1);
                if (fit < static_cast<int>(laid.lines.size())) {
                    laid.lines.resize(static_cast<std::size_t>(fit));
                    laid.height = TTF_FontHeight(used) + (fit - 1) * laid.lineSkip;
                }
            }
            lines_ = std::move(laid.lines);
            printed_ = {laid.width, laid.height};
        }
    }
    // SetDimensions can come back through OnResize, which would mark the layout dirty again and,
    // with ResizeHeight, repeat it without end.
    resizing_ = true;
    // Through SetDimensions, so anchors of an anchored label agree with the new size.
    if (overflow_ == Overflow::ResizeFreely)
        SetDimensions(printed_.x, printed_.y);
    else if (overflow_ == Overflow::ResizeHeight)
        SetDimensions(width(), printed_.y);
    resizing_ = false;
    Changed();
}

void Label::Raster(int px, DrawContext& ctx) {
    // Cleared even if no texture results; Fill tries again then because textTexture_ is null.
    rasterDirty_ = false;
    rasterPx_ = px;
    rasterFrame_ = FrameNow();
    textTexture_.reset();
    outlineTexture_.reset();
    outlinePx_ = 0;
    auto font = ActiveFont();
    TTF_Font* f = font ? font->Get(px, 0, fontStyle_) : nullptr;
    if (!f || lines_.empty()) return;
    // Scales design units to this raster. From size 24 to 36 pixels k is 1.5, so a spacing of 4
    // becomes 6 pixels. The size after shrinking is the base, as lines_ was broken at that size.
    const float k = static_cast<float>(px) / static_cast<float>(std::max(finalSize_, 1));
    const int spacing = static_cast<int>(std::lround(static_cast<float>(spacingY_) * k));
    TextAlign align = TextAlign::Left;
    Alignment a = alignment_;
    if (a == Alignment::Automatic) {
        // The same cut-offs as in Fill, and they must agree: here they align lines within the
        // texture, there they place the texture in the widget.
        float po = pivotOffset().x;
        a = po < 0.25f ? Alignment::Left : po > 0.75f ? Alignment::Right : Alignment::Center;
    }
    if (a == Alignment::Center) align = TextAlign::Center;
    if (a == Alignment::Right) align = TextAlign::Right;
    if (SDL_Surface* s = RenderLines(f, lines_, align, spacing)) {
        textTexture_ = engine::Texture::FromSurface(s);
        if (textTexture_) textTexture_->name = "label " + gameObject().name();
    }
    if (effect_ == Effect::Outline) {
        // At least one pixel, so a thin outline does not vanish at a small scale.
        outlinePx_ = std::max(1, static_cast<int>(std::lround(std::abs(effectDistance_.x) * k)));
        if (TTF_Font* fo = font->Get(px, outlinePx_, fontStyle_)) {
            // Same baselines as the plain text although the outlined face is taller.
            const int spacingO = spacing + TTF_FontLineSkip(f) - TTF_FontLineSkip(fo);
            if (SDL_Surface* s = RenderLines(fo, lines_, align, spacingO))
                outlineTexture_ = engine::Texture::FromSurface(s);
        }
    }
    if (ctx.stats) ++ctx.stats->labelsRasterised;
}

void Label::Fill(DrawContext& ctx) {
    if (layoutDirty_) Layout();
    if (lines_.empty()) return;
    const float ppu = ctx.pixelsPerUnit();
    // The scale is a divisor below, and text this small would not be visible.
    if (ppu <= 0.01f) return;
    const int desired = std::clamp(static_cast<int>(std::lround(static_cast<float>(finalSize_) * ppu)), 1, kMaxFontSize);
    // A missing texture is tried again on each draw, whatever the flag says.
    if (rasterDirty_ || !textTexture_) {
        Raster(desired, ctx);
    } else if (desired != rasterPx_) {
        // Scaling (a tween): draw the old texture scaled, rasterise again now and then.
        if (FrameNow() - rasterFrame_ >= kRescaleFrames)
            Raster(desired, ctx);
        else
            engine::Engine::NotifyVisualChange();
    }
    if (!textTexture_) return;
    // Texture pixels to design units, so an exact raster maps pixel to pixel.
    const float unit = static_cast<float>(desired) / static_cast<float>(rasterPx_) / ppu;
    const float bw = static_cast<float>(textTexture_->Width()) * unit;
    const float bh = static_cast<float>(textTexture_->Height()) * unit;
    const glm::vec4 rect = localRect();
    const glm::vec2 po = pivotOffset();
    Alignment a = alignment_;
    if (a == Alignment::Automatic) a = po.x < 0.25f ? Alignment::Left : po.x > 0.75f ? Alignment::Right : Alignment::Center;
    float x = a == Alignment::Left ? rect.x : a == Alignment::Right ? rect.z - bw : (rect.x + rect.z - bw) * 0.5f;
    // Vertical placement follows the pivot alone: near the top the block hangs from the upper
    // edge, near the bottom it stands on the lower one, otherwise it is centred.
    float y = po.y > 0.75f ? rect.w - bh : po.y < 0.25f ? rect.y : (rect.y + rect.w - bh) * 0.5f;
    // Snap the block to whole pixels so glyphs stay crisp.
    glm::vec2 s = ctx.ToScreen({x, y + bh});
    glm::vec2 snapped = glm::round(s);
    // The top-left corner is what gets snapped. Screen y runs down while y here runs up, hence the
    // opposite signs.
    x += (snapped.x - s.x) / ppu;
    y -= (snapped.y - s.y) / ppu;
    // Clamped text is cropped against the widget's rectangle, the other modes against the text
    // block, which may reach beyond the widget.
    const glm::vec4 crop = overflow_ == Overflow::ClampContent ? RegionOf(rect, drawRegion())
                                                                : RegionOf({x, y, x + bw, y + bh}, drawRegion());
    auto draw = [&](const std::shared_ptr<engine::Texture>& texture, glm::vec2 offset, const Color& c) {
        const engine::Texture& tex = *texture;
        // Placed by the top-left corner: the outline texture is taller than the text.
        const float top = y + bh + offset.y;
        glm::vec4 q{x + offset.x, top - static_cast<float>(tex.Height()) * unit,
                    x + offset.x + static_cast<float>(tex.Width()) * unit, top};
        SDL_Rect src{0, 0, tex.Width(), tex.Height()};
        // Quad and source rectangle are cropped together, and nothing is drawn when no part
        // remains.
        if (CropQuad(q, src, crop)) ctx.Quad(texture, src, q, c);
    };
    Color effect = effectColor_;
    // The effect colour does not include the widget's alpha, so it is multiplied in to let the
    // effect fade with the text.
    effect.a *= alpha();
    // Drawn before the text, so it lies beneath. A positive y distance moves the shadow down, and
    // it reuses the text's texture.
    if (effect_ == Effect::Shadow) draw(textTexture_, {effectDistance_.x, -effectDistance_.y}, effect);
    if (effect_ == Effect::Outline && outlineTexture_) {
        // The outlined glyphs start outlinePx_ pixels further in from the left and top, so the
        // texture moves up and left by that much to sit around the text.
        const float o = static_cast<float>(outlinePx_) * unit;
        draw(outlineTexture_, {-o, o}, effect);
    }
    draw(textTexture_, {0, 0}, color());
}

// Reports the font size as set, not the shrunk one, and triggers no layout.
void Label::Describe(nlohmann::ordered_json& out) const {
    out["text"] = text_;
    out["fontSize"] = fontSize_;
    Widget::Describe(out);
}

// Values go through a local and the setter, so clamping and dirty marking apply as for any other
// change. A setter runs only when Read reports a value, which leaves the label's other settings as
// they were.
void Label::BindTemplateFields(Label& l, TemplateFields& f) {
    std::string text;
    if (f.Read("text", text)) l.SetText(text);
    int size = l.fontSize();
    if (f.Read("fontSize", size)) l.SetFontSize(size);
    std::shared_ptr<Font> font;
    if (f.ReadAsset("font", font)) l.SetFont(font);
    FontStyle style = l.fontStyle();
    if (f.Read("fontStyle", style, {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold},
                                    {"Italic", FontStyle::Italic}, {"BoldItalic", FontStyle::BoldItalic}}))
        l.SetFontStyle(style);
    Label::Overflow overflow = l.overflow();
    if (f.Read("overflow", overflow,
               {{"ShrinkContent", Label::Overflow::ShrinkContent},
                {"ClampContent", Label::Overflow::ClampContent},
                {"ResizeFreely", Label::Overflow::ResizeFreely},
                {"ResizeHeight", Label::Overflow::ResizeHeight}}))
        l.SetOverflow(overflow);
    Label::Alignment align = l.alignment();
    if (f.Read("alignment", align, {{"Automatic", Label::Alignment::Automatic}, {"Left", Label::Alignment::Left},
                                    {"Center", Label::Alignment::Center}, {"Right", Label::Alignment::Right}}))
        l.SetAlignment(align);
    Label::Effect effect = l.effect();
    if (f.Read("effect", effect, {{"None", Label::Effect::None}, {"Shadow", Label::Effect::Shadow},
                                  {"Outline", Label::Effect::Outline}}))
        l.SetEffect(effect);
    Color ec = l.effectColor();
    if (f.Read("effectColor", ec)) l.SetEffectColor(ec);
    glm::vec2 ed = l.effectDistance();
    if (f.Read("effectDistance", ed)) l.SetEffectDistance(ed);
    int spacing = l.spacingY();
    if (f.Read("spacingY", spacing)) l.SetSpacingY(spacing);
    int lines = l.maxLineCount();
    if (f.Read("maxLineCount", lines)) l.SetMaxLineCount(lines);
}

}  // namespace toolkit
