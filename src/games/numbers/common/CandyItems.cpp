/*
 * Handles the two parts of a candy item, its sprite and count label, which InitParts must register
 * under the names the other two look up.
 */
#include "games/numbers/common/CandyItems.h"

#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "ui/components/list/CgListItem.h"

void CandyItems::InitParts(CgListItem* item) {
    if (!item) return;
    item->AddUIComponent("sp", item->gameObject().GetComponent<toolkit::Sprite>());
    item->AddUIComponent("text", item->GetChild<toolkit::Label>("text"));
}

void CandyItems::Show(CgListItem* item, const std::string& sprite) {
    if (!item) return;
    CgNewUIMono::SetSprite(item->GetUIComponent<toolkit::Sprite>("sp"), sprite);
    // An item displayed again may still show the count of an earlier question.
    item->SetActive(item->GetUIComponent<toolkit::Label>("text"), false);
}

void CandyItems::ShowCount(CgListItem* item, int count) {
    if (!item) return;
    toolkit::Label* text = item->GetUIComponent<toolkit::Label>("text");
    item->SetText(text, count);
    item->SetActive(text, true);
}
