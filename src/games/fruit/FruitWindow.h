#pragma once
// Game 0, the fruit picture book: a scrolling list of every fruit of the
// fruit table with two scroll buttons. A tap opens the fruit's detail window.
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "toolkit/Widget.h"
#include "ui/window/Window.h"

class CgListView;
namespace toolkit {
class ScrollView;
}

class FruitWindow : public Window {
public:
    static constexpr const char* UIPath = "UI/MoudleUI/Fruits/FruitsWindow";
    static FruitWindow* inst();

    FruitWindow();
    ~FruitWindow() override;

    // Filled in the template.
    engine::Handle<engine::GameObject> svObj;
    engine::Handle<toolkit::Widget> btnLeft, btnRight;

    std::unique_ptr<CgListView> list;
    std::vector<int> fruitsId;
    engine::Handle<toolkit::ScrollView> sv;
    int countPage = 0;
    int page = 0;

    void init() override;
    void OnShow() override;
    void OnHide() override;
    void RefreshSv();
    // Scrolls by 8 x l wheel steps.
    void Move(int l);
    void Reset();
    void ShowFruit(int id);
    void DoDestroy() override;

private:
    static inline engine::Handle<FruitWindow> inst_;
};
