#pragma once
// Game 8, the middle number: two numbers with a gap between them and three
// answers; the right one is spoken, a wrong one buzzes and the question
// stays. Eight questions, then the result window with five stars.
#include "engine/Coroutine.h"
#include "games/numbers/middle/MiddleNumberRound.h"
#include "games/numbers/middle/MiddleNumberWindowAutoProduce.h"

class MiddleNumberWindow : public MiddleNumberWindowAutoProduce {
public:
    static constexpr int kWrongSound = 40100021;  // Error1
    static MiddleNumberWindow* inst();

    // The rules; the fields below mirror them for the widgets.
    MiddleNumberRound round;
    float showTime = 1.5f;
    // A wrong answer's buzzer lasts this long; a spoken try-again follows.
    static constexpr float kTryAgainAfter = 0.6f;

    bool isCanAns() const { return round.isCanAns; }
    int maxQuestion() const { return round.maxQuestion; }
    int curQuestion() const { return round.curQuestion; }
    int rightAns() const { return round.rightAns; }
    int ansNum1() const { return round.answers[0]; }
    int ansNum2() const { return round.answers[1]; }
    int ansNum3() const { return round.answers[2]; }
    int rind() const { return round.rind; }

    void init() override;
    void OnShow() override;
    void OnHide() override;
    // The result window's "again".
    void ReplayGame();
    void nextQuestion();
    bool isRight(int ind) const { return round.isRight(ind); }
    void ans(int ind);
    void over(int ind, bool right);
    void showAnsTime(int ind, bool right);
    void DoDestroy() override;

private:
    engine::Routine Feedback(int ind, bool right);
    void PreloadVoices();
    toolkit::Sprite* Button(int ind) const;
    static inline engine::Handle<MiddleNumberWindow> inst_;
};
