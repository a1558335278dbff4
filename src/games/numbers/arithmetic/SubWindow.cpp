/*
 * Supplies the subtraction question to the cycle in NumberAnswerWindow: DrawQuestion stores the
 * operands and returns their difference, then ShowQuestion passes them to SetCustomUI for the text
 * and the two hands.
 */
#include "games/numbers/arithmetic/SubWindow.h"

#include "games/numbers/arithmetic/ArithmeticQuestion.h"
#include "games/numbers/common/NumberQuizGames.h"
#include "ui/window/WindowInst.h"

void SubWindowAutoProduce::init() {
    NumberAnswerWindow::init();
    BindChild(question, "content/question");
    BindChild(finger, "content/finger");
    BindChild(gridFinger, "content/finger/gridFinger");
    BindChild(fingerItem, "content/finger/gridFinger/fingerItem");
    BindChild(fingerItem2, "content/finger/gridFinger/fingerItem2");
}

SubWindow* SubWindow::inst() {
    // Comes before loading, so the finger components of the template are registered by then.
    RegisterNumberQuizTypes();
    return LoadWindowByName(inst_, UIPath);
}

int SubWindow::DrawQuestion() {
    const Operands o = ArithmeticQuestion::DrawDifference(minNum, maxNum);
    q1 = o.q1;
    q2 = o.q2;
    return o.rightAns;
}

void SubWindow::SetCustomUI(int a, int b) {
    SetText(question.Get(), ArithmeticQuestion::Text(a, '-', b));
    const SubtractionHands hands = ArithmeticQuestion::Hands(a, b);
    lhand = hands.lhand;
    rhand = hands.rhand;
    if (GameFingerItem* left = fingerItem.Get()) left->DisplayData(lhand);
    // Empty for q1 up to 5, which hides the right hand.
    if (GameFingerItem* right = fingerItem2.Get()) right->DisplayData(rhand);
    // Runs last, once each hand has been shown or hidden.
    if (toolkit::Grid* grid = gridFinger.Get()) grid->Reposition();
}

void SubWindow::DoDestroy() {
    inst_.Reset();
    NumberAnswerWindow::DoDestroy();
}
