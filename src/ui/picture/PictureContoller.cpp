/*
 * Steps through a series of pictures or atlas sprites on one widget. OpenAutoReset stores the
 * settings, shows the first picture without a fade and sets the status to Playing; from then on
 * Update counts time and calls ToNext. ToNext advances the shared index, handles the end of the
 * series and starts the coroutine Change, which swaps the picture, with a fade if asked for. Stop
 * and Continue only switch the status, so the index and elapsed time are kept, and a Change
 * already started is not ended by them.
 */
#include "ui/picture/PictureContoller.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ResourceLoader.h"
#include "engine/Time.h"
#include "toolkit/Atlas.h"
#include "ui/widget/UtilsWidget.h"

PictureContoller::PictureContoller() { WantHooks(kUpdate); }

PictureContoller* PictureContoller::inst() {
    if (inst_) return inst_.Get();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::GameObject* go = e->world().CreateGameObject("PictureContoller");
    go->DontDestroyOnLoad();
    inst_ = go->AddComponent<PictureContoller>();
    return inst_.Get();
}

std::shared_ptr<toolkit::Atlas> PictureContoller::Altlas() const {
    return CurrentSprite ? CurrentSprite->atlas() : nullptr;
}

std::shared_ptr<engine::Texture> PictureContoller::LoadPicture(const std::string& path) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->resources().LoadTexture(path) : nullptr;
}

void PictureContoller::OpenAutoReset(toolkit::Texture* widget, std::string folder, const std::string& prefix,
                                     Callback<> completion, ChangeType type, bool circulation, int count) {
    IsCirculation = circulation;
    MAX_PNG_COUNT = count;
    useType = UseType::UI_TEXTURE;
    changeType = type;
    // Either kind of slash counts as a separator. "Loading" with the prefix "loading_" becomes
    // "Loading/loading_", and index 1 then gives "Loading/loading_1".
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\')) folder += "/";
    LoadPath = folder + prefix;
    CompleteEvent = std::move(completion);
    SetTexture(widget);
    CurrentStatus = ResetStatus::Playing;
    // Set before GetPngPath is called below, since the path is built from this index.
    curentIndex = 1;
    curentTimes = 0;
    ResetTexture(CurrenTexture.Get(), LoadPicture(GetPngPath()), false);
}

void PictureContoller::OpenAutoReset(toolkit::Sprite* widget, std::shared_ptr<toolkit::Atlas> atlas,
                                     Callback<> completion, ChangeType type, bool circulation) {
    useType = UseType::UI_SPRITE;
    changeType = type;
    IsCirculation = circulation;
    CompleteEvent = std::move(completion);
    SetSprite(widget);
    if (CurrentSprite && atlas) CurrentSprite->SetAtlas(atlas);
    CurrentStatus = ResetStatus::Playing;
    curentIndex = 0;
    curentTimes = 0;
    ResetSprite(CurrentSprite.Get(), UtilsWidget::GetSprite(Altlas().get(), 0), false);
}

void PictureContoller::SetTexture(toolkit::Texture* widget) {
    CurrenTexture = widget;
    if (engine::IsLive(widget)) widget->SetPivot(toolkit::Pivot::Center);
}

void PictureContoller::SetSprite(toolkit::Sprite* widget) {
    CurrentSprite = widget;
    if (engine::IsLive(widget)) widget->SetPivot(toolkit::Pivot::Center);
}

void PictureContoller::ResetTexture(toolkit::Texture* widget, const std::shared_ptr<engine::Texture>& picture,
                                    bool autoSize) {
    // When a picture cannot be loaded, the widget keeps the one it has.
    if (!engine::IsLive(widget) || !picture) return;
    widget->SetMainTexture(picture);
    if (autoSize) AutoSize(widget);
}

void PictureContoller::ResetSprite(toolkit::Sprite* widget, const std::string& spriteName, bool autoSize,
                                   std::shared_ptr<toolkit::Atlas> atlas) {
    if (!engine::IsLive(widget)) return;
    // The atlas goes first because the name is then looked up in it; a name the atlas lacks leaves
    // the current sprite name in place.
    if (atlas) widget->SetAtlas(atlas);
    const auto& use = widget->atlas();
    if (use && use->HasSprite(spriteName)) widget->SetSpriteName(spriteName);
    if (autoSize) AutoSize(widget);
}

void PictureContoller::Update() {
    if (CurrentStatus != ResetStatus::Playing) return;
    curentTimes += engine::Time::deltaTime();
    if (curentTimes >= AutoResetTime) {
        // Time beyond the interval is dropped, so one long frame advances the series by a single
        // picture.
        curentTimes = 0;
        ToNext();
    }
}

void PictureContoller::ToNext() {
    if (useType == UseType::UI_TEXTURE) {
        // With a count of 3 the index runs 1, 2, 3; the next step makes it 4, which raises the
        // event and wraps to 1 or stops.
        if (++curentIndex > MAX_PNG_COUNT) {
            // Raised before IsCirculation is read, so a handler that changes the flag decides
            // whether this round repeats.
            CompleteEvent();
            if (!IsCirculation) {
                Stop();
                return;
            }
            curentIndex = 1;
        }
        StartCoroutine(Change(LoadPicture(GetPngPath()), {}), "Change");
        return;
    }
    auto atlas = Altlas();
    // Without an atlas the index does not move and the status stays Playing, so the next interval
    // tries again.
    if (!atlas) return;
    if (++curentIndex > static_cast<int>(atlas->GetListOfSprites().size())) {
        CompleteEvent();
        if (!IsCirculation) {
            Stop();
            return;
        }
        curentIndex = 1;
    }
    StartCoroutine(Change(nullptr, UtilsWidget::GetSprite(atlas.get(), curentIndex)), "Change");
}

// Both parameters are taken by value because the coroutine outlives the call in ToNext and uses
// them after the fade-out.
engine::Routine PictureContoller::Change(std::shared_ptr<engine::Texture> picture, std::string spriteName) {
    toolkit::Widget* widget = useType == UseType::UI_TEXTURE ? static_cast<toolkit::Widget*>(CurrenTexture.Get())
                                                             : static_cast<toolkit::Widget*>(CurrentSprite.Get());
    if (!widget) {
        co_await engine::NextFrame{};
        co_return;
    }
    // The widget may be destroyed while the coroutine waits, so the handle is tested again after
    // each wait before use.
    engine::Handle<toolkit::Widget> w(widget);
    if (changeType == ChangeType::Alpha) {
        while (w && w->alpha() > 0) {
            // The step is per frame, not per second: at 0.05 a full fade-out takes about 20
            // frames, and the fade-in as many again. The clamp keeps alpha from going below 0.
            w->SetAlpha(std::max(0.0f, w->alpha() - alpha_speed));
            co_await engine::NextFrame{};
        }
    } else {
        co_await engine::NextFrame{};
    }
    if (!w) co_return;
    if (useType == UseType::UI_TEXTURE)
        ResetTexture(CurrenTexture.Get(), picture, false);
    else
        ResetSprite(CurrentSprite.Get(), spriteName, false);
    if (changeType == ChangeType::Alpha) {
        while (w && w->alpha() < 1) {
            w->SetAlpha(std::min(1.0f, w->alpha() + alpha_speed));
            co_await engine::NextFrame{};
        }
    } else {
        co_await engine::NextFrame{};
    }
}
