#pragma once
// Game 5, the number book: the numbers 1 to 10 in a scrolling list; a tap
// opens the number large (KownNumberShowWindow). No questions and no end:
// the close button leaves it.
#include <memory>
#include <vector>

#include "games/numbers/book/KownNumberWindowAutoProduce.h"

class CgListView;

class KownNumberWindow : public KownNumberWindowAutoProduce {
public:
    static constexpr int kNumbers = 10;
    static KownNumberWindow* inst();

    KownNumberWindow();
    ~KownNumberWindow() override;

    std::unique_ptr<CgListView> list;
    // 0 .. 9; item i shows the number i + 1.
    std::vector<int> nums;

    void init() override;
    void OnShow() override;
    void OnHide() override;
    void ShowNumber(int id);
    void DoDestroy() override;

private:
    static inline engine::Handle<KownNumberWindow> inst_;
};
