/*
 * A dot reports a tap through DoLink only if the game accepts it as next; the game does the
 * linking and sets isLinked.
 */
#include "games/numbers/link/LinkPoint.h"

#include <string>

#include "games/numbers/link/LinkPointGame.h"

bool LinkPoint::DoInit() {
    sp = gameObject().GetComponent<toolkit::Sprite>();
    txt = GetChild<toolkit::Label>("txt");
    SetOnClick(sp.Get(), Callback<>([this] { OnTap(); }), 0.5f);
    return true;
}

void LinkPoint::OnTap() {
    LinkPointGame* game = LinkPointGame::inst.Get();
    if (!game || isLinked || game->isEnd() || !game->CanLink(this)) return;
    if (DoLink) DoLink(this);
}

// Runs again each time the pooled dot is reused, so it must overwrite all state of the previous
// picture. Ids start at 0 and labels at 1: id 4 shows "5".
void LinkPoint::Load(const LinkPointBaseData& data) {
    x = data.x;
    y = data.y;
    id = data.id;
    transform().SetLocalPosition({x, y, 0.0f});
    isLinked = false;
    // Pooled clones share the template's name; the number tells them apart in dumps.
    gameObject().SetName("point" + std::to_string(id + 1));
    SetText(txt.Get(), std::to_string(id + 1));
}

void LinkPoint::ChangeColor(bool isNext) {
    if (toolkit::Sprite* s = sp.Get()) s->SetColor(isNext ? kNextColor : kColor);
}
