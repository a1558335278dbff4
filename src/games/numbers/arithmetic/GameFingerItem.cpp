/*
 * Shows one hand by activating one of its pictures and passing the mark count on to it.
 */
#include "games/numbers/arithmetic/GameFingerItem.h"

#include "util/UtilsArray.h"

void GameFingerItem::DisplayData(const std::vector<int>& nums) {
    if (nums.size() < 2) {
        gameObject().SetActive(false);
        return;
    }
    // An earlier call may have hidden the hand.
    gameObject().SetActive(true);
    for (auto& f : fingers)
        if (GameFingerComponent* c = f.Get()) c->gameObject().SetActive(false);
    // {3, 1} picks entry 2 and marks one finger.
    GameFingerComponent* hand = UtilsArray::GetIndexFromArray(fingers, nums[0] - 1).Get();
    if (!hand) {
        gameObject().SetActive(false);
        return;
    }
    hand->gameObject().SetActive(true);
    hand->ShowSub(nums[1]);
}

GameFingerComponent* GameFingerItem::Shown() const {
    // Hiding the hand can leave a picture's own flag set, so the hand's flag is tested first.
    if (!gameObject().activeSelf()) return nullptr;
    for (auto& f : fingers)
        if (GameFingerComponent* c = f.Get(); c && c->gameObject().activeSelf()) return c;
    return nullptr;
}
