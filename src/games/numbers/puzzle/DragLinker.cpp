/*
 * Moves one puzzle piece between its start, the finger and its slot. Init ties piece, slot and
 * number together for a board; the end of a drag runs FitTest, which glides the piece into the
 * slot or back to its start. OnFullEnd is called with the number only when the glide into the slot
 * has ended.
 */
#include "games/numbers/puzzle/DragLinker.h"

#include <string>

#include "engine/GameObject.h"

std::string DragLinker::PicturePath(int n) { return "number/" + std::to_string(n); }

CgTransformPositionLocal* DragLinker::tp() {
    CgUIDragFollowComponent* piece = com.Get();
    return piece ? piece->gameObject().GetOrAddComponent<CgTransformPositionLocal>() : nullptr;
}

void DragLinker::Init(CgUIDragFollowComponent* piece, engine::GameObject* slot, int i, int n,
                      toolkit::Texture* slotPicture, toolkit::Texture* piecePicture) {
    com = piece;
    target = slot;
    index = i;
    num = n;
    txt = slotPicture;
    txt2 = piecePicture;
    placed_ = false;
    // tp() looks up the piece just stored in com, so this stops a glide still running on it before
    // its position is set below.
    if (CgTransformPositionLocal* move = tp()) move->BeBreakTransform();
    if (!piece) return;
    piece->IsActive = true;
    if (NumberPuzzleRes* r = res.Get()) piece->transform().SetLocalPosition(r->GetPos(piece));
    for (toolkit::Texture* t : {slotPicture, piecePicture})
        if (t) t->SetMainTexture(PicturePath(n));
    // The piece holds this callback and can outlive the linker, hence the watch.
    piece->DoDragEnd = [this, alive = Watch()](glm::vec2) {
        if (alive) FitTest();
    };
}

bool DragLinker::fits() const {
    CgUIDragFollowComponent* piece = com.Get();
    engine::GameObject* slot = target.Get();
    if (!piece || !slot) return false;
    return NumberPuzzleRules::Fits(piece->transform().localPosition(), slot->transform().localPosition());
}

void DragLinker::FitTest() {
    if (fits()) {
        FullTo();
        return;
    }
    if (CgUIDragFollowComponent* piece = com.Get(); piece && res)
        GlideTo(res->GetPos(piece));
}

void DragLinker::GlideTo(glm::vec3 local, Callback<> onEnd) {
    CgTransformPositionLocal* move = tp();
    if (!move) return;
    move->BeBreakTransform();
    // Distance is an offset, not a destination: from x 30 to x 100 it is 70.
    move->Distance = local - move->transform().localPosition();
    move->Time = kGlideSeconds;
    move->OnEnd = [onEnd](engine::GameObject*) { onEnd(); };
    move->StartTransform();
}

void DragLinker::FullTo() {
    CgUIDragFollowComponent* piece = com.Get();
    engine::GameObject* slot = target.Get();
    if (!piece || !slot) return;
    // Set before the glide, so a tap during it already finds the piece placed.
    placed_ = true;
    piece->IsActive = false;
    const int n = num;
    // A copy, because the handler may deal a new board and replace OnFullEnd while it is running.
    Callback<int> done = OnFullEnd;
    GlideTo(slot->transform().localPosition(), [done, n] { done(n); });
}
