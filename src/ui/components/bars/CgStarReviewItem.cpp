/*
 * Switches a star between filled and empty, with Active setting the resting state and PlayTween
 * adding the pop afterwards.
 */
#include "ui/components/bars/CgStarReviewItem.h"

#include "engine/GameObject.h"

void CgStarReviewItem::Active(bool flag) {
    if (ts) {
        ts->SetEnabled(false);
        ts->ResetToBeginning();
        // Must follow the rewind, which can leave the star at the tween's starting scale.
        ts->transform().SetLocalScale(glm::vec3(1));
    }
    if (flag) {
        if (active) active->SetActive(true);
        return;
    }
    if (active) active->SetActive(false);
    if (unActive) unActive->SetActive(unShowType == UnShowType::showUnActive);
}

void CgStarReviewItem::PlayTween() {
    if (!ts) return;
    ts->SetEnabled(true);
    ts->ResetToBeginning();
    ts->PlayForward();
}
