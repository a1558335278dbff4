#pragma once
// One game tile of the main menu: icon, name, and a small attention
// animation. A tap launches the game.
#include <memory>

#include "data/tables/TableGameClassify.h"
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
    void PlayTween();
    void StopTween();
    void showDefaut() {}

    bool DoInit() override;
};
