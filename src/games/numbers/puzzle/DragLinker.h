#pragma once
// Ties one number piece to its slot for a board: released within `dis` of
// the slot it glides in and is fixed; farther away it glides back to its start.
#include <glm/glm.hpp>

#include "engine/Handle.h"
#include "games/numbers/puzzle/NumberPuzzleRes.h"
#include "games/numbers/puzzle/NumberPuzzleRules.h"
#include "motion/CgTransform.h"
#include "toolkit/Texture.h"
#include "ui/components/drag/CgUIDragFollowComponent.h"
#include "util/Callback.h"

class DragLinker {
public:
    static constexpr float dis = NumberPuzzleRules::dis;
    static constexpr float kGlideSeconds = 0.2f;

    Callback<int> OnFullEnd;
    engine::Handle<CgUIDragFollowComponent> com;
    engine::Handle<engine::GameObject> target;
    engine::Handle<toolkit::Texture> txt, txt2;
    int index = 0;
    int num = 0;
    engine::Handle<NumberPuzzleRes> res;

    void SetRes(NumberPuzzleRes* r) { res = r; }
    void Init(CgUIDragFollowComponent* piece, engine::GameObject* slot, int index, int num, toolkit::Texture* slotPicture,
              toolkit::Texture* piecePicture);
    void FullTo();
    // The fit rule of a release where the piece is now.
    void FitTest();
    // Glides the piece to a local position of its own space.
    void GlideTo(glm::vec3 local, Callback<> onEnd = {});
    // "number/<n>".
    static std::string PicturePath(int n);

    CgTransformPositionLocal* tp();
    bool fits() const;
    bool placed() const { return placed_; }

    // What the piece's callbacks test before touching this linker.
    engine::LifetimeWatch Watch() const { return life_.Watch(); }

private:
    bool placed_ = false;
    engine::LifetimeOwner life_;
};
