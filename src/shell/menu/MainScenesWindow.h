#pragma once
// The main menu: the fifteen games as one scrolling list of icons with
// names, the parent-center button, the music switch and two arrows that
// nudge the list. Every four seconds one random icon plays its attention
// animation. The menu stays at the bottom of the window stack for the run.
#include <memory>
#include <vector>

#include "data/tables/TableGameClassify.h"
#include "engine/Handle.h"
#include "ui/window/Window.h"

class CgListView;
class CutDown;
namespace toolkit {
class Sprite;
class Toggle;
class Widget;
}  // namespace toolkit

class MainScenesWindow : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/mainScene";
    static MainScenesWindow* inst();

    MainScenesWindow();
    ~MainScenesWindow() override;

    // Filled in the template.
    engine::Handle<engine::GameObject> listObj;
    engine::Handle<toolkit::Sprite> setBtn;
    engine::Handle<toolkit::Toggle> bgmToggle;
    engine::Handle<toolkit::Widget> seBtn, bgmBtn;
    engine::Handle<toolkit::Sprite> setCloseBtn;
    bool isShowSetting = false;
    engine::Handle<engine::GameObject> mainParent;
    engine::Handle<toolkit::Widget> leftBtn, rightBtn;

    engine::Handle<CutDown> cd;
    std::unique_ptr<CgListView> gameList;
    int indexPape = 0;
    int pagePerCount = 100;
    std::vector<std::shared_ptr<GameClassifyData>> allDatas;
    bool isOneList = true;
    int playCd = 4;
    int curCd = 0;
    int itemLen = 0;

    void init() override;
    void OnShow() override;
    void OnClickSet();
    void OnChangeBgm();
    // One-list mode nudges the list by change x 5 wheel steps; paging mode
    // moves to the neighbouring page (clamped).
    void ChangePage(int change);
    // Every second: every playCd seconds one random item animates.
    void CheckItemPlayTween();

    // The records of page `page` (cut at the list's end).
    std::vector<std::shared_ptr<GameClassifyData>> PageRecords(int page) const;
    int PageCount() const;

private:
    void ShowPage();
    static inline engine::Handle<MainScenesWindow> inst_;
};
