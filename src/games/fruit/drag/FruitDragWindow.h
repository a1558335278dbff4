#pragma once
// Game 2, fruit dragging: three fruits in a column, their dark silhouettes
// in another order in a column beside them. A fruit released close enough
// to its own silhouette glides onto it and its name is spoken; three fits
// clear the board; after `maxTimes` boards the result window opens.
// A fruit released elsewhere stays there. Tap a fruit, then a silhouette,
// works as a release at that silhouette's centre.
#include <set>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "games/fruit/drag/DragDrogItem.h"
#include "guide/DragGuide.h"
#include "toolkit/Tweener.h"
#include "ui/components/drag/TapToPlace.h"
#include "ui/window/Window.h"

class FruitDragWindow : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/Platform/planeDragWindow";
    static constexpr int kNameBase = 40200000;
    static constexpr int kStars = 5;
    static FruitDragWindow* inst();

    FruitDragWindow();
    ~FruitDragWindow() override;

    // Set in the template.
    engine::Handle<engine::GameObject> drags, drops;
    engine::Handle<toolkit::Tweener> tw;
    int maxTimes = 8;
    int count = 3;

    int curTimes = 0;
    std::vector<engine::Handle<DragDrogItem>> dragLists, dropLists;
    std::vector<int> indexs;

    void init() override;
    void OnShow() override;
    void OnHide() override;
    void ReplayGame();
    void PlayNewGame();
    bool CheckIsOver() const;
    void ShowWinUI(int se);
    void DoDestroy() override;

    // The fruit a fit or a tap is about (called by the pieces).
    void OnFruitReleased(DragDrogItem* fruit);
    void OnFruitFitted(DragDrogItem* fruit);
    void OnPieceTapped(DragDrogItem* item);

    bool isFirstBoard() const { return curTimes == 0; }
    // Pictures that failed to load: asked for once, then left out (one log line each).
    bool IsMissingPicture(int asset) const { return missingPictures_.count(asset) != 0; }
    void NoteMissingPicture(int asset) { missingPictures_.insert(asset); }
    TapToPlace& taps() { return taps_; }
    DragGuide& guide() { return guide_; }

private:
    // Loads the pictures and name voices of the whole fruit table, one fruit
    // a frame after the first board is up, so later boards never wait for a
    // file and memory stays flat however many boards are dealt.
    engine::Routine Prefetch();
    void ClearBoard();
    void ShowGuide();
    engine::Routine GuideNextFrame();

    TapToPlace taps_;
    DragGuide guide_;
    bool toldShortTable_ = false;
    std::set<int> missingPictures_;
    static inline engine::Handle<FruitDragWindow> inst_;
};
