#pragma once
// Shows a numbered series of pictures one after another on one widget,
// every AutoResetTime seconds, with a cut or a fade: texture mode loads
// LoadPath + number (1, 2, ...) from the resources folder; sprite mode walks
// the sprites of an atlas. After the last picture CompleteEvent is raised,
// then the series starts again (IsCirculation) or stops.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "util/Callback.h"

namespace engine {
class Texture;
}
namespace toolkit {
class Atlas;
}

class PictureContoller : public engine::Component {
public:
    enum class ChangeType { None = 0, Alpha = 1 };
    enum class UseType { UI_SPRITE = 0, UI_TEXTURE = 1 };
    enum class ResetStatus { Stop = 0, Playing = 1 };

    PictureContoller();

    // The shared cycler, on an object "PictureContoller" kept across scene loads.
    static PictureContoller* inst();

    bool IsCirculation = false;
    std::string LoadPath;
    int MAX_PNG_COUNT = 0;
    UseType useType = UseType::UI_TEXTURE;
    engine::Handle<toolkit::Texture> CurrenTexture;
    engine::Handle<toolkit::Sprite> CurrentSprite;
    ResetStatus CurrentStatus = ResetStatus::Stop;
    ChangeType changeType = ChangeType::None;
    float AutoResetTime = 2.5f;
    int curentIndex = 0;
    float curentTimes = 0;
    float alpha_speed = 0.05f;
    Callback<> CompleteEvent;

    std::shared_ptr<toolkit::Atlas> Altlas() const;

    // Texture mode: picture 1 of folder + "/" + prefix shown at once.
    void OpenAutoReset(toolkit::Texture* widget, std::string folder, const std::string& prefix, Callback<> completion,
                       ChangeType type, bool circulation, int count);
    // Sprite mode: sprite 0 of the atlas shown at once.
    void OpenAutoReset(toolkit::Sprite* widget, std::shared_ptr<toolkit::Atlas> atlas, Callback<> completion,
                       ChangeType type, bool circulation);
    // Takes the widget and centres its pivot.
    void SetTexture(toolkit::Texture* widget);
    void SetSprite(toolkit::Sprite* widget);
    std::string GetPngPath() const { return LoadPath + std::to_string(curentIndex); }
    void ResetTexture(toolkit::Texture* widget, const std::shared_ptr<engine::Texture>& picture, bool autoSize);
    void ResetSprite(toolkit::Sprite* widget, const std::string& spriteName, bool autoSize,
                     std::shared_ptr<toolkit::Atlas> atlas = nullptr);
    void Stop() { CurrentStatus = ResetStatus::Stop; }
    void Continue() { CurrentStatus = ResetStatus::Playing; }
    void ToNext();
    void AutoSize(toolkit::Widget* /*widget*/) {}

protected:
    void Update() override;
    void OnEnable() override { Continue(); }
    void OnDisable() override { Stop(); }

private:
    engine::Routine Change(std::shared_ptr<engine::Texture> picture, std::string spriteName);
    static std::shared_ptr<engine::Texture> LoadPicture(const std::string& path);

    static inline engine::Handle<PictureContoller> inst_;
};
