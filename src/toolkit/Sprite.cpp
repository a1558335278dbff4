/*
 * Draws one atlas sprite as textured quads or, for a radial fill, as triangles. The setters store
 * a value only when it differs and then call Changed. Fill fetches the decoded sprite, narrows a
 * crop rectangle by the draw region and the straight fill amount, and picks the radial, sliced or
 * plain path; the last two send their quads through Emit. Rectangles are (xMin, yMin, xMax, yMax)
 * with y up, while the atlas source rows run down.
 */
#include "toolkit/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/GameObject.h"
#include "toolkit/Atlas.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Quads.h"
#include "toolkit/TemplateFields.h"

namespace toolkit {
namespace {

// Mirrors a quad inside the widget rectangle for the sprite's flip.
struct Mirror {
    bool x, y;
    glm::vec4 rect;
    glm::vec4 Apply(glm::vec4 q) const {
        // In a rect from x 0 to 100, a quad from 10 to 30 lands at 70 to 90. The two ends trade
        // places so that xMin stays below xMax.
        if (x) q = {rect.x + rect.z - q.z, q.y, rect.x + rect.z - q.x, q.w};
        if (y) q = {q.x, rect.y + rect.w - q.w, q.z, rect.y + rect.w - q.y};
        return q;
    }
};

void Emit(DrawContext& ctx, const AtlasSprite& s, SDL_Rect src, glm::vec4 local, const glm::vec4& crop,
          const Mirror& m, const Color& color, const PixelInfo& info) {
    // The crop is applied to the unflipped layout and the result is mirrored afterwards, so src
    // and local are cut together while they still correspond.
    if (!CropQuad(local, src, crop)) return;
    ctx.Quad(s.texture, src, m.Apply(local), color, m.x, m.y, &info);
}

}  // namespace

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
    if (atlas == atlas_) return;
    atlas_ = std::move(atlas);
    Changed();
}

bool Sprite::SetAtlas(std::string_view path) {
    auto a = Atlas::Load(path);
    if (!a) return false;
    SetAtlas(std::move(a));
    return true;
}

void Sprite::SetSpriteName(std::string name) {
    if (name == spriteName_) return;
    spriteName_ = std::move(name);
    Changed();
}

const AtlasSprite* Sprite::sprite() const {
    if (spriteName_.empty()) return nullptr;
    if (!atlas_) {
        // The flag is never cleared, so one object warns at most once, however often it is asked
        // for its sprite.
        if (!noAtlasLogged_) {
            engine::Log::Warning("sprite " + gameObject().name() + ": '" + spriteName_ + "' has no atlas");
            noAtlasLogged_ = true;
        }
        return nullptr;
    }
    const AtlasSprite* s = atlas_->GetSprite(spriteName_);
    return (s && s->hasImage()) ? s : nullptr;
}

void Sprite::SetType(Type t) {
    if (t != type_) type_ = t, Changed();
}
void Sprite::SetFillDirection(FillDirection d) {
    if (d != fillDirection_) fillDirection_ = d, Changed();
}
void Sprite::SetFillAmount(float f) {
    // Clamping before the comparison means that setting 1.5 on a full sprite changes nothing and
    // does not call Changed.
    f = std::clamp(f, 0.0f, 1.0f);
    if (f != fillAmount_) fillAmount_ = f, Changed();
}
void Sprite::SetInvert(bool i) {
    if (i != invert_) invert_ = i, Changed();
}
void Sprite::SetFlip(Flip f) {
    if (f != flip_) flip_ = f, Changed();
}
void Sprite::SetFillCenter(bool f) {
    if (f != fillCenter_) fillCenter_ = f, Changed();
}

glm::ivec2 Sprite::NativeSize() const {
    const AtlasSprite* s = sprite();
    // Without a drawable sprite the widget's current size stands in.
    return s ? glm::ivec2(s->rect.w, s->rect.h) : glm::ivec2(width(), height());
}

