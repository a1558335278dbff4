#pragma once
// "Tap, then tap" for children who cannot hold a drag yet: a tap on a piece
// lifts it (it grows a little and wiggles); the game then moves the lifted
// piece to the next target tapped. Tapping the lifted piece again, or
// starting a drag, puts it down. Holds the piece by handle only.
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Handle.h"

class TapToPlace {
public:
    static constexpr float kLiftScale = 1.12f;
    static constexpr float kWiggleDegrees = 8;
    static constexpr float kWiggleSeconds = 0.25f;

    // Lifts `piece`, putting down the one lifted before; the lifted piece
    // itself is put down instead.
    void Toggle(engine::GameObject* piece);
    void Lift(engine::GameObject* piece);
    // Puts the lifted piece down where it is (nothing when none is lifted).
    void PutDown();
    engine::GameObject* lifted() const { return lifted_.Get(); }
    // Puts down and returns the lifted piece (nullptr when none).
    engine::GameObject* Take();

private:
    engine::Handle<engine::GameObject> lifted_;
    glm::vec3 scale_{1}, euler_{0};
};
