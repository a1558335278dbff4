/*
 * Derives the camera's orthographic size from the screen and the stored design values. AutoSize
 * stores the values and applies them; OnResize repeats it with what was stored.
 */
#include "ui/widget/UIAutoScreenSize.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/RunInstances.h"

namespace {
glm::vec2 ScreenSize() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return {1, 1};
    auto [w, h] = e->screenSize();
    // At least 1 on each side, so the divisions by screen size never meet zero.
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}
}  // namespace

UIAutoScreenSize& UIAutoScreenSize::inst() {
    return engine::RunInstance<UIAutoScreenSize>();
}

float UIAutoScreenSize::getCurrentSize() {
    glm::vec2 s = ScreenSize();
    float byWidth = static_cast<float>(defaultWidth) / s.x / defaultSize;
    float byHeight = static_cast<float>(defaultHeight) / s.y / defaultSize;
    // For an 800 by 600 design with defaultSize 1 on a 1600 by 600 screen, width gives 0.5 and
    // height 1, so the result is 1.
    currentSize = std::max(byWidth, byHeight);
    return currentSize;
}

void UIAutoScreenSize::AutoSize(float _defaultSize, int _defalutWidth, int _defaultHeight, engine::Camera* camera) {
    if (!engine::IsLive(camera)) return;
    defaultSize = _defaultSize;
    defaultWidth = _defalutWidth;
    defaultHeight = _defaultHeight;
    // getCurrentSize reads the three fields just stored, so they must be set first.
    camera->orthographicSize = getCurrentSize();
    defaultCamera = camera;
}

void UIAutoScreenSize::OnResize() { AutoSize(defaultSize, defaultWidth, defaultHeight, defaultCamera.Get()); }

glm::vec2 UIAutoScreenSize::GetScaleFromCurrentScreen(glm::vec2 size) {
    glm::vec2 s = ScreenSize();
    return {size.x != 0 ? s.x / size.x : 0, size.y != 0 ? s.y / size.y : 0};
}
