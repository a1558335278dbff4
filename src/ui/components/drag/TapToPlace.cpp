/*
 * Keeps at most one piece lifted, together with the scale and angles it had before. Lift saves
 * them and starts the wiggle; PutDown stops it and restores them, leaving the position alone.
 */
#include "ui/components/drag/TapToPlace.h"

#include "toolkit/Tweens.h"

void TapToPlace::Toggle(engine::GameObject* piece) {
    // A null piece goes on to Lift, which then just puts down the lifted one.
    if (piece && piece == lifted_.Get()) {
        PutDown();
        return;
    }
    Lift(piece);
}

void TapToPlace::Lift(engine::GameObject* piece) {
    // Comes before the scale is saved: lifting the same piece twice would otherwise save 1.12 as
    // its normal size and grow it to about 1.25.
    PutDown();
    if (!engine::IsLive(piece)) return;
    lifted_ = piece;
    engine::Transform& t = piece->transform();
    scale_ = t.localScale();
    euler_ = t.localEulerAngles();
    t.SetLocalScale(scale_ * kLiftScale);
    auto* wiggle = piece->GetOrAddComponent<toolkit::TweenRotation>();
    // A piece at 30 degrees swings between 22 and 38.
    wiggle->from = euler_ + glm::vec3(0, 0, -kWiggleDegrees);
    wiggle->to = euler_ + glm::vec3(0, 0, kWiggleDegrees);
    wiggle->style = toolkit::Tweener::Style::PingPong;
    wiggle->SetDuration(kWiggleSeconds);
    wiggle->SetEnabled(true);
    wiggle->ResetToBeginning();
    wiggle->PlayForward();
}

void TapToPlace::PutDown() {
    engine::GameObject* piece = lifted_.Get();
    lifted_.Reset();
    if (!piece) return;
    // Stopped first, so the tween can't write over the restored angles.
    if (auto* wiggle = piece->GetComponent<toolkit::TweenRotation>()) wiggle->SetEnabled(false);
    piece->transform().SetLocalEulerAngles(euler_);
    piece->transform().SetLocalScale(scale_);
}

engine::GameObject* TapToPlace::Take() {
    // Read before PutDown, which empties the handle.
    engine::GameObject* piece = lifted_.Get();
    PutDown();
    return piece;
}
