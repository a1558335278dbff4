#pragma once
// One hand of the subtraction game: five hand pictures (entry k - 1 shows
// k fingers, set in the template), of which DisplayData shows one.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "games/numbers/arithmetic/GameFingerComponent.h"

class GameFingerItem : public engine::Component {
public:
    std::vector<engine::Handle<GameFingerComponent>> fingers;

    // nums = [fingers shown, fingers marked]. Fewer than two entries, or a
    // finger count without a picture, hides the hand.
    void DisplayData(const std::vector<int>& nums);
    // The picture shown, or nothing when the hand is hidden.
    GameFingerComponent* Shown() const;
};
