/*
 * Sets the grey flag of texture widgets through a list of handles that is built on first use.
 * Shaders are pointers into one static table, and only their grey flag reaches the widgets.
 */
#include "assets/GrayTexture.h"

#include "engine/GameObject.h"
#include "toolkit/Texture.h"

const TextureShader* GrayTexture::FindShader(std::string_view name) {
    // Static, because callers keep pointers to these entries.
    static const TextureShader shaders[] = {{GRAY_SHADER, true}, {NORMAL_SHADER, false}};
    for (const TextureShader& s : shaders)
        if (s.name == name) return &s;
    return nullptr;
}

const TextureShader* GrayTexture::grayShader() {
    if (!_grayShader) _grayShader = FindShader(GRAY_SHADER);
    return _grayShader;
}

const TextureShader* GrayTexture::oldShader() {
    if (!_oldShader) _oldShader = FindShader(NORMAL_SHADER);
    return _oldShader;
}

void GrayTexture::ToShader(const TextureShader* shader) {
    if (!shader) return;
    // Built once; widgets added to the object later are missed until ResetTexs runs again.
    if (!listBuilt_) ResetTexs();
    for (const auto& texture : list)
        if (toolkit::Texture* t = texture.Get()) t->SetGrey(shader->grey);
}

void GrayTexture::ToOtherShader(const TextureShader* shader, bool setToDefault) {
    ToShader(shader);
    // A null shader is not stored, so ToNormal keeps its earlier target.
    if (setToDefault && shader) _oldShader = shader;
}

void GrayTexture::SetIsIncludeChild(bool flag) {
    // The flag must be set first, since ResetTexs reads it to choose the search.
    IsIncludeChild = flag;
    ResetTexs();
}

void GrayTexture::ResetTexs() {
    list.clear();
    listBuilt_ = true;
    if (IsIncludeChild) {
        for (toolkit::Texture* t : gameObject().GetComponentsInChildren<toolkit::Texture>(true)) list.emplace_back(t);
    } else if (toolkit::Texture* t = gameObject().GetComponent<toolkit::Texture>()) {
        list.emplace_back(t);
    }
}