void Sprite::Fill(DrawContext& ctx) {
    // Drawing is what decodes the atlas image, on the first frame that shows it.
    const AtlasSprite* s = sprite() ? atlas_->GetDecodedSprite(spriteName_) : nullptr;
    if (!s) return;
    const glm::vec4 rect = localRect();
    glm::vec4 crop = RegionOf(rect, drawRegion());
    if (type_ == Type::Filled && fillDirection_ != FillDirection::Radial360) {
        // Fractions of the rectangle: a horizontal fill of 0.25 keeps x from 0 to 0.25, or from
        // 0.75 to 1 when inverted.
        glm::vec4 part{0, 0, 1, 1};
        if (fillDirection_ == FillDirection::Horizontal)
            invert_ ? part.x = 1 - fillAmount_ : part.z = fillAmount_;
        else
            invert_ ? part.y = 1 - fillAmount_ : part.w = fillAmount_;
        glm::vec4 f = RegionOf(rect, part);
        // Intersects the two limits, so a pixel must lie inside both the draw region and the
        // filled part.
        crop = {std::max(crop.x, f.x), std::max(crop.y, f.y), std::min(crop.z, f.z), std::min(crop.w, f.w)};
    }
    // A sliced sprite whose image has no border falls through to the single stretched quad.
    if (type_ == Type::Filled && fillDirection_ == FillDirection::Radial360) {
        DrawRadial(ctx, *s, rect, crop);
    } else if (type_ == Type::Sliced && s->hasBorder()) {
        DrawSliced(ctx, *s, rect, crop);
    } else {
        Mirror m{flip_ == Flip::Horizontally || flip_ == Flip::Both, flip_ == Flip::Vertically || flip_ == Flip::Both,
                 rect};
        Emit(ctx, *s, s->rect, rect, crop, m, color(), s->whole);
    }
}

void Sprite::DrawSliced(DrawContext& ctx, const AtlasSprite& s, const glm::vec4& rect, const glm::vec4& crop) {
    const float w = rect.z - rect.x, h = rect.w - rect.y;
    float l = static_cast<float>(s.border.x), b = static_cast<float>(s.border.y);
    float r = static_cast<float>(s.border.z), t = static_cast<float>(s.border.w);
    // Borders wider than the widget shrink together.
    if (l + r > w && l + r > 0) {
        // Borders of 20 and 40 on a widget 30 wide give k = 0.5, so they become 10 and 20. The
        // middle column is then empty and the loop below skips it.
        float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > h && b + t > 0) {
        float k = h / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {rect.x, rect.x + l, rect.z - r, rect.z};
    const float ys[4] = {rect.y, rect.y + b, rect.w - t, rect.w};  // bottom to top
    const SDL_Rect& sr = s.rect;
    // The source cuts use the unscaled borders, so a shrunk border still shows its whole image,
    // squeezed. A 64 wide sprite at x 100 with borders 8 and 12 is cut at 100, 108, 152 and 164.
    const int sxs[4] = {sr.x, sr.x + s.border.x, sr.x + sr.w - s.border.z, sr.x + sr.w};
    // Source rows run down: the top border is first.
    const int sys[4] = {sr.y + sr.h, sr.y + sr.h - s.border.y, sr.y + s.border.w, sr.y};
    Mirror m{flip_ == Flip::Horizontally || flip_ == Flip::Both, flip_ == Flip::Vertically || flip_ == Flip::Both, rect};
    for (int iy = 0; iy < 3; ++iy) {
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !fillCenter_) continue;
            glm::vec4 q{xs[ix], ys[iy], xs[ix + 1], ys[iy + 1]};
            if (q.z - q.x <= 0 || q.w - q.y <= 0) continue;
            // The entries of sys decrease as iy grows, so sys[iy + 1] is the cell's top row and
            // the difference its height. For a sprite 64 high at y 0 with a bottom border of 8,
            // row 0 starts at 56 and is 8 high.
            SDL_Rect src{sxs[ix], sys[iy + 1], sxs[ix + 1] - sxs[ix], sys[iy] - sys[iy + 1]};
            if (src.w <= 0 || src.h <= 0) continue;
            // Slices are numbered from the top row; iy counts from the bottom.
            Emit(ctx, s, src, q, crop, m, color(), s.slices[(2 - iy) * 3 + ix]);
        }
    }
}

