#pragma once
// The question cycle of the number-answer games (counting candies and
// fingers, addition, subtraction): three answer buttons, a right or wrong
// mark for `showTime` seconds with the answers locked, the next question
// after a right answer or another try after a wrong one, and the result
// window with five stars after `maxQuestion` right answers.
//
// A game's binding class derives from this one and binds its own children
// after the shared ones; the game says how a question is drawn and shown.
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "sound/NumberGameTools.h"
#include "toolkit/Label.h"
#include "toolkit/Sprite.h"
#include "toolkit/Tweens.h"
#include "ui/window/Window.h"

class NumberAnswerWindow : public Window {
public:
    static constexpr int kWrongSound = 40100021;  // Error1

    // Children every such window has.
    engine::Handle<toolkit::TweenPosition> content;
    engine::Handle<toolkit::Sprite> btnClose, anw1, anw2, anw3;
    engine::Handle<toolkit::Label> lab1, lab2, lab3;
    engine::Handle<engine::GameObject> fg, dui, cuo;

    bool isCanAns = false;
    int maxQuestion = 8;
    int curQuestion = 0;
    int rightAns = 0;
    int ansNum1 = 0, ansNum2 = 0, ansNum3 = 0;
    int rind = 0;
    float showTime = 1.5f;
    // A wrong answer's buzzer lasts this long; a spoken try-again follows.
    static constexpr float kTryAgainAfter = 0.6f;
    int minNum = 1;
    int maxNum = 11;

    void initAutoPanel() override { isAutoAddPanel = true; }
    // Binds the shared children and the buttons.
    void init() override;
    void initBtn();
    void OnShow() override;
    void OnHide() override;
    // The result window's replay: question 1 again.
    void ReplayGame();
    void nextQuestion();
    bool isRight(int ind) const { return ind == rind; }
    // Answer button `ind` (0 to 2); ignored while answers are locked.
    void ans(int ind);
    void over(int ind, bool right);
    // Locks the answers and runs the feedback routine.
    void showAnsTime(int ind, bool right);

    // The language numbers and the praise are spoken in: Mandarin unless
    // the voice setting names a language.
    static NumberGameTools::SE_TYPE Voice();
    // True once the last question was answered (the result window is up).
    bool IsFinished() const { return curQuestion > maxQuestion; }

protected:
    // Hooks of a game, each run by nextQuestion in this order:
    // before anything else, on every call (the counts of the last question go);
    virtual void ClearQuestion() {}
    // draws the question and returns its right answer;
    virtual int DrawQuestion() = 0;
    // the range the two distractors are drawn from;
    virtual int DistractorMin() const { return minNum; }
    virtual int DistractorMax() const { return maxNum; }
    // shows the drawn question (SetCustomUI), after the buttons are filled.
    virtual void ShowQuestion() = 0;
    // Banner ad of the window; OnShow and OnHide call them.
    virtual void ShowBanner();
    virtual void HideBanner();

private:
    engine::Routine AnswerFeedback(int ind, bool right);
    toolkit::Sprite* Button(int ind) const;
};
