#pragma once
// A number-answer game played in the program in-process (software renderer,
// virtual time), through the real input path: the right answer read from
// the buttons as a child would pick it.
#include <chrono>
#include <cstdio>
#include <string>

#include "MenuSession.h"
#include "games/numbers/common/NumberAnswerWindow.h"
#include "shell/PlatformTool.h"
#include "shell/ShellServices.h"
#include "shell/result/EndWindow.h"
#include "toolkit/Label.h"

namespace numbersbench {

// The app's services, except that setting the ads up again (the addition
// window does on show and hide) leaves the interstitials off.
class NoInterstitials : public ShellServices {
public:
    void InitAds(int adsType, bool isChildren, bool isTest) override {
        ShellServices::InitAds(adsType, isChildren, isTest);
        WindowManager::inst().showInterstitial = nullptr;
    }
};

class QuizSession : public shellbench::MenuSession {
public:
    explicit QuizSession(const std::filesystem::path& dataDir) : MenuSession(dataDir) {
        ShellServices::Install(std::make_unique<NoInterstitials>());
        KeepInterstitialsOff();
    }
    ~QuizSession() { ShellServices::Install(nullptr); }

    // The figures are the games' own: an interstitial card, due now and then
    // after a window closes, would cover the game being tapped.
    static void KeepInterstitialsOff() { WindowManager::inst().showInterstitial = nullptr; }

    NumberAnswerWindow* Open(int gameType) {
        KeepInterstitialsOff();
        PlatformTool::JumpToGame(gameType);
        Seconds(0.5);
        return dynamic_cast<NumberAnswerWindow*>(WindowManager::inst().top());
    }
    // The button that shows the right count or result.
    engine::GameObject* RightButton(NumberAnswerWindow* w) {
        for (toolkit::Sprite* b : {w->anw1.Get(), w->anw2.Get(), w->anw3.Get()}) {
            auto* lab = b ? b->gameObject().GetComponentInChildren<toolkit::Label>() : nullptr;
            if (lab && lab->text() == std::to_string(w->rightAns)) return &b->gameObject();
        }
        return nullptr;
    }
    // Taps the right answer, then runs frames until the next question is
    // drawn; returns the milliseconds of the tap's frame (judging, the
    // spoken number, the mark) plus the frame that draws the next question
    // (0 when none came). The frames between only wait for the mark to go.
    double AnswerAndTimeNextQuestion(NumberAnswerWindow* w) {
        KeepInterstitialsOff();
        const int before = w->curQuestion;
        const double tap = Tap(RightButton(w));
        if (tap < 0) {
            std::fprintf(stderr, "no right button: answer %d, buttons %s %s %s\n", w->rightAns,
                         w->lab1->text().c_str(), w->lab2->text().c_str(), w->lab3->text().c_str());
            return 0;
        }
        for (int frame = 0; frame < 120; ++frame) {
            const auto t0 = std::chrono::steady_clock::now();
            engine().RunFrame();
            const auto t1 = std::chrono::steady_clock::now();
            if (w->curQuestion != before) return tap + std::chrono::duration<double, std::milli>(t1 - t0).count();
        }
        return 0;
    }
    // Eight right answers, then the result window's return.
    // False when a question did not move on after three taps. A tap can
    // miss while the banner ad comes in and the screen is fitted above it,
    // so a question is tapped again as a child would.
    bool PlayToTheEndAndReturn(NumberAnswerWindow* w) {
        engine::Handle<NumberAnswerWindow> game(w);
        while (game && !game->IsFinished()) {
            int tries = 0;
            while (AnswerAndTimeNextQuestion(game.Get()) <= 0)
                if (++tries == 3 || !game) return false;
            Seconds(0.5);  // the slide-in and the buttons' cool-down
        }
        if (auto* end = dynamic_cast<EndWindow*>(WindowManager::inst().top()); end && end->btn_return)
            Tap(&end->btn_return->gameObject());
        Seconds(0.6);
        return true;
    }
};

}  // namespace numbersbench