// Collects the points where the sweep meets the rectangle's edge, in clockwise order, and fans
// triangles from the centre through each neighbouring pair. The centre is that of the cropped
// rectangle, so the sweep turns about the middle of what is visible.
void Sprite::DrawRadial(DrawContext& ctx, const AtlasSprite& s, const glm::vec4& rect, const glm::vec4& crop) {
    if (fillAmount_ <= 0) return;
    const glm::vec4 r{std::max(rect.x, crop.x), std::max(rect.y, crop.y), std::min(rect.z, crop.z),
                      std::min(rect.w, crop.w)};
    if (r.z <= r.x || r.w <= r.y) return;
    const glm::vec2 c{(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f};
    const glm::vec2 half{(r.z - r.x) * 0.5f, (r.w - r.y) * 0.5f};
    // Angle runs clockwise from the top; the point where that ray meets the edge.
    auto edgeAt = [&](float a) {
        glm::vec2 d{std::sin(a), std::cos(a)};
        float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        // The smaller distance is the edge the ray strikes first. With half (50, 25) and a quarter
        // turn, tx is 50 and ty is huge, so the point lies 50 right of the centre.
        return c + d * std::min(tx, ty);
    };
    const float twoPi = 6.28318530718f, sweep = fillAmount_ * twoPi;
    std::vector<glm::vec2> rim{edgeAt(0)};
    const glm::vec2 corners[4] = {{half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}};
    for (const glm::vec2& k : corners) {
        // Passing x before y measures the angle clockwise from the top; the left corners come out
        // negative and are moved up by a full turn. On a square the corners lie at 45, 135, 225
        // and 315 degrees, so a fill of 0.5 takes the first two.
        float a = std::atan2(k.x, k.y);
        if (a < 0) a += twoPi;
        // Strictly less, because a corner exactly at the sweep's end is added by the edgeAt(sweep)
        // call below.
        if (a < sweep) rim.push_back(c + k);
    }
    rim.push_back(edgeAt(sweep));
    auto uvOf = [&](glm::vec2 p) {
        // Measured against the whole widget rectangle, not the cropped one, so cropping hides part
        // of the image instead of squeezing it. The results are atlas pixels, with fy counted down
        // from the top.
        float fx = (p.x - rect.x) / (rect.z - rect.x), fy = (rect.w - p.y) / (rect.w - rect.y);
        return glm::vec2(static_cast<float>(s.rect.x) + fx * static_cast<float>(s.rect.w),
                         static_cast<float>(s.rect.y) + fy * static_cast<float>(s.rect.h));
    };
    std::vector<glm::vec2> pos, uv;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        for (glm::vec2 p : {c, rim[i], rim[i + 1]}) {
            // Anticlockwise is the clockwise sweep mirrored about the vertical axis.
            if (invert_) p.x = 2 * c.x - p.x;
            pos.push_back(p);
            // Taken after the mirroring, so inverting changes which part of the image shows and
            // leaves the image itself unreversed.
            uv.push_back(uvOf(p));
        }
    }
    ctx.Triangles(*s.texture, pos, uv, color());
}

void Sprite::Describe(nlohmann::ordered_json& out) const {
    out["sprite"] = spriteName_;
    if (atlas_) out["atlas"] = atlas_->name();
    if (type_ == Type::Filled) out["fillAmount"] = fillAmount_;
    Widget::Describe(out);
}

// Each local starts from the current value and reaches its setter only when the read returns true,
// so other fields keep what they had. Going through the setters keeps the clamping and the Changed
// call.
void Sprite::BindTemplateFields(Sprite& s, TemplateFields& f) {
    std::shared_ptr<Atlas> atlas;
    if (f.ReadAsset("atlas", atlas)) s.SetAtlas(atlas);
    std::string name;
    if (f.Read("sprite", name)) s.SetSpriteName(name);
    Sprite::Type type = s.type();
    if (f.Read("type", type, {{"Simple", Sprite::Type::Simple}, {"Sliced", Sprite::Type::Sliced},
                              {"Filled", Sprite::Type::Filled}}))
        s.SetType(type);
    Sprite::FillDirection dir = s.fillDirection();
    if (f.Read("fillDirection", dir,
               {{"Horizontal", Sprite::FillDirection::Horizontal},
                {"Vertical", Sprite::FillDirection::Vertical},
                {"Radial360", Sprite::FillDirection::Radial360}}))
        s.SetFillDirection(dir);
    float amount = s.fillAmount();
    if (f.Read("fillAmount", amount)) s.SetFillAmount(amount);
    bool invert = s.invert();
    if (f.Read("invert", invert)) s.SetInvert(invert);
    Sprite::Flip flip = s.flip();
    if (f.Read("flip", flip, {{"Nothing", Sprite::Flip::Nothing}, {"Horizontally", Sprite::Flip::Horizontally},
                              {"Vertically", Sprite::Flip::Vertically}, {"Both", Sprite::Flip::Both}}))
        s.SetFlip(flip);
    bool center = s.fillCenter();
    if (f.Read("fillCenter", center)) s.SetFillCenter(center);
}

}  // namespace toolkit
