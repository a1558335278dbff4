/*
 * Shows a single-button window that runs the caller's action and then hides. SetDataAndShow stores
 * the action before showing, and each call replaces the previous one.
 */
#include "shell/result/CommonNextWindow.h"

#include "shell/ShellTypes.h"
#include "ui/window/WindowInst.h"

CommonNextWindow* CommonNextWindow::inst() {
    ShellTypes::Register();
    return LoadWindowByName(inst_, UIPath);
}

void CommonNextWindow::SetDataAndShow(std::function<void()> onNext) {
    OnNext = std::move(onNext);
    show();
}

void CommonNextWindow::init() {
    CommonNextWindowAutoProduce::init();
    SetOnClick(btn_again.Get(), Callback<>([this] {
                   // Taken first: the action may open this window again.
                   std::function<void()> next = OnNext;
                   if (next) next();
                   hide();
               }),
               0.5f);
}

void CommonNextWindow::OnShow() {
    if (toolkit::TweenScale* t = tw_Parent.Get()) {
        // Rewound first so that the scale animation plays from its beginning on each show.
        t->ResetToBeginning();
        t->PlayForward();
    }
}
