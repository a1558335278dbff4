#pragma once
// One card of the pairs games. Face up (find the pair) it shows its picture
// and a frame while chosen; face down (memory) it shows the card back and
// turns over to show its picture while chosen. The chosen state lives in
// the item's selected-state object (BeselectedObj), which holds both the
// frame (BeselectedSp) and the memory face (BeselectedTexture): a face-down
// card keeps its picture on an inactive object only.
#include <any>

#include "engine/Handle.h"
#include "games/fruit/pairs/PicData.h"
#include "motion/CgTransform.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Texture.h"
#include "ui/components/list/CgListItem.h"

class PicListItem : public CgListItem {
public:
    static constexpr float kTurnHalfSeconds = 0.3f;

    engine::Handle<toolkit::Label> txt;
    engine::Handle<toolkit::Texture> icon;   // the face-up picture
    engine::Handle<toolkit::Sprite> icon2;   // the card back
    engine::Handle<toolkit::Sprite> sameSelected;  // names the frame's atlas and sprite
    engine::Handle<toolkit::Sprite> BeselectedSp;
    engine::Handle<toolkit::Texture> BeselectedTexture;
    bool hasData = false;
    PicData pd;

    // `data` is a PicData; anything else leaves the card as it was.
    void displayData(const std::any& data) override;
    // A memory card turns (0.3 s to the edge, then 0.3 s back) unless
    // `param` is -1; every other card, and -1, switches at once.
    void BeSeleceted(bool flag, const std::any& param = {}) override;
    // True while the card is half-way through a turn.
    bool IsTurning() const;

protected:
    bool DoInit() override;

private:
    CgTransformScale* TurnMotion();
    void StopTurn();
    engine::Handle<CgTransformScale> scaleMotion_;
};
