#pragma once
// One game tile of the main menu: icon, name, and a small attention
// animation. A tap launches the game.
#include <memory>

#include "data/tables/TableGameClassify.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "ui/components/list/CgListItem.h"

namespace toolkit {
class Label;
class Sprite;
class Tweener;
class Widget;
}  // namespace toolkit

class MainSceneGameItem : public CgListItem {
public:
    engine::Handle<toolkit::Widget> self;
    engine::Handle<toolkit::Sprite> icon;
    engine::Handle<toolkit::Label> txt;
    std::shared_ptr<GameClassifyData> gd;
    engine::Handle<toolkit::Tweener> tween;

    // A game record: shows its icon and name and binds the tap; anything
    // else is ignored.
    void displayData(const std::any& data) override;
    void GotoGame();
    // The attention animation: the tween from its beginning, forward. It is
    // stepped 10 times a second rather than every frame, since each step
    // redraws the whole screen and the menu mostly sits idle.
    void PlayTween();
    void StopTween();
    static constexpr float kAttentionStep = 1.0f / 10.0f;
    bool IsPlayingTween() const { return attentionPlaying_; }
    void showDefaut() {}

    bool DoInit() override;

private:
    engine::Routine Attention();
    bool attentionPlaying_ = false;
};
