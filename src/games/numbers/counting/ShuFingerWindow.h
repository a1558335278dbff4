#pragma once
// Game 6, counting fingers: one hand for one to five fingers, a full hand
// and a second hand side by side above five; the child picks the count
// among three numbers.
#include "games/numbers/common/NumberAnswerWindow.h"
#include "toolkit/Texture.h"

class ShuFingerWindowAutoProduce : public NumberAnswerWindow {
public:
    static constexpr const char* UIPath = "ShuFingerWindow";
    engine::Handle<toolkit::Texture> tex, tex_1, tex_2;
    void init() override;
};

class ShuFingerWindow : public ShuFingerWindowAutoProduce {
public:
    // Counts are drawn from here whatever minNum and maxNum hold.
    static constexpr int kLowest = 1, kAboveHighest = 11;
    static ShuFingerWindow* inst();

    // Shows n fingers on the hand pictures "finger/1" to "finger/5".
    void SetCustomUI(int n);
    void DoDestroy() override;

protected:
    int DrawQuestion() override;
    int DistractorMin() const override { return kLowest; }
    int DistractorMax() const override { return kAboveHighest; }
    void ShowQuestion() override { SetCustomUI(rightAns); }

private:
    void ShowHand(toolkit::Texture* widget, int fingers);
    static inline engine::Handle<ShuFingerWindow> inst_;
};
