/*
 * Runs a pairs game from the opening of the window to the result. OnShow restarts the rules and
 * calls RefreshGame, which deals the cards, sizes the board and fills the list. A tap goes through
 * OnTapItem to the rules' Tap, and a second card leads to CheckIsSame, which settles face-up cards
 * at once and leaves memory cards to the Reveal coroutine. Clearing the last pair leads to
 * ShowWinUI, which deals again or opens the result window. prevIndex holds the first chosen card
 * between taps and is -1 when there is none.
 */
#include "games/fruit/pairs/SameWindow.h"

#include "assets/AssetManager.h"
#include "data/diagnostics/UtilsApplication.h"
#include "data/tables/TableGameClassify.h"
#include "engine/Texture.h"
#include "games/fruit/pairs/PairsGames.h"
#include "games/fruit/pairs/PicDataManager.h"
#include "games/fruit/pairs/PicListItem.h"
#include "shell/PlatformTool.h"
#include "shell/ShellServices.h"
#include "shell/result/EndWindow.h"
#include "sound/SoundManager.h"
#include "toolkit/Grid.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowInst.h"

namespace {

// The board is laid out in cells of this size at scale 1 (18 cards, 6 x 3);
// smaller deals get fewer columns and a larger scale.
struct BoardShape {
    int columns;
    float scale;
};

// With 3 pairs added per grade the deals are 6, 12 and 18 cards, which gives boards of 3 x 2, 4 x
// 3 and 6 x 3.
BoardShape ShapeFor(int cards) {
    if (cards <= 6) return {3, 1.3f};
    if (cards <= 12) return {4, 1.15f};
    return {6, 1.0f};
}

}  // namespace

SameWindow* SameWindow::inst() {
    // Comes before the load, so that the component types are registered when the template is read.
    RegisterPairsTypes();
    return LoadWindowByPath(inst_, UIPath);
}

// Defined here and not in the header because unique_ptr needs the complete CgListView to destroy
// it, and the header only declares that class.
SameWindow::SameWindow() = default;
SameWindow::~SameWindow() = default;

void SameWindow::SetDataAndShow(int type, int pic) {
    // The fields are set before show(), since the deal made on opening is built from them.
    gameType = type;
    picType = pic;
    curGrad = 0;
    show();
}

void SameWindow::init() {
    list = std::make_unique<CgListView>();
    list->setDisplay(listObject.Get());
    list->setParent(this, false);
    // The callback holds a handle instead of `this`, so a tap that arrives after the window is
    // gone finds null and does nothing.
    list->ClickItemEvent = [h = engine::Handle<SameWindow>(this)](int index) {
        if (SameWindow* w = h.Get()) w->OnTapItem(index);
    };
}

void SameWindow::OnShow() {
    if (toolkit::Tweener* t = tw.Get()) t->SetEnabled(false);
    SetActive(unSelecteFg.Get(), false);
    revealing_ = false;
    ShellServices::Get().ShowBanner(ShellServices::kAdmob);
    UtilsApplication::ScreenNeverSleep();
    const int launcherType = static_cast<int>(IsMemory() ? PlatformTool::GameType::KaoJIYi
                                                         : PlatformTool::GameType::ZhaoXiangTong);
    if (auto row = TableGameClassify::Inst().GetDataCs(std::to_string(launcherType))) SetText(title.Get(), row->gameName);
    Restart();
    RefreshGame();
    StartCoroutine(WarmPictures(), "WarmPictures");
}

engine::Routine SameWindow::WarmPictures() {
    // Only fruit pictures have a texture and a name voice for every id.
    const int kind = IsMemory() ? picType : static_cast<int>(PicData::PicType::Pic);
    const int pool = kind == static_cast<int>(PicData::PicType::Pic) ? PicData::PoolSize(kind) : 0;
    for (int id = 1; id <= pool; ++id) {
        co_await engine::NextFrame{};
        PicData d;
        d.picId = id;
        AssetManager::LoadAsset<engine::Texture>(d.assetId());
        SoundManager::inst().VoiceForAssetId(kNameVoiceBase + id);
    }
}

void SameWindow::OnHide() {
    ShellServices::Get().HideBanner(ShellServices::kAdmob);
    UtilsApplication::ResetScreenSleep();
}

void SameWindow::ReplayGame() {
    Restart();
    RefreshGame();
}

void SameWindow::LayOut(int cards) {
    toolkit::Grid* grid = list ? list->Grid() : nullptr;
    if (!grid) return;
    const BoardShape shape = ShapeFor(cards);
    grid->maxPerLine = shape.columns;
    grid->transform().SetLocalScale(glm::vec3(shape.scale, shape.scale, 1));
}

