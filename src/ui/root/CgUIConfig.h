#pragma once
// Names, switches and layer depths of the UI framework.
#include <string>

namespace engine {
class GameObject;
}

class CgUIConfig {
public:
    static inline const std::string ALL_UI = "AllUI";
    // Closing a window destroys it.
    static inline bool isCloseWindowDestroy = true;
    static constexpr int DEFAULT_SCALE_ENGINE_TO_PIXEL = 100;

    // Depths of the UI layers: message boxes above windows, the mask just
    // under the windows, the black screen above everything.
    enum class PanelDepth {
        Scene = 0,
        Main = 10,
        Battle = 20,
        Mask = 27,
        Windows = 28,
        TTP = 115,
        Loading = 120,
        Waring = 125,
        LoadingBox = 130,
        BlackScreen = 200,
    };

    // 1 / the x scale of the UI root, computed on first read.
    static float TransFormScale();
    // The UI root's scene object (found or built by AllUIManager).
    static engine::GameObject* AllUI();
    static int GetPanelDepth(PanelDepth panel) { return static_cast<int>(panel); }

private:
    static inline float transform_scale = -1;
};
