#pragma once
// Game 10, subtraction: q1 - q2 (q1 from 2 to 10) as text and as one or two
// hands of q1 fingers with q2 of them marked as taken away; the child
// picks the difference among three numbers.
#include <vector>

#include "games/numbers/arithmetic/GameFingerItem.h"
#include "games/numbers/common/NumberAnswerWindow.h"
#include "toolkit/Grid.h"

class SubWindowAutoProduce : public NumberAnswerWindow {
public:
    static constexpr const char* UIPath = "SubWindow";
    engine::Handle<toolkit::Label> question;
    engine::Handle<engine::GameObject> finger;
    engine::Handle<toolkit::Grid> gridFinger;
    engine::Handle<GameFingerItem> fingerItem, fingerItem2;
    void init() override;
};

class SubWindow : public SubWindowAutoProduce {
public:
    static SubWindow* inst();

    int q1 = 0, q2 = 0;
    // [picture index, marked fingers] of the left and the right hand.
    std::vector<int> lhand, rhand;

    void SetCustomUI(int q1, int q2);
    void DoDestroy() override;

protected:
    int DrawQuestion() override;
    void ShowQuestion() override { SetCustomUI(q1, q2); }

private:
    static inline engine::Handle<SubWindow> inst_;
};
