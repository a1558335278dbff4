/*
 * Shows a hand's finger marks by their active flags, which ShownSubs counts instead of a stored
 * number.
 */
#include "games/numbers/arithmetic/GameFingerComponent.h"

#include <algorithm>

void GameFingerComponent::Reset() {
    for (auto& t : texts)
        if (toolkit::Label* l = t.Get()) l->gameObject().SetActive(false);
    for (auto& o : subObjs)
        if (engine::GameObject* go = o.Get()) go->SetActive(false);
}

void GameFingerComponent::ShowSub(int count) {
    // Clears marks of an earlier call, or 4 followed by 2 would still show four.
    Reset();
    // A negative count shows no mark.
    const int n = std::min(std::max(count, 0), static_cast<int>(subObjs.size()));
    for (int i = 0; i < n; ++i)
        if (engine::GameObject* go = subObjs[static_cast<std::size_t>(i)].Get()) go->SetActive(true);
}

int GameFingerComponent::ShownSubs() const {
    return static_cast<int>(std::count_if(subObjs.begin(), subObjs.end(), [](const auto& o) {
        return o.Get() && o->activeSelf();
    }));
}
