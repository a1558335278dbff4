#pragma once
// Switches the texture widgets of an object (and, when asked, of all its
// children) between the grey shader "Cg/Gray" and their normal shader, to
// show disabled or locked pictures. A shader here is a named draw mode of
// the toolkit's texture widget.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace toolkit {
class Texture;
}

struct TextureShader {
    std::string name;
    bool grey = false;
};

class GrayTexture : public engine::Component {
public:
    static constexpr const char* GRAY_SHADER = "Cg/Gray";
    static constexpr const char* NORMAL_SHADER = "Unlit/Transparent Colored";

    GrayTexture() { WantHooks(0); }

    bool IsIncludeChild = false;
    const TextureShader* _oldShader = nullptr;
    const TextureShader* _grayShader = nullptr;
    std::vector<engine::Handle<toolkit::Texture>> list;

    // The known shaders by name; null for an unknown one.
    static const TextureShader* FindShader(std::string_view name);
    const TextureShader* grayShader();
    const TextureShader* oldShader();

    void ToGray() { ToShader(grayShader()); }
    void ToNormal() { ToShader(oldShader()); }
    // Gives every texture widget still alive the shader; nothing for null.
    void ToShader(const TextureShader* shader);
    // With `setToDefault` the shader also becomes the one ToNormal returns to.
    void ToOtherShader(const TextureShader* shader, bool setToDefault);
    void SetIsIncludeChild(bool flag);
    // The texture widgets handled: the object's own, or with IsIncludeChild
    // all of its tree, inactive ones included.
    void ResetTexs();

private:
    bool listBuilt_ = false;
};
