#pragma once
// A widget showing a whole image (or the part `uvRect` names), tinted by
// its colour. Grey mode draws a greyscale copy (made once per image). A
// missing image draws nothing.
#include <memory>
#include <string_view>

#include "toolkit/Atlas.h"
#include "toolkit/Widget.h"

namespace engine {
class Texture;
}

namespace toolkit {

class TemplateFields;

class Texture : public Widget {
public:
    // Reads this kind's fields of an object template.
    static void BindTemplateFields(Texture& texture, TemplateFields& fields);

    const std::shared_ptr<engine::Texture>& mainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<engine::Texture> t);
    // An image of the resources folder; false (logged once by the loader)
    // when it is missing, leaving the widget as it was.
    bool SetMainTexture(std::string_view path);

    // Part of the image drawn: x, y, width, height as fractions, origin top-left.
    const glm::vec4& uvRect() const { return uvRect_; }
    void SetUvRect(const glm::vec4& r);
    bool grey() const { return grey_; }
    void SetGrey(bool g);
    bool flipX = false, flipY = false;

    glm::ivec2 NativeSize() const override;
    void Fill(DrawContext& ctx) override;
    void Describe(nlohmann::ordered_json& out) const override;

private:
    std::shared_ptr<engine::Texture> texture_;
    std::shared_ptr<engine::Texture> greyCopy_;
    PixelInfo info_, greyInfo_;
    glm::vec4 uvRect_{0, 0, 1, 1};
    bool grey_ = false;
};

}  // namespace toolkit
