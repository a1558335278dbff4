/*
 * Draws an image, or a fraction of it, as one quad. The setters call Changed() only when a value
 * really differs, and Fill turns the stored state into a pixel rectangle, crops it and hands it to
 * the DrawContext. The grey copy is made at the first grey draw and kept until the image changes.
 */
#include "toolkit/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ResourceLoader.h"
#include "engine/Texture.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Quads.h"
#include "toolkit/TemplateFields.h"

namespace toolkit {

void Texture::SetMainTexture(std::shared_ptr<engine::Texture> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    // The copy belongs to the old image; kept, it would go on being drawn in grey mode.
    greyCopy_.reset();
    info_ = texture_ ? WholeImageInfo(*texture_) : PixelInfo{};
    Changed();
}

bool Texture::SetMainTexture(std::string_view path) {
    auto* e = engine::Engine::Current();
    auto t = e ? e->resources().LoadTexture(path) : nullptr;
    if (!t) return false;
    SetMainTexture(std::move(t));
    return true;
}

void Texture::SetUvRect(const glm::vec4& r) {
    // Clamped before comparing, so asking for a width of 1.5 when it is already 1 changes nothing.
    glm::vec4 c = glm::clamp(r, glm::vec4(0), glm::vec4(1));
    if (c != uvRect_) uvRect_ = c, Changed();
}

void Texture::SetGrey(bool g) {
    if (g != grey_) grey_ = g, Changed();
}

glm::ivec2 Texture::NativeSize() const {
    if (!texture_) return {width(), height()};
    // An image 200 wide with a uvRect width of 0.25 gives 50.
    return {static_cast<int>(std::lround(texture_->Width() * uvRect_.z)),
            static_cast<int>(std::lround(texture_->Height() * uvRect_.w))};
}

void Texture::Fill(DrawContext& ctx) {
    if (!texture_) return;
    const std::shared_ptr<engine::Texture>* image = &texture_;
    const PixelInfo* info = &info_;
    if (grey_) {
        // If no copy can be made, the coloured image is drawn and the next Fill tries again.
        if (!greyCopy_) {
            greyCopy_ = texture_->Grey();
            if (greyCopy_) greyInfo_ = WholeImageInfo(*greyCopy_);
        }
        if (greyCopy_) image = &greyCopy_, info = &greyInfo_;
    }
    const engine::Texture* tex = image->get();
    const float tw = static_cast<float>(tex->Width()), th = static_cast<float>(tex->Height());
    // For a width of 128, x 0.5 and width 0.25 give pixels 64 and 32. A part that rounds to 0
    // still takes one pixel.
    SDL_Rect src{static_cast<int>(std::lround(uvRect_.x * tw)), static_cast<int>(std::lround(uvRect_.y * th)),
                 std::max(1, static_cast<int>(std::lround(uvRect_.z * tw))),
                 std::max(1, static_cast<int>(std::lround(uvRect_.w * th)))};
    glm::vec4 local = localRect();
    if (!CropQuad(local, src, RegionOf(localRect(), drawRegion()))) return;
    ctx.Quad(*image, src, local, color(), flipX, flipY, info);
}

void Texture::Describe(nlohmann::ordered_json& out) const {
    out["texture"] = texture_ ? texture_->name : std::string();
    if (grey_) out["grey"] = true;
    Widget::Describe(out);
}

void Texture::BindTemplateFields(Texture& t, TemplateFields& f) {
    std::shared_ptr<engine::Texture> tex;
    if (f.ReadAsset("texture", tex)) t.SetMainTexture(tex);
    glm::vec4 uv = t.uvRect();
    // Going through the setter applies the clamp and the change check.
    if (f.Read("uvRect", uv)) t.SetUvRect(uv);
    bool grey = t.grey();
    if (f.Read("grey", grey)) t.SetGrey(grey);
    f.Read("flipX", t.flipX);
    f.Read("flipY", t.flipY);
}

}  // namespace toolkit
