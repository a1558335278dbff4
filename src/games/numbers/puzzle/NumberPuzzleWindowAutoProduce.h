/*
 * Binds the puzzle window's template children to handles by path. The window itself works mainly
 * through res, which lists the pieces and slots, and uses eff and btnClose directly.
 */
#pragma once
// The number puzzle's template children, bound by their fixed paths.
#include "engine/Handle.h"
#include "games/numbers/puzzle/NumberPuzzleRes.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "toolkit/Tweens.h"
#include "ui/window/Window.h"

class NumberPuzzleWindowAutoProduce : public Window {
public:
    static constexpr const char* UIPath = "NumberPuzzleWindow";

    engine::Handle<toolkit::TweenPosition> content;
    // A component on the same node as content, which is why both are bound with one path. Without
    // it the window's init stops after the close button and no board is dealt.
    engine::Handle<NumberPuzzleRes> res;
    engine::Handle<toolkit::Sprite> btnClose;
    // A link-the-dots component in the original layout; this game does not drive it.
    engine::Handle<engine::GameObject> game;
    engine::Handle<engine::GameObject> eff;
    engine::Handle<toolkit::Texture> n1, n2, n3, n4, d1, d2, d3, d4;

    void initAutoPanel() override { isAutoAddPanel = true; }
    // Must run before the derived init reads res and btnClose.
    void init() override {
        BindChild(content, "content");
        BindChild(res, "content");
        BindChild(btnClose, "content/closeBtn");
        BindChild(game, "content/game");
        BindChild(eff, "content/eff");
        BindChild(n1, "content/Texture/n1");
        // The parent's suffix is one behind the child's number: n2 is under "Texture (1)".
        BindChild(n2, "content/Texture (1)/n2");
        BindChild(n3, "content/Texture (2)/n3");
        BindChild(n4, "content/Texture (3)/n4");
        BindChild(d1, "content/d1o/d1");
        BindChild(d2, "content/d2o/d2");
        BindChild(d3, "content/d3o/d3");
        BindChild(d4, "content/d4o/d4");
    }
};
