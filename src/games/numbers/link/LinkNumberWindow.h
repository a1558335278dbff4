#pragma once
// Game 7, link the numbers: connect-the-dots pictures, stepped through
// endlessly with two arrows; no result window. The window binds the arrows
// and the close button to the game on "content/game".
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "games/numbers/link/LinkPointGame.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweens.h"
#include "ui/window/Window.h"

class LinkNumberWindowAutoProduce : public Window {
public:
    static constexpr const char* UIPath = "LinkNumberWindow";

    engine::Handle<toolkit::TweenPosition> content;
    engine::Handle<toolkit::Sprite> btnClose, btn_right, btn_left;
    engine::Handle<LinkPointGame> game;

    void initAutoPanel() override { isAutoAddPanel = true; }
    void init() override {
        BindChild(content, "content");
        BindChild(btnClose, "content/closeBtn");
        BindChild(btn_right, "content/btn_right");
        BindChild(btn_left, "content/btn_left");
        BindChild(game, "content/game");
    }
};

class LinkNumberWindow : public LinkNumberWindowAutoProduce {
public:
    // Shown when not one picture of the model file can be played.
    static constexpr const char* NO_PICTURES = "连线图片坏了，先玩别的游戏吧";
    static LinkNumberWindow* inst();

    void init() override;
    void OnShow() override;
    void OnHide() override;
    void DoDestroy() override;

private:
    // Arrows and close do nothing during the end sequence.
    bool Busy() const;
    engine::Routine CloseSoon();
    static inline engine::Handle<LinkNumberWindow> inst_;
};
