#pragma once
// Game 11, the number puzzle: four number pieces and four slots showing the
// same four consecutive numbers, each in its own shuffled order. A piece
// released within 100 units of its slot glides in and its number is spoken;
// farther away it glides back. Four placed pieces deal the next board (the
// first board is always 1 to 4); after `maxLvl` boards the result window.
// Tap a piece, then a slot, works as a release at that slot's centre.
#include <memory>
#include <vector>

#include "engine/Coroutine.h"
#include "games/numbers/puzzle/DragLinker.h"
#include "games/numbers/puzzle/NumberPuzzleWindowAutoProduce.h"
#include "guide/DragGuide.h"
#include "ui/components/drag/TapToPlace.h"

class NumberPuzzleWindow : public NumberPuzzleWindowAutoProduce {
public:
    static constexpr int kStars = 5;
    static NumberPuzzleWindow* inst();

    NumberPuzzleWindow();
    ~NumberPuzzleWindow() override;

    std::vector<std::unique_ptr<DragLinker>> linkers;
    int curLvl = 0;
    int maxLvl = 4;
    int curItemIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> ts;
    std::vector<engine::Handle<toolkit::Texture>> tes;

    void init() override;
    void OnShow() override;
    void OnHide() override;
    void ReplayGame();
    void toNextLvl(int num);
    void PlayNewGame();
    void setNewGame(int first);
    void freshEff();
    void DoDestroy() override;

    // The linker of a piece or of a slot, or nullptr.
    DragLinker* LinkerOfPiece(const engine::GameObject* piece) const;
    DragLinker* LinkerOfSlot(const engine::GameObject* slot) const;
    void OnPieceTapped(engine::GameObject* piece);
    void OnSlotTapped(engine::GameObject* slot);
    TapToPlace& taps() { return taps_; }

private:
    void OnPlaced(int num);
    void ShowGuide();
    engine::Routine GuideNextFrame();
    static void Say(int num);

    TapToPlace taps_;
    DragGuide guide_;
    static inline engine::Handle<NumberPuzzleWindow> inst_;
};
