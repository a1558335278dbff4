/*
 * Binds a game record to a menu tile and steps the tile's attention animation by hand. displayData
 * keeps the record and binds the tap, which runs through GotoGame to PlatformTool. PlayTween
 * starts Attention as a named coroutine, and StopTween cancels it by that name and restores the
 * scale.
 */
#include "shell/menu/MainSceneGameItem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shell/PlatformTool.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweener.h"
#include "toolkit/Widget.h"

namespace {
constexpr float kPi = 3.14159265f;
}

// The curve sin(pi * t) is 0 at t = 0, 1 at t = 0.5 and about 0 again at t = 1. A curve that is
// already set is kept.
bool MainSceneGameItem::DoInit() {
    // The attention animation swells and settles back in one pass.
    if (tween && !tween->curve) tween->curve = [](float t) { return std::sin(kPi * t); };
    return CgListItem::DoInit();
}

void MainSceneGameItem::displayData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* record = std::any_cast<std::shared_ptr<GameClassifyData>>(&data);
    if (!record || !*record) return;
    gd = *record;
    SetSprite(icon.Get(), gd->icon);
    SetText(txt.Get(), gd->gameName);
    SetOnClick(self.Get(), Callback<>([this] { GotoGame(); }), 0.5f);
}

void MainSceneGameItem::GotoGame() {
    if (!gd) return;
    StopTween();
    PlatformTool::JumpToGame(gd->type);
}

void MainSceneGameItem::PlayTween() {
    toolkit::Tweener* t = tween.Get();
    if (!t) return;
    // Disabled because Attention samples the tween itself at its own pace.
    t->SetEnabled(false);
    t->ResetToBeginning();
    StopCoroutine("Attention");
    attentionPlaying_ = true;
    StartCoroutine(Attention(), "Attention");
}

engine::Routine MainSceneGameItem::Attention() {
    const double start = engine::Time::realtimeSinceStartup();
    for (;;) {
        // Looked up again on each pass, since the tween may vanish during the wait.
        toolkit::Tweener* t = tween.Get();
        if (!t) break;
        const float duration = t->duration();
        const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup() - start);
        // A duration of zero or less ends at once and avoids the division. For 0.5 s, an elapsed
        // 0.2 s samples 0.4, and an overshoot to 0.6 s samples exactly 1.
        const bool done = duration <= 0 || elapsed >= duration;
        t->Sample(done ? 1.0f : elapsed / duration, done);
        if (done) break;
        co_await engine::WaitForSecondsRealtime{kAttentionStep};
    }
    attentionPlaying_ = false;
}

void MainSceneGameItem::StopTween() {
    StopCoroutine("Attention");
    attentionPlaying_ = false;
    if (toolkit::Tweener* t = tween.Get()) {
        t->SetEnabled(false);
        t->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
    }
    gameObject().transform().SetLocalScale(glm::vec3(1.0f));
}
