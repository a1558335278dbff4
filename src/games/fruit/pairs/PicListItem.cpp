/*
 * Draws one card and switches or turns it when its selection changes. displayData ends a leftover
 * turn, stores the data and picks which child objects show. BeSeleceted hands plain switches to
 * the base class, but takes a memory card through two halves: x scale to 0, base-class switch, x
 * scale back to 1. Both methods share the one CgTransformScale from TurnMotion, whose OnEnd
 * callback links the halves.
 */
#include "games/fruit/pairs/PicListItem.h"

#include <string>

#include "engine/GameObject.h"
#include "toolkit/Tweens.h"

namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty or
// differently typed parameter simply counts as not instant.
bool IsInstant(const std::any& param) {
    if (const int* i = std::any_cast<int>(&param)) return *i == -1;
    if (const std::string* s = std::any_cast<std::string>(&param)) return *s == "-1";
    return false;
}

}  // namespace

bool PicListItem::DoInit() {
    TurnMotion();
    return CgListItem::DoInit();
}

CgTransformScale* PicListItem::TurnMotion() {
    if (!scaleMotion_) scaleMotion_ = gameObject().GetOrAddComponent<CgTransformScale>();
    return scaleMotion_.Get();
}

bool PicListItem::IsTurning() const { return scaleMotion_ && scaleMotion_->IsOpen; }

void PicListItem::StopTurn() {
    CgTransformScale* t = TurnMotion();
    if (!t) return;
    // Emptied before the motion is stopped, so that stopping it cannot set off the second half of
    // the turn.
    t->OnEnd = {};
    if (t->IsOpen) t->BeBreakTransform();
    transform().SetLocalScale(glm::vec3(1));
}

void PicListItem::displayData(const std::any& data) {
    SetActive(BeselectedObj.Get(), false);
    CgListItem::displayData(data);
    gameObject().SetActive(true);
    // A recycled card may have been cleared half-way through a turn.
    StopTurn();
    const PicData* d = std::any_cast<PicData>(&data);
    hasData = d != nullptr;
    if (!d) return;
    pd = *d;

    if (pd.gameType == PicData::GameType::Memory) {
        SetActive(txt.Get(), false);
        SetActive(icon.Get(), false);
        SetActive(icon2.Get(), true);
        // Switched on here yet still hidden, because its parent BeselectedObj was switched off at
        // the top; choosing the card reveals it.
        SetActive(BeselectedTexture.Get(), true);
        SetTexture(BeselectedTexture.Get(), pd.assetId());
        SetActive(BeselectedSp.Get(), false);
        return;
    }
    SetActive(icon2.Get(), false);
    if (pd.picType == PicData::PicType::Pic) {
        SetActive(txt.Get(), false);
        SetActive(icon.Get(), true);
        SetTexture(icon.Get(), pd.assetId());
    } else if (pd.picType == PicData::PicType::Number) {
        SetActive(txt.Get(), true);
        SetText(txt.Get(), pd.picId);
        SetActive(icon.Get(), false);
    }
    if (pd.picType == PicData::PicType::Pic || pd.picType == PicData::PicType::Number) {
        if (toolkit::Sprite* frame = BeselectedSp.Get(); frame && sameSelected) {
            frame->SetAtlas(sameSelected->atlas());
            frame->SetSpriteName(sameSelected->spriteName());
        }
        SetActive(BeselectedSp.Get(), true);
        SetActive(BeselectedTexture.Get(), false);
    }
}

void PicListItem::BeSeleceted(bool flag, const std::any& param) {
    if (!gameObject().activeSelf()) return;  // a cleared card
    if (IsInstant(param) || !hasData || pd.gameType != PicData::GameType::Memory) {
        if (IsInstant(param)) StopTurn();
        CgListItem::BeSeleceted(flag, param);
        return;
    }
    CgTransformScale* t = TurnMotion();
    if (!t) {
        CgListItem::BeSeleceted(flag, param);
        return;
    }
    // The press bounce still settling would fight the turn for the scale.
    if (auto* bounce = gameObject().GetComponent<toolkit::TweenScale>()) bounce->SetEnabled(false);
    // A motion already under way is not restarted; only its end callback is replaced below, so the
    // latest flag decides which side shows.
    if (!t->IsOpen) {
        t->Scale = {0, 1, 1};
        t->Time = kTurnHalfSeconds;
        t->StartTransform();
    }
    // On edge the card shows its other side, then opens out again.
    engine::Handle<PicListItem> self(this);
    t->OnEnd = [self, flag](engine::GameObject*) {
        PicListItem* item = self.Get();
        if (!item) return;
        // The qualified call goes straight to the base class; a virtual call would land in this
        // override and begin another turn.
        item->CgListItem::BeSeleceted(flag, {});
        CgTransformScale* m = item->TurnMotion();
        m->OnEnd = {};
        m->Scale = {1, 1, 1};
        m->Time = kTurnHalfSeconds;
        m->StartTransform();
    };
}
