#pragma once
// One numbered dot of a link-the-numbers picture (a pooled object: a sprite
// with a collider and a label child "txt"). A tap links it when it is the
// game's next point; any other tap does nothing.
#include <functional>

#include "engine/Handle.h"
#include "games/numbers/link/LinkPoints.h"
#include "toolkit/Color.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "ui/base/CgNewUIMono.h"

class LinkPoint : public CgNewUIMono {
public:
    static constexpr toolkit::Color kNextColor{0.13f, 0.53f, 0.96f, 1.0f};
    static constexpr toolkit::Color kColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Set once by the game.
    std::function<void(LinkPoint*)> DoLink;
    float x = 0;
    float y = 0;
    int id = 0;
    bool isLinked = false;
    engine::Handle<toolkit::Label> txt;
    engine::Handle<toolkit::Sprite> sp;

    bool DoInit() override;
    void Load(const LinkPointBaseData& data);
    void ChangeColor(bool isNext);
    bool CanLink(const LinkPoint* other) const { return other && other->id == id + 1; }

private:
    void OnTap();
};
