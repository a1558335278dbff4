#pragma once
// The window of two pairs games. Find the pair: every picture lies face up,
// the child taps two equal ones to clear them. Memory: every card lies face
// down, two tapped cards turn over and stay up for 0.8 s (taps blocked),
// then an equal pair is cleared and an unequal one turns back. Three grades
// of 3, 6 and 9 pairs; the last one ends in the result window.
//
//   SameWindow* w = SameWindow::inst();
//   w->SetDataAndShow(static_cast<int>(PicData::GameType::Memory), 0);
#include <memory>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "games/fruit/pairs/PairsRules.h"
#include "toolkit/Label.h"
#include "toolkit/Tweener.h"
#include "ui/window/Window.h"

class CgListView;
class PicListItem;

class SameWindow : public Window, public PairsRules {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/Platform/sameWindow";
    static constexpr float kRevealSeconds = 0.8f;
    static SameWindow* inst();

    SameWindow();
    ~SameWindow() override;

    // Filled in the template.
    engine::Handle<engine::GameObject> listObject;
    engine::Handle<engine::GameObject> unSelecteFg;  // blocks taps during a reveal
    engine::Handle<toolkit::Tweener> tw;             // the grade-cleared animation
    engine::Handle<toolkit::Label> title;

    std::unique_ptr<CgListView> list;

    void SetDataAndShow(int type, int pic);
    void init() override;
    void OnShow() override;
    void OnHide() override;
    void ReplayGame();
    void RefreshGame();
    // Deselects every card; `type` -1 at once, otherwise memory cards turn.
    void ResetIndex(int type);
    void CheckIsSame(int index);
    void ShowWinUI(std::int64_t se);
    bool IsRevealing() const { return revealing_; }
    void DoDestroy() override;

private:
    void OnTapItem(int index);
    engine::Routine Reveal(int first, int second);
    // Loads the pictures and name voices a deal can hold, one a frame, so
    // that no tap waits for a file and the caches are full from the start.
    engine::Routine WarmPictures();
    // Columns and scale of the board for the number of cards.
    void LayOut(int cards);
    bool revealing_ = false;
    static inline engine::Handle<SameWindow> inst_;
};
