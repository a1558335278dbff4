/*
 * Asks how many candies are shown and lets the child count them by tapping. The drawn number
 * becomes the length of the list, whose items show random sprites. Each first tap on a candy goes
 * through TapCounter, which supplies the number to display and speak; tapping does not answer the
 * question, as that is left to the buttons.
 */
#include "games/numbers/counting/ShuCandyWindow.h"

#include "games/numbers/common/CandyItems.h"
#include "games/numbers/common/NumberQuizGames.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowInst.h"
#include "util/UtilsArray.h"
#include "util/UtilsRandom.h"

void ShuCandyWindowAutoProduce::init() {
    NumberAnswerWindow::init();
    BindChild(candy, "content/candy");
}

ShuCandyWindow* ShuCandyWindow::inst() {
    RegisterNumberQuizTypes();
    return LoadWindowByName(inst_, UIPath);
}

// Defined here, where CgListView is complete, for the unique_ptr member.
ShuCandyWindow::ShuCandyWindow() = default;
ShuCandyWindow::~ShuCandyWindow() = default;

void ShuCandyWindow::init() {
    ShuCandyWindowAutoProduce::init();
    clicked.Clear();
    list = std::make_unique<CgListView>();
    list->setDisplay(candy.Get());
    // The candies stay under "content", so they slide in with the question.
    list->setParent(this, false);
    list->OnItemInit = [](CgListItem* item) { CandyItems::InitParts(item); };
    // Candies of mixed kinds.
    list->OnItemDisplay = [h = engine::Handle<ShuCandyWindow>(this)](CgListItem* item, const std::any&) {
        // The upper limit is exclusive, so sprite names run from "1" to candyCount - 1. The draw
        // is made whenever an item is displayed.
        if (ShuCandyWindow* w = h.Get()) CandyItems::Show(item, std::to_string(UtilsRandom::Range(1, w->candyCount)));
    };
    list->ClickItemEvent = [h = engine::Handle<ShuCandyWindow>(this)](int i) {
        if (ShuCandyWindow* w = h.Get()) w->OnClickCandy(i);
    };
}

int ShuCandyWindow::DrawQuestion() { return UtilsRandom::Range(minNum, maxNum); }

void ShuCandyWindow::SetCustomUI(int n) {
    // The values serve just to give the list n items; the display callback ignores them.
    listInt = UtilsArray::GetSortIntArray(n);
    if (list) list->SetData(listInt, false, true);
}

void ShuCandyWindow::OnClickCandy(int i) {
    // Taps on candies 4, 1 and 4 give 1, 2 and 0, so the repeated tap neither counts nor speaks.
    const int count = clicked.Tap(i);
    if (count == 0) return;
    // ShowCount accepts a null item, so the count is still spoken without one.
    CandyItems::ShowCount(list ? list->GetItem(i) : nullptr, count);
    NumberGameTools::PlayNumberSe(count, Voice());
}

void ShuCandyWindow::DoDestroy() {
    inst_.Reset();
    NumberAnswerWindow::DoDestroy();
}