void SameWindow::RefreshGame() {
    if (!list) return;
    std::vector<PicData> deal;
    if (IsMemory()) {
        list->selectedType = CgListView::SelectedType::More;
        deal = PicDataManager::inst().GetDatas(gameType, picType, curGrad + 1);
    } else {
        // Find the pair always plays with pictures, whatever the launcher set.
        list->selectedType = CgListView::SelectedType::One;
        deal = PicDataManager::inst().GetDatas(static_cast<int>(PicData::GameType::Same),
                                               static_cast<int>(PicData::PicType::Pic), curGrad + 1);
    }
    // Every picture lies in the deal twice, so half the cards is the number of pairs to clear.
    NewDeal(static_cast<int>(deal.size()) / 2);
    LayOut(static_cast<int>(deal.size()));
    list->SetData(deal, false, true);
    ResetIndex(-1);
}

void SameWindow::ResetIndex(int type) {
    // Forgets the first card as well, so a caller that still needs its index or item has to fetch
    // it before calling this.
    prevIndex = -1;
    if (list) list->UnSelected(std::any(type));
}

void SameWindow::OnTapItem(int index) {
    switch (Tap(index)) {
        case TapAction::Deselect: ResetIndex(1); break;
        case TapAction::Check: CheckIsSame(index); break;
        case TapAction::First: break;
    }
}

void SameWindow::CheckIsSame(int index) {
    PicListItem* first = list ? list->GetItem<PicListItem>(prevIndex) : nullptr;
    PicListItem* second = list ? list->GetItem<PicListItem>(index) : nullptr;
    if (!first || !second || !first->hasData || !second->hasData) return;
    if (IsMemory()) {
        // The blocker keeps taps off the board; the list refuses them too,
        // for taps that arrive in the same frame as this one.
        SetActive(unSelecteFg.Get(), true);
        list->IsCanSelected = false;
        revealing_ = true;
        // Both indices are passed by value, because the coroutine finishes later and must not
        // depend on prevIndex by then.
        StartCoroutine(Reveal(prevIndex, index), "Reveal");
        return;
    }
    // Comparing ids is enough, as all cards of one deal are of the same kind.
    if (first->pd.picId == second->pd.picId) {
        first->gameObject().SetActive(false);
        second->gameObject().SetActive(false);
        bool dealCleared = false;
        const std::int64_t voice = ClearPair(first->pd.picId, dealCleared);
        ResetIndex(-1);
        if (dealCleared)
            ShowWinUI(voice);
        else
            SoundManager::inst().PlaySe(voice);
        return;
    }
    ResetIndex(-1);
}

engine::Routine SameWindow::Reveal(int firstIndex, int secondIndex) {
    co_await engine::WaitForSeconds{kRevealSeconds};
    // The cards are looked up again by index, since item pointers taken before the wait could be
    // stale.
    PicListItem* first = list->GetItem<PicListItem>(firstIndex);
    PicListItem* second = list->GetItem<PicListItem>(secondIndex);
    bool dealCleared = false;
    std::int64_t voice = 0;
    const bool equal = first && second && first->pd.picId == second->pd.picId;
    if (equal) {
        // Hidden before ResetIndex(1) below: BeSeleceted ignores inactive cards, so a cleared pair
        // does not turn back, while an unequal pair stays active and does.
        first->gameObject().SetActive(false);
        second->gameObject().SetActive(false);
        voice = ClearPair(first->pd.picId, dealCleared);
    }
    ResetIndex(1);
    // Taps are allowed again before ShowWinUI runs, because that may deal the next grade at once
    // and the new board must accept them.
    list->IsCanSelected = true;
    revealing_ = false;
    SetActive(unSelecteFg.Get(), false);
    if (equal) {
        if (dealCleared)
            ShowWinUI(voice);
        else
            SoundManager::inst().PlaySe(voice);
    }
}

void SameWindow::ShowWinUI(std::int64_t se) {
    // The last pair's voice goes in and the sound to play comes out, together with whether this
    // was the final grade.
    Progress p = GradeCleared(se);
    SoundManager::inst().PlaySe(p.sound);
    if (p.finished) {
        if (EndWindow* end = EndWindow::inst()) end->SetDataAndShow(this, 5);
        return;
    }
    if (toolkit::Tweener* t = tw.Get()) {
        t->SetEnabled(true);
        t->ResetToBeginning();
        t->PlayForward();
    }
    RefreshGame();
}

void SameWindow::DoDestroy() {
    // Drops the shared handle so that it no longer refers to the window being destroyed.
    inst_.Reset();
    Window::DoDestroy();
}
