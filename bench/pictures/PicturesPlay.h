#pragma once
// Playing the picture games in a benchmark session: finding pairs from the
// cards' data, and the taps that open, play and close each game.
#include <utility>

#include "MenuSession.h"
#include "games/chess/SharpChessWindow.h"
#include "games/fruit/pairs/PicListItem.h"
#include "games/fruit/pairs/SameWindow.h"
#include "shell/PlatformTool.h"
#include "ui/overlay/MessageBoxManager.h"

namespace picturesbench {

inline engine::GameObject* CardObject(SameWindow* w, int i) {
    PicListItem* c = w ? w->list->GetItem<PicListItem>(i) : nullptr;
    return c ? &c->gameObject() : nullptr;
}

// Two cards still on the board with the same picture; {-1, -1} when none.
inline std::pair<int, int> EqualPair(SameWindow* w) {
    const int n = w->list->Length();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            PicListItem* x = w->list->GetItem<PicListItem>(a);
            PicListItem* y = w->list->GetItem<PicListItem>(b);
            if (x->gameObject().activeSelf() && y->gameObject().activeSelf() && x->pd.picId == y->pd.picId)
                return {a, b};
        }
    return {-1, -1};
}

// Taps one equal pair (past each card's cool-down); memory waits out the reveal.
inline void PlayPair(shellbench::MenuSession& s, SameWindow* w) {
    auto [a, b] = EqualPair(w);
    if (a < 0) return;
    s.Tap(CardObject(w, a));
    s.Seconds(0.55);
    s.Tap(CardObject(w, b));
    s.Seconds(w->IsMemory() ? 1.0 : 0.55);
}

inline SameWindow* OpenPairs(shellbench::MenuSession& s, PlatformTool::GameType type) {
    PlatformTool::JumpToGame(static_cast<int>(type));
    s.Frames(2);
    return dynamic_cast<SameWindow*>(WindowManager::inst().top());
}

// One opening of each game, a little play, and closing it.
inline void ThreeGamesCycle(shellbench::MenuSession& s, int only = -1) {
    for (auto type : {PlatformTool::GameType::ZhaoXiangTong, PlatformTool::GameType::KaoJIYi}) {
        if (only >= 0 && only != static_cast<int>(type)) continue;
        SameWindow* w = OpenPairs(s, type);
        if (!w) continue;
        PlayPair(s, w);
        PlayPair(s, w);
        s.Tap(s.CloseButtonOf(w));
        s.Seconds(0.6);
    }
    if (only >= 0 && only != static_cast<int>(PlatformTool::GameType::SharpGame)) return;
    PlatformTool::JumpToGame(static_cast<int>(PlatformTool::GameType::SharpGame));
    s.Frames(2);
    auto* chess = dynamic_cast<SharpChessWindow*>(WindowManager::inst().top());
    if (!chess) return;
    for (int cell : {0, 4, 8}) {
        s.Tap(&chess->list_chessZone->GetItem(cell)->gameObject());
        s.Seconds(0.3);
    }
    s.Tap(&chess->btn_Close->gameObject());
    s.Seconds(0.4);
    if (CgMessagerBox* box = MessageBoxManager::inst().CurrentMsgBox()) s.Tap(&box->Btn1->gameObject());
    s.Seconds(0.6);
}

}  // namespace picturesbench
