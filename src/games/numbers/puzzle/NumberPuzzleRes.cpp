/*
 * Remembers where each piece starts, so a failed drop or a new board can put it back.
 */
#include "games/numbers/puzzle/NumberPuzzleRes.h"

#include "engine/GameObject.h"

// Must run before any piece moves.
void NumberPuzzleRes::Init() {
    poses.clear();
    for (auto& h : drags)
        if (CgUIDragFollowComponent* d = h.Get()) poses[d] = d->transform().localPosition();
}

void NumberPuzzleRes::ResetPoses() {
    for (auto& h : drags)
        if (CgUIDragFollowComponent* d = h.Get()) d->transform().SetLocalPosition(GetPos(d));
}

// An unrecorded piece gets the origin.
glm::vec3 NumberPuzzleRes::GetPos(const CgUIDragFollowComponent* piece) const {
    auto it = poses.find(piece);
    return it == poses.end() ? glm::vec3(0) : it->second;
}
