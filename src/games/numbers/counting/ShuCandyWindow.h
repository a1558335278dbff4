#pragma once
// Game 12, counting candies: one to ten candies of mixed kinds; a tap on a
// candy numbers it and says the running count (each candy once), and the
// child picks the count among three numbers.
#include <memory>
#include <vector>

#include "games/numbers/common/NumberAnswerWindow.h"
#include "games/numbers/common/NumberQuestion.h"

class CgListView;

class ShuCandyWindowAutoProduce : public NumberAnswerWindow {
public:
    static constexpr const char* UIPath = "ShuCandyWindow";
    engine::Handle<engine::GameObject> candy;
    void init() override;
};

class ShuCandyWindow : public ShuCandyWindowAutoProduce {
public:
    static ShuCandyWindow* inst();

    ShuCandyWindow();
    ~ShuCandyWindow() override;

    std::unique_ptr<CgListView> list;
    // List indexes of the candies counted in this question.
    TapCounter clicked;
    // Candy sprites are named 1 up to candyCount - 1.
    int candyCount = 16;
    std::vector<int> listInt;

    void init() override;
    // Shows n candies.
    void SetCustomUI(int n);
    // A tap on candy i: counted and said once.
    void OnClickCandy(int i);
    void DoDestroy() override;

protected:
    void ClearQuestion() override { clicked.Clear(); }
    int DrawQuestion() override;
    void ShowQuestion() override { SetCustomUI(rightAns); }

private:
    static inline engine::Handle<ShuCandyWindow> inst_;
};
