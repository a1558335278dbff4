/*
 * Runs the main menu: it fills the game list, handles the music switch and arrows, and picks tiles
 * to animate. init() builds the list, copies the game table and starts a one-second clock; OnShow
 * then fills the list through ShowPage. Page records come from allDatas, and itemLen carries the
 * number shown to CheckItemPlayTween. In one-list mode the arrows only scroll and indexPape stays
 * put, so pagePerCount still limits how many games appear.
 */
#include "shell/menu/MainScenesWindow.h"

#include "core/CutDown.h"
#include "data/settings/SettingManager.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "shell/ShellServices.h"
#include "shell/ShellTypes.h"
#include "shell/menu/MainSceneGameItem.h"
#include "sound/BgmManager.h"
#include "sound/SoundManager.h"
#include "toolkit/ScrollView.h"
#include "toolkit/Sprite.h"
#include "toolkit/Toggle.h"
#include "ui/components/list/CgListView.h"
#include "ui/window/WindowInst.h"
#include "ui/window/WindowManager.h"
#include "util/MyUtils.h"
#include "util/UtilsRandom.h"

MainScenesWindow* MainScenesWindow::inst() {
    ShellTypes::Register();
    return LoadWindowByPath(inst_, UIPath);
}

MainScenesWindow::MainScenesWindow() = default;
MainScenesWindow::~MainScenesWindow() = default;

void MainScenesWindow::init() {
    SetOnClick(setBtn.Get(), Callback<>([this] { OnClickSet(); }), 0.5f);
    SetOnClick(leftBtn.Get(), Callback<>([this] { ChangePage(-1); }), 0.5f);
    SetOnClick(rightBtn.Get(), Callback<>([this] { ChangePage(1); }), 0.5f);
    SetActive(leftBtn.Get(), true);
    SetActive(rightBtn.Get(), true);
    // The listener holds a handle, so a toggle change after the window is gone is ignored.
    if (toolkit::Toggle* toggle = bgmToggle.Get())
        toggle->onChange.Add([h = engine::Handle<MainScenesWindow>(this)](toolkit::Toggle&) {
            if (MainScenesWindow* w = h.Get()) w->OnChangeBgm();
        });

    gameList = std::make_unique<CgListView>();
    gameList->setDisplay(listObj.Get());
    gameList->setParent(this, true);

    // Cleared first so that a second init() would not list the games twice.
    allDatas.clear();
    for (auto& [key, record] : TableGameClassify::Inst().AllDataCsBases()) allDatas.push_back(record);

    CutDown* clock = MyUtils::MayCompenont<CutDown>(&gameObject());
    clock->IsLoop = true;
    // The clock's one-second event drives the attention animation; the handle guards against a
    // window that no longer exists.
    clock->oneSeceondEvent = [h = engine::Handle<MainScenesWindow>(this)](CutDown&) {
        if (MainScenesWindow* w = h.Get()) w->CheckItemPlayTween();
    };
    clock->start(0);
    cd = clock;
}

void MainScenesWindow::OnShow() {
    SetActive(mainParent.Get(), !isShowSetting);
    if (toolkit::Toggle* toggle = bgmToggle.Get()) toggle->Set(SoundManager::inst().IsOpenBGM, false);
    ShowPage();
    WindowManager::inst().SetLow(this);
}

std::vector<std::shared_ptr<GameClassifyData>> MainScenesWindow::PageRecords(int page) const {
    std::vector<std::shared_ptr<GameClassifyData>> out;
    if (pagePerCount <= 0) return out;
    // With 15 records and 6 per page, page 2 starts at index 12 and yields 12 to 14. A page past
    // the end yields nothing. The page must not be negative, because it is cast to an unsigned
    // type.
    const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(pagePerCount);
    for (std::size_t i = first; i < allDatas.size() && i < first + static_cast<std::size_t>(pagePerCount); ++i)
        out.push_back(allDatas[i]);
    return out;
}

int MainScenesWindow::PageCount() const {
    if (pagePerCount <= 0) return 0;
    const int n = static_cast<int>(allDatas.size());
    // A partly filled last page counts as a page: 15 records at 6 per page give 2 + 1 = 3, and at
    // 5 per page exactly 3.
    return n / pagePerCount + (n % pagePerCount ? 1 : 0);
}

void MainScenesWindow::ShowPage() {
    auto records = PageRecords(indexPape);
    // Kept in step with the list, because the random pick in CheckItemPlayTween draws from this
    // length.
    itemLen = static_cast<int>(records.size());
    if (gameList) gameList->SetData(records, false, true);
}

void MainScenesWindow::OnClickSet() {
    engine::Log::Info("点击家长中心");
    ShellServices::Get().OpenParentGate();
}

void MainScenesWindow::OnChangeBgm() {
    toolkit::Toggle* toggle = bgmToggle.Get();
    if (!toggle) return;
    const bool on = toggle->value();
    SettingManager::inst().SetIsOpenBGM(on);
    SoundManager& sound = SoundManager::inst();
    if (!on) {
        sound.StopBGM();
    } else if (engine::AudioSource* bgm = sound.BGM(); !bgm || !bgm->isPlaying()) {
        // Reached only when no music is playing, so switching on does not restart a running track.
        sound.PlayBGM(BgmManager::inst().BgmAsset());
    }
}

void MainScenesWindow::ChangePage(int change) {
    if (isOneList) {
        // A positive wheel step of the toolkit shows what lies to the left;
        // the right arrow (change 1) must bring in the games on the right.
        if (gameList && gameList->View()) gameList->View()->Scroll(static_cast<float>(-change * 5));
        return;
    }
    const int pages = PageCount();
    int page = indexPape + change;
    // The upper limit comes first: with no pages it gives -1, which the next line lifts back to 0.
    // In the other order the index could end at -1.
    if (page > pages - 1) page = pages - 1;
    if (page < 0) page = 0;
    indexPape = page;
    ShowPage();
}

void MainScenesWindow::CheckItemPlayTween() {
    // With playCd at 4, three calls return here and the fourth resets the count and goes on.
    if (++curCd < playCd) return;
    curCd = 0;
    // An empty page skips the random draw and uses index 0; the null test on the item below covers
    // a missing tile.
    const int index = itemLen > 0 ? UtilsRandom::Range(0, itemLen) : 0;
    if (!gameList) return;
    if (MainSceneGameItem* item = gameList->GetItem<MainSceneGameItem>(index)) item->PlayTween();
}
