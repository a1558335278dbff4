#pragma once
// The pieces and slots of the number puzzle, as the template lists them
// (all four lists in matching order), and each piece's starting position.
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "toolkit/Texture.h"
#include "ui/components/drag/CgUIDragFollowComponent.h"

class NumberPuzzleRes : public engine::Component {
public:
    NumberPuzzleRes() { WantHooks(0); }

    std::vector<engine::Handle<CgUIDragFollowComponent>> drags;
    std::vector<engine::Handle<engine::GameObject>> drogs;  // the slots
    std::vector<engine::Handle<toolkit::Texture>> dragTexs, drogTexs;
    std::map<const CgUIDragFollowComponent*, glm::vec3> poses;

    // Records every piece's current local position as its start.
    void Init();
    void ResetPoses();
    glm::vec3 GetPos(const CgUIDragFollowComponent* piece) const;
};
