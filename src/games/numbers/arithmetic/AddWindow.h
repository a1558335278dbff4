#pragma once
// Game 9, addition: q1 + q2 (each 1 to 6) as text and as two groups of
// candies of one kind; tapping candies counts both groups aloud in one
// running count, and the child picks the sum among three numbers.
#include <memory>
#include <vector>

#include "games/numbers/common/NumberAnswerWindow.h"
#include "games/numbers/common/NumberQuestion.h"

class CgListView;

class AddWindowAutoProduce : public NumberAnswerWindow {
public:
    static constexpr const char* UIPath = "AddWindow";
    engine::Handle<toolkit::Label> question;
    engine::Handle<engine::GameObject> candy, candy2;
    void init() override;
};

class AddWindow : public AddWindowAutoProduce {
public:
    static AddWindow* inst();

    AddWindow();
    ~AddWindow() override;

    std::unique_ptr<CgListView> list, list2;
    // Keys of the candies counted: i in the first group, i + maxNum in the second.
    TapCounter clicked;
    int curSources = 1;  // candy kind of the question, 1 to 5
    int q1 = 0, q2 = 0;
    std::vector<int> listInt;

    void init() override;
    void SetCustomUI(int q1, int q2);
    // A tap on candy i of group 0 or 1.
    void OnClickCandy(int group, int i);
    void DoDestroy() override;

protected:
    void ClearQuestion() override { clicked.Clear(); }
    int DrawQuestion() override;
    void ShowQuestion() override { SetCustomUI(q1, q2); }
    void ShowBanner() override;
    void HideBanner() override;

private:
    std::unique_ptr<CgListView> MakeList(engine::GameObject* display, int group);
    CgListView* List(int group) const { return group == 0 ? list.get() : list2.get(); }
    static inline engine::Handle<AddWindow> inst_;
};
